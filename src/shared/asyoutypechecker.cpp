/*
 * Checks a document block by block, in short slices so that typing is not held up, and has a
 * QSyntaxHighlighter show the result. documentEdited() adjusts what is remembered of the touched
 * blocks and puts them in pending; they are examined within the edit's notification as far as its
 * budget goes, and by runSlice() after that. examine() stores verdicts in the LanguageCache of
 * each block, and showFindings() turns them into formats through the host. The member pass tells
 * highlightBlock() on whose behalf it is called. The epochs stamped on each sentence tell which
 * verdicts still hold, and the tally of judged words feeds applyErrorRule().
 */
#include "asyoutypechecker_p.h"

#include <LexornCore/guesslanguage.h>
#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QKeyEvent>
#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <limits>

using Lexorn::GuessLanguage;
using Lexorn::LanguageFilter;
using Lexorn::Loader;
using Lexorn::SentenceTokenizer;
using Lexorn::Speller;
using Lexorn::Token;
using Lexorn::WordTokenizer;

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

namespace {

// Too few words say nothing about the error rate of the text.
constexpr int minimumWordsForErrorRule = 10;
// How long typing must pause before the edited blocks are examined again.
constexpr int typingPauseInterval = 500;
// Milliseconds between two looks at the stored word lists and settings,
// while highlighters live.
constexpr int storageWatchInterval = 1000;
// The live checkers, and whether they started the Loader's storage watch.
int livingCheckers = 0;
bool watchStartedHere = false;
// What an edit may spend on examination inside the document's notification,
// beyond the sentences it touched; the rest is left to slices.
constexpr int editBudget = 8;
// Milliseconds an examination of a block gets for its sentences at least.
constexpr int leastWork = 4;
// Blocks at least this long are split into sentences anew only around an
// edit.
constexpr int longBlock = 4096;

} // namespace

bool AsYouTypeChecker::BlockHost::caretLagsBehindEdits() const
{
    // With false, caretInBlock() asks the host for the caret during an edit too, instead of
    // working it out from the edit.
    return false;
}

bool AsYouTypeChecker::BlockHost::isQuoted(const QString &) const
{
    return false;
}

// Reached only for text that isQuoted() accepts, so a host that overrides neither never gets here.
void AsYouTypeChecker::BlockHost::formatQuoted(int)
{
}

void AsYouTypeChecker::BlockHost::spellerUsed()
{
}

AsYouTypeChecker::AsYouTypeChecker(QSyntaxHighlighter *highlighter, BlockHost &host, const QLoggingCategory &category,
                                   std::function<void()> autoDetection)
    : wordTokenizer(new WordTokenizer)
    , sentenceFilter(new LanguageFilter(new SentenceTokenizer))
    , loader(Loader::openLoader())
    , highlighter(highlighter)
    , host(host)
    , category(category)
    , autoDetection(std::move(autoDetection))
    , tally(std::make_shared<WordTally>())
{
    if (loader)
        loader->settings()->restore();
    speller.reset(new Speller);
    spellCheckerFound = speller->isValid();

    // Not connected here, unlike sliceTimer: the owner of the checker handles the timeout and
    // calls rehighlight().
    rehighlightTimer = new QTimer(highlighter);
    rehighlightTimer->setSingleShot(true);
    rehighlightTimer->setInterval(0);
    // An interval of zero lets the event loop deliver waiting input between two slices.
    sliceTimer = new QTimer(highlighter);
    sliceTimer->setSingleShot(true);
    sliceTimer->setInterval(0);
    QObject::connect(sliceTimer, &QTimer::timeout, highlighter, [this] { runSlice(); });
    if (loader) {
        QObject::connect(loader, &Loader::configurationChanged, highlighter, [this] { settingsChanged(); });
        QObject::connect(loader, &Loader::wordAccepted, highlighter, [this] { wordAccepted(); });
        QObject::connect(loader, &Loader::storageChanged, highlighter, [this] { storageChanged(); });
        // What another process adds to a personal list shows within about
        // a second; an interval the application chose stays.
        if (livingCheckers++ == 0 && loader->storageWatchInterval() == 0) {
            // The count in the condition goes up for every checker that has a loader, even when
            // the watch is already running; the destructor takes it down under the same condition.
            loader->setStorageWatchInterval(storageWatchInterval);
            watchStartedHere = true;
        }
    }

    // No document is attached yet. The request for a whole pass stays set until rehighlight()
    // finds a document. Without a dictionary, changeLanguage() does both steps later.
    if (spellCheckerFound) {
        readErrorLimits();
        requestWholePass();
    }
}

AsYouTypeChecker::~AsYouTypeChecker()
{
    // Only the last checker to go stops the watch, and only if a checker started it, so an
    // interval set by the application survives.
    if (loader && --livingCheckers == 0 && watchStartedHere) {
        loader->setStorageWatchInterval(0);
        watchStartedHere = false;
    }
    QObject::disconnect(editConnection);
    QObject::disconnect(editNotifiedConnection);
}

// Drops everything that refers to positions in the old document before taking the new one; null
// only detaches. The order of the connections below matters, because Qt calls slots in the order
// they were connected.
void AsYouTypeChecker::attach(QTextDocument *newDocument)
{
    QObject::disconnect(editConnection);
    QObject::disconnect(editNotifiedConnection);
    sliceTimer->stop();
    pending.clear();
    edited.clear();
    pass = Pass::Caller;
    caretBlock = -1;
    // The memory of another document's blocks counts elsewhere.
    tally = std::make_shared<WordTally>();
    document = newDocument;
    if (!newDocument) {
        highlighter->setDocument(nullptr);
        return;
    }

    // Looked up as a child, because documentLayout() would create a rich text layout where there
    // is none yet. A document without a layout is treated like a plain text one.
    const auto *layout = newDocument->findChild<QAbstractTextDocumentLayout *>(QString(), Qt::FindDirectChildrenOnly);
    flushing = !layout || layout->inherits("QPlainTextDocumentLayout") ? Flush::PerBlock : Flush::Announced;
    pacing.reset(newDocument->blockCount(), flushing == Flush::Announced);

    // QSyntaxHighlighter formats edited blocks from within the document's
    // notification: the memory of the edited blocks must follow the edit
    // before, so this connection is made ahead of QSyntaxHighlighter's.
    editConnection = QObject::connect(newDocument, &QTextDocument::contentsChange, highlighter,
                                      [this](int position, int removed, int added) {
                                          host.contentsChanged(position, removed, added);
                                      });
    if (flushing == Flush::PerBlock) {
        // So that the call QSyntaxHighlighter queues next is the only one
        // left for it.
        QCoreApplication::sendPostedEvents(highlighter, QEvent::MetaCall);
    }
    highlighter->setDocument(newDocument);
    // Connected after setDocument(), so it runs when QSyntaxHighlighter has formatted the edited
    // blocks, and can end the edit pass.
    editNotifiedConnection =
        QObject::connect(newDocument, &QTextDocument::contentsChange, highlighter, [this] { editNotified(); });

    if (flushing == Flush::Announced) {
        // QSyntaxHighlighter follows edits only after a pass of its own over
        // the whole document, which it queues and in which every word would
        // be checked; run now with nothing to check, it costs a walk.
        if (!newDocument->isEmpty()) {
            QScopedValueRollback<Pass> attached(pass, Pass::Attached);
            highlighter->rehighlight();
        }
    } else {
        // The checker follows the edits itself and makes its own pass.
        QObject::disconnect(newDocument, SIGNAL(contentsChange(int, int, int)), highlighter,
                            SLOT(_q_reformatBlocks(int, int, int)));
        // Drops the pass over the whole document that setDocument() queued. Calls queued earlier
        // were delivered above, so none of them is lost with it.
        QCoreApplication::removePostedEvents(highlighter, QEvent::MetaCall);
    }
    if (spellCheckerFound)
        requestWholePass();
}

void AsYouTypeChecker::readErrorLimits()
{
    if (!loader)
        return;
    // Both limits are used by applyErrorRule(). The flag set after them lets changeLanguage() see
    // whether they still have to be read.
    errorPercentLimit = loader->settings()->disablePercentageWordError();
    errorCountLimit = loader->settings()->disableWordErrorCount();
    errorLimitsRead = true;
}

// True for an empty text as well, since all_of() holds for an empty range.
bool AsYouTypeChecker::isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// QSyntaxHighlighter calls this for each block it formats, having cleared the block's formats. A
// caller's pass examines everything anew, an edit reuses what still holds, and Apply only shows
// what a slice has already found.
void AsYouTypeChecker::highlightBlock(const QString &text)
{
    if (pass == Pass::Attached)
        return;
    const QTextBlock block = host.currentBlock();
    // The first edited block is examined even when the time is up. After a paste of 200 paragraphs
    // the first is done here, more follow until 8 ms have gone, and the rest stay in pending.
    if (pass == Pass::Edit && block.position() >= editFrom && block.position() < editTo
        && block.position() != editFrom && editDeadline.hasExpired()) {
        // Left to slices: the formats the block had fit its old text.
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData()))
            cache->shownMisspelled.clear();
        // The block shows no marks now. With shownMisspelled empty, the slice that finds
        // misspelled words in it sees a difference and formats it again.
        return;
    }
    if (isBlank(text) || !spellCheckerFound)
        return;

    switch (pass) {
    case Pass::Caller:
        examine(block, text, false, QDeadlineTimer(QDeadlineTimer::Forever));
        break;
    case Pass::Edit:
        // QSyntaxHighlighter goes on past the edited range when a block's state changes. Those
        // further blocks are only shown from their stored verdicts.
        if (block.position() >= editFrom && block.position() < editTo) {
            if (examine(block, text, true, editDeadline).complete)
                pending.remove(block.position(), block.position() + block.length());
        }
        break;
    case Pass::Apply:
    case Pass::Attached:
        break;
    }
    showFindings(block, text);
}

// The block's cache, made on first use and fitted to the current attachment. User data of another
// type is replaced.
LanguageCache *AsYouTypeChecker::cacheFor(const QTextBlock &block)
{
    auto *cache = dynamic_cast<LanguageCache *>(block.userData());
    if (!cache) {
        cache = new LanguageCache;
        // The block takes ownership of the cache. A QTextBlock is a handle, so a copy of the const
        // reference reaches the same block.
        QTextBlock(block).setUserData(cache);
    }
    if (cache->tally != tally) {
        // Made before this attachment, or by someone else: only the
        // languages are worth keeping.
        cache->account(0, 0);
        // Assigned only after account(0, 0), so that the old counts are settled with the tally
        // they were made for.
        cache->tally = tally;
        cache->sentences.clear();
        cache->aligned = false;
        cache->shownMisspelled.clear();
        cache->shownQuoted = false;
    }
    return cache;
}

// Compares the speller's attributes with those seen last time; the first call only records them. A
// change in how words are judged makes all verdicts outdated through the epoch. A change of
// detection needs just a new pass, since checkSentences() compares the language of each sentence
// anyway.
void AsYouTypeChecker::watchSettings()
{
    const bool upper = speller->testAttribute(Speller::CheckUppercase);
    const bool runTogether = speller->testAttribute(Speller::SkipRunTogether);
    const bool detect = speller->testAttribute(Speller::AutodetectLanguage) && !autoDetectLanguageDisabled;
    if (settingsKnown && (upper != checkUppercase || runTogether != skipRunTogether)) {
        ++epoch;
        requestWholePass();
    } else if (settingsKnown && detect != detecting) {
        requestWholePass();
    }
    checkUppercase = upper;
    skipRunTogether = runTogether;
    detecting = detect;
    settingsKnown = true;
}

// Calls judged with the start within the block, the length and the verdict of each stored word,
// except the one being typed. Returns whether a word was left out. examine() and showFindings()
// both go through here, so that counts and marks agree.
template<typename Judged>
bool AsYouTypeChecker::forEachJudgedWord(const QTextBlock &block, const LanguageCache *cache, Judged judged) const
{
    // The word being typed at the caret: the caret inside it or at its end.
    const int caret = caretInBlock(block);
    bool leftOut = false;
    // A sentence without a language has no verdicts to give.
    for (const LanguageCache::Sentence &sentence : cache->sentences) {
        if (sentence.language.isEmpty())
            continue;
        for (const LanguageCache::Word &word : sentence.words) {
            const int start = sentence.start + word.start;
            // For a word at 4 with length 5, a caret from 5 to 9 leaves it out; at 4 the caret is
            // still before the word. A caret of -1 leaves nothing out.
            if (caret > start && caret <= start + word.length) {
                leftOut = true;
                continue;
            }
            judged(start, word.length, word.misspelled);
        }
    }
    return leftOut;
}

// Brings the block's stored verdicts up to date without formatting anything. The result says
// whether all sentences were reached before the deadline and whether the formats now shown differ
// from what they should be.
AsYouTypeChecker::Examination AsYouTypeChecker::examine(const QTextBlock &block, const QString &text, bool reuse,
                                                        const QDeadlineTimer &deadline)
{
    watchSettings();
    LanguageCache *cache = cacheFor(block);
    Examination examination;
    QVector<LanguageCache::Span> misspelled;
    const bool quoted = host.isQuoted(text);
    if (quoted) {
        // Quoted text has no sentences to check and must not count in the error rate.
        cache->sentences.clear();
        cache->aligned = true;
        cache->account(0, 0);
        examination.complete = true;
    } else {
        examination.complete = checkSentences(block, cache, text, reuse, deadline);
        int judged = 0;
        const bool leftOut = forEachJudgedWord(block, cache, [&](int start, int length, bool wrong) {
            ++judged;
            if (wrong)
                misspelled.append({start, length});
        });
        // Counted before the check of active below, so the tally goes on following the text while
        // marks are off.
        cache->account(judged, misspelled.size());
        // Judged once the user has left the word.
        if (leftOut)
            edited.add(block.position(), block.position() + block.length());
        QTextBlock(block).setUserState(0);
    }

    host.spellerUsed();
    // What the block's formats should show, against what they show.
    if (!active)
        misspelled.clear();
    // The last condition catches a changed look: the same words are misspelled, but they were
    // drawn in an earlier generation. A block without misspelled words needs no new formats then.
    examination.changed = (active && quoted) != cache->shownQuoted || misspelled != cache->shownMisspelled
        || (!misspelled.isEmpty() && cache->shownGeneration != generation);
    return examination;
}

// The part of the text to split into sentences again, as a start and an end. With sentences of
// 1000 characters at 0, 1000, 2000, 4000 and 5000 in a text of 6000, the gap is found at index 3
// and the result is 2000 to 5000: the gap and a neighbour on each side. Anything but exactly one
// gap gives the whole text.
QPair<int, int> AsYouTypeChecker::stretchToSplit(const LanguageCache *cache, const QString &text)
{
    const QPair<int, int> whole(0, int(text.size()));
    if (cache->aligned || text.size() < longBlock)
        return whole;
    // The sentences cover the text but for one gap, where an edit was.
    const std::vector<LanguageCache::Sentence> &sentences = cache->sentences;
    // Index of the first sentence after the gap, or the number of sentences when the gap is at the
    // end of the text.
    int gap = -1;
    int covered = 0;
    for (int i = 0; i < int(sentences.size()); ++i) {
        if (sentences[i].start != covered) {
            if (gap >= 0)
                return whole;
            gap = i;
        }
        covered = sentences[i].start + sentences[i].length;
    }
    if (covered != text.size()) {
        if (gap >= 0)
            return whole;
        gap = int(sentences.size());
    }
    if (gap < 0)
        return whole;
    // With a sentence either side of it, which the edit may have changed.
    const int from = gap >= 2 ? sentences[gap - 2].start + sentences[gap - 2].length : 0;
    const int to = gap + 1 < int(sentences.size()) ? sentences[gap + 1].start : int(text.size());
    return {from, to};
}

// Rebuilds the block's list of sentences, taking over verdicts that still hold and checking the
// others. Returns false when a sentence had to be put off, and the block must then be examined
// again.
bool AsYouTypeChecker::checkSentences(const QTextBlock &block, LanguageCache *cache, const QString &text, bool reuse,
                                      const QDeadlineTimer &deadline)
{
    // The sentences an edit touched are checked whatever the time.
    int editedFrom = -1;
    // Both ends are the caret after the edit. They stay -1 outside an edit, and then no sentence
    // is urgent.
    int editedTo = -1;
    if (pass == Pass::Edit && block.position() == editFrom) {
        editedFrom = editCaret - block.position();
        editedTo = editedFrom;
    }

    wordTokenizer->setIgnoreUppercase(!checkUppercase);
    const QPair<int, int> stretch = stretchToSplit(cache, text);
    // The list is moved out and the cache has none until found takes its place, so
    // stretchToSplit() has to run before this.
    const std::vector<LanguageCache::Sentence> before = std::move(cache->sentences);
    std::vector<LanguageCache::Sentence> found;
    found.reserve(before.size());
    // Only moves forward, which is why the sentences must be visited in ascending order below.
    auto previous = before.cbegin();
    QDeadlineTimer until = deadline;
    bool working = false;
    bool complete = true;
    QString lastLanguage;
    // Without detection every sentence is in the speller's language.
    const QString spellerLanguage = detecting ? QString() : speller->language();

    // One sentence; only those the filter has just returned can be
    // identified.
    const auto visit = [&](int start, int length, bool identifiable) {
        LanguageCache::Sentence sentence;
        sentence.start = start;
        sentence.length = length;
        while (previous != before.cend() && previous->start < start)
            ++previous;
        const bool known = previous != before.cend() && previous->start == start && previous->length == length;
        // A sentence that only touches the caret counts too. With the caret at 40, both 0 to 40
        // and 40 to 90 are urgent, as the edit may have changed either.
        const bool urgent = start <= editedTo && start + length >= editedFrom;
        // Whatever splitting a long block into sentences took, each
        // examination gets some time for the sentences themselves.
        const auto late = [&] {
            if (urgent)
                return false;
            if (!working) {
                // The first question starts the time for sentences. If splitting used 7 of 8 ms,
                // the 1 ms left is raised to 4.
                working = true;
                if (!until.isForever() && until.remainingTime() < leastWork)
                    until = QDeadlineTimer(leastWork);
            }
            return until.hasExpired();
        };
        // Until examined in a later slice, the old verdicts show.
        const auto postpone = [&] {
            if (known)
                found.push_back(*previous);
            // Keeps the block in pending, since a block is taken out only after a complete
            // examination.
            complete = false;
        };

        if (detecting) {
            const LanguageCache::Span key(start, length);
            const auto cached = cache->sentenceLanguages.constFind(key);
            if (cached != cache->sentenceLanguages.cend()) {
                sentence.language = cached.value();
            } else if (!identifiable || late()) {
                // A sentence outside the stretch did not come from the filter, so its language
                // cannot be asked for here. The next examination splits the whole text, because
                // aligned is set by then, and can identify it.
                postpone();
                return;
            } else {
                if (sentenceFilter->isSpellcheckable())
                    sentence.language = sentenceFilter->language();
                // An empty language is remembered too, so a sentence that cannot be checked is not
                // identified again.
                cache->sentenceLanguages.insert(key, sentence.language);
            }
            // Kept without words, so that the sentences still cover the text without a gap, as
            // stretchToSplit() expects.
            if (sentence.language.isEmpty()) {
                sentence.epoch = epoch;
                sentence.sessionEpoch = sessionEpoch;
                found.push_back(std::move(sentence));
                return;
            }
        } else {
            sentence.language = spellerLanguage;
        }
        lastLanguage = sentence.language;

        // Verdicts hold for the same stretch of text in the same language and epoch. If only the
        // session epoch differs, words were accepted since, and just the misspelled ones are
        // looked at again.
        const bool holds = reuse && known && previous->language == sentence.language && previous->epoch == epoch;
        if (holds && previous->sessionEpoch == sessionEpoch) {
            found.push_back(*previous);
            return;
        }
        if (late()) {
            postpone();
            return;
        }

        if (sentence.language != speller->language())
            useLanguage(sentence.language);
        if (holds) {
            // Accepted words can only have turned misspelled ones correct.
            sentence.words = previous->words;
            for (LanguageCache::Word &word : sentence.words) {
                if (word.misspelled)
                    word.misspelled = isMisspelled(text.mid(start + word.start, word.length));
            }
        } else {
            checkWords(text.mid(start, length), sentence.words);
        }
        // The stamps are set only on sentences just judged; a postponed one keeps its old stamps
        // and is checked again later.
        sentence.epoch = epoch;
        sentence.sessionEpoch = sessionEpoch;
        found.push_back(std::move(sentence));
    };

    // Sentences before the stretch, then the newly split ones, then those after it. When the
    // stretch is the whole text, the middle loop does all the work.
    for (const LanguageCache::Sentence &sentence : before) {
        if (sentence.start + sentence.length <= stretch.first)
            visit(sentence.start, sentence.length, false);
    }
    sentenceFilter->setBuffer(text.mid(stretch.first, stretch.second - stretch.first));
    while (sentenceFilter->hasNext()) {
        const Token token = sentenceFilter->next();
        // Token positions count from the start of the stretch: with a stretch from 2000, a token
        // at 30 is a sentence at 2030.
        visit(stretch.first + token.position, int(token.view.size()), true);
    }
    for (const LanguageCache::Sentence &sentence : before) {
        if (sentence.start >= stretch.second)
            visit(sentence.start, sentence.length, false);
    }

    cache->sentences = std::move(found);
    // Set even when sentences were put off: what is stored has positions that fit the text, and
    // the missing ones come with the next full split.
    cache->aligned = true;
    // The language of the last sentence examined stays in force.
    if (!lastLanguage.isEmpty() && lastLanguage != speller->language())
        useLanguage(lastLanguage);
    return complete;
}

// Words on the ignore list of the settings are correct whatever the speller says, and it is not
// asked about them.
bool AsYouTypeChecker::isMisspelled(const QString &word) const
{
    return !loader->settings()->ignore(word) && speller->isMisspelled(word);
}

// Appends the verdicts with positions counted from the start of the sentence, so they stay right
// when an edit before the sentence only moves it. Words that the tokenizer finds not checkable are
// not stored and so never count.
void AsYouTypeChecker::checkWords(const QString &sentenceText, QVector<LanguageCache::Word> &words)
{
    wordTokenizer->setBuffer(sentenceText);
    while (wordTokenizer->hasNext()) {
        const Token word = wordTokenizer->next();
        if (!wordTokenizer->isSpellcheckable())
            continue;
        words.append({word.position, int(word.view.size()), isMisspelled(word.view.toString())});
    }
}

// The caret's offset in the block, or -1 when it is elsewhere or unknown, or when no word is being
// typed. With -1, the word at the caret is judged like any other.
int AsYouTypeChecker::caretInBlock(const QTextBlock &block) const
{
    if (!intraWordEditing)
        return -1;
    int caret = editCaret;
    // During an edit a lagging host would still report the old caret. The end of the inserted text
    // is used then: one character typed at 12 gives 13.
    if (pass != Pass::Edit || !host.caretLagsBehindEdits()) {
        const QTextCursor cursor = host.editorCursor();
        caret = cursor.isNull() ? -1 : cursor.position();
    }
    const int inBlock = caret - block.position();
    // The length of a block includes its separator. In a block holding "word" it is 5, so the
    // caret at offset 4, after the last letter, still belongs to it.
    return inBlock >= 0 && inBlock < block.length() ? inBlock : -1;
}

// Draws the stored verdicts and records what was drawn, which examine() later compares with new
// findings. It must run from within highlightBlock(), where formats can be set.
void AsYouTypeChecker::showFindings(const QTextBlock &block, const QString &text)
{
    auto *cache = dynamic_cast<LanguageCache *>(block.userData());
    if (!cache || cache->tally != tally)
        return;
    // Tells flush() that the block has been reached and needs no call of its own.
    cache->awaitingFormats = false;
    cache->shownMisspelled.clear();
    cache->shownQuoted = false;
    cache->shownGeneration = generation;
    // The record was emptied above, so it matches a block that is left without marks.
    if (!active || !cache->aligned)
        return;
    if (host.isQuoted(text)) {
        host.formatQuoted(text.size());
        cache->shownQuoted = true;
        return;
    }
    forEachJudgedWord(block, cache, [&](int start, int length, bool misspelled) {
        if (misspelled) {
            host.setMisspelled(start, length);
            cache->shownMisspelled.append({start, length});
        } else {
            host.unsetMisspelled(start, length);
        }
    });
}

void AsYouTypeChecker::documentEdited(int position, int removed, int added)
{
    // The change reports that announceRange() causes are no edits of the text.
    if (announcing || !document)
        return;
    // Waiting ranges are moved along before the new range is added, which is already given in
    // positions after the edit.
    pending.followEdit(position, removed, added);
    edited.followEdit(position, removed, added);

    // A new text is reported with its final paragraph separator added.
    const QTextBlock first = document->findBlock(position);
    // A text of 10 characters has a characterCount() of 11. A reported end beyond 10 is cut to 10,
    // which still lies in the last block.
    const QTextBlock last = document->findBlock(qMin(position + added, document->characterCount() - 1));
    if (!first.isValid() || !last.isValid())
        return;
    if (auto *cache = dynamic_cast<LanguageCache *>(first.userData())) {
        // When the edit inserts paragraph breaks, the rest of the first block's old text ends up
        // in the last block. So that block's cache is handed over together with its distance from
        // the first.
        LanguageCache *tail = last == first ? cache : cacheFor(last);
        cache->followEdit(position - first.position(), removed, added, tail, last.position() - first.position());
    }
    // Blocks strictly between the two hold nothing but inserted text, so nothing remembered fits
    // them.
    for (QTextBlock block = first.next(); block.isValid() && block.position() < last.position(); block = block.next()) {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData())) {
            cache->sentenceLanguages.clear();
            cache->sentences.clear();
            cache->aligned = false;
        }
    }

    editFrom = first.position();
    editTo = last.position() + last.length();
    editCaret = position + added;
    // Kept apart from pending: rehighlight() examines these blocks once more, when the word being
    // typed may have been left.
    edited.add(editFrom, editTo);
    pending.add(editFrom, editTo);
    // Stays in force while the edited blocks are formatted, until editNotified() sets it back.
    pass = Pass::Edit;
    editDeadline = QDeadlineTimer(editBudget);
    if (flushing == Flush::PerBlock) {
        // QSyntaxHighlighter's own slot was disconnected in attach(), so the edited blocks are
        // formatted from here.
        for (QTextBlock block = first; block.isValid() && block.position() < editTo; block = block.next())
            highlighter->rehighlightBlock(block);
        editNotified();
    }
}

// Ends the edit pass and leaves what it did not get to for slices. A second call for the same
// edit, or one during an announcement, finds another pass and does nothing.
void AsYouTypeChecker::editNotified()
{
    if (pass != Pass::Edit)
        return;
    pass = Pass::Caller;
    if (!pending.isEmpty())
        scheduleSlice();
}

void AsYouTypeChecker::scheduleSlice()
{
    if (!sliceTimer->isActive())
        sliceTimer->start();
}

// True means that identification is not ready yet, and runSlice() tries again in its next turn.
// Without detection the identifier is released.
bool AsYouTypeChecker::prepareIdentification()
{
    watchSettings();
    if (!detecting) {
        identification.reset();
        return false;
    }
    if (!identification)
        identification = std::make_unique<GuessLanguage>();
    return identification->prepare({speller->language()});
}

bool AsYouTypeChecker::passRunning() const
{
    return spellCheckerFound && document && !pending.isEmpty();
}

// Works through pending for one time budget and schedules itself again while anything is left.
// When pending is empty, the pass ends with passFinished().
void AsYouTypeChecker::runSlice()
{
    if (!document || document != highlighter->document() || !spellCheckerFound)
        return;
    // Not from within Qt's block pass, which cannot run twice at a time.
    if (host.currentBlock().isValid() || prepareIdentification()) {
        scheduleSlice();
        return;
    }

    // Edits of the whole text are reported one code unit longer than it is.
    pending.remove(document->characterCount(), std::numeric_limits<int>::max());
    pacing.nextSlice();
    const double budget = pacing.budget();
    QElapsedTimer clock;
    clock.start();
    const QDeadlineTimer deadline {qint64(budget)};
    const QPair<int, int> visible = host.visibleRange();
    QVector<QTextBlock> changed;
    int formatted = 0;
    // Begins with the text the user can see. A host that cannot tell reports -1, which becomes the
    // start of the document.
    int position = pending.firstFrom(qMax(0, visible.first));
    QTextBlock block = document->findBlock(position);
    // The time formatting is expected to take counts as spent. With a budget of 10 ms and three
    // changed blocks at 1 ms each, examining stops after 7 ms.
    while (position >= 0 && block.isValid()
           && clock.nsecsElapsed() / 1e6 + changed.size() * pacing.formatsPerBlock() < budget) {
        const int from = block.position();
        const int to = from + block.length();
        if (!pending.intersects(from, to)) {
            position = pending.firstFrom(to);
            block = document->findBlock(position);
            continue;
        }
        const QString text = block.text();
        if (!isBlank(text)) {
            const Examination examination = examine(block, text, true, deadline);
            if (examination.changed) {
                ++formatted;
                // The cast is sure to fit, since examine() has just given the block a cache of
                // this type.
                static_cast<LanguageCache *>(block.userData())->awaitingFormats = true;
                changed.append(block);
                if (flushing == Flush::PerBlock) {
                    flush(changed);
                    changed.clear();
                }
            }
            // Leaves the loop before the block is taken out of pending, so the next slice goes on
            // with its remaining sentences.
            if (!examination.complete)
                break;
        }
        // Blank blocks are dropped here without having been examined.
        pending.remove(from, to);
        block = block.next();
    }
    flush(changed);

    if (pending.isEmpty()) {
        pacing.pause();
        passFinished();
    } else {
        if (formatted > 0)
            pacing.formatted();
        scheduleSlice();
    }
}

// Formats the changed blocks and reports the time it took to pacing. Blocks that lie close
// together are announced as one run, including the unchanged ones between them.
void AsYouTypeChecker::flush(const QVector<QTextBlock> &changed)
{
    if (changed.isEmpty())
        return;
    QElapsedTimer clock;
    clock.start();
    // Makes highlightBlock() show the stored verdicts without examining the blocks a second time.
    QScopedValueRollback<Pass> applying(pass, Pass::Apply);
    int runs = 0;
    if (flushing == Flush::Announced) {
        QVector<QTextBlock> ordered = changed;
        std::sort(ordered.begin(), ordered.end(),
                  [](const QTextBlock &a, const QTextBlock &b) { return a.position() < b.position(); });
        QTextBlock first = ordered.first();
        QTextBlock last = first;
        // Goes one step past the end to close the last run. With blocks 3, 4 and 9, where joins()
        // accepts a distance of 0 but not of 4, it announces 3 to 4 and then 9 alone.
        for (int i = 1; i <= ordered.size(); ++i) {
            if (i < ordered.size() && pacing.joins(ordered.at(i).blockNumber() - last.blockNumber() - 1)) {
                last = ordered.at(i);
                continue;
            }
            announce(first, last);
            ++runs;
            if (i < ordered.size())
                first = last = ordered.at(i);
        }
    }
    // Whatever an announcement did not reach, and every block when blocks
    // are formatted one at a time.
    for (const QTextBlock &block : changed) {
        const auto *cache = dynamic_cast<LanguageCache *>(block.userData());
        if (cache && cache->awaitingFormats)
            highlighter->rehighlightBlock(block);
    }
    pacing.flushed(changed.size(), runs, clock.nsecsElapsed() / 1e6);
}

void AsYouTypeChecker::announce(const QTextBlock &first, const QTextBlock &last)
{
    QElapsedTimer clock;
    clock.start();
    if (first == last)
        highlighter->rehighlightBlock(first);
    else
        announceRange(first, last);
    pacing.announced(last.blockNumber() - first.blockNumber() + 1, clock.nsecsElapsed() / 1e6);
}

void AsYouTypeChecker::announceRange(const QTextBlock &first, const QTextBlock &last)
{
    // Makes documentEdited() ignore the report that ends this edit block.
    QScopedValueRollback<bool> own(announcing, true);
    // Setting a block's formats to what they are makes the document report
    // a change of the block when the edit block ends. QSyntaxHighlighter
    // formats the reported range, up to the block one code unit after it,
    // from within that report, which the layout then takes in as one
    // change: the range reported ends where the last block starts.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // For blocks 3 to 6 this touches 3 and 5, so the report ends where 6 starts and 6 is formatted
    // with them. For two neighbours both entries are the same block, which does no harm.
    for (const QTextBlock &end : {first, last.previous()}) {
        QTextLayout *layout = end.layout();
        layout->setFormats(layout->formats());
    }
    cursor.endEditBlock();
}

void AsYouTypeChecker::passFinished()
{
    if (!decisionDue)
        return;
    decisionDue = false;
    // Run from the event loop, after the current slice has returned.
    QTimer::singleShot(0, highlighter, autoDetection);
}

// Queues the blocks edited since the last time, or the whole text if that was requested, and asks
// for a decision on the error rate. The first slice runs at once; with nothing to examine, the
// decision is due immediately.
void AsYouTypeChecker::rehighlight()
{
    if (document) {
        if (fullRehighlightPending) {
            fullRehighlightPending = false;
            pending.add(0, document->characterCount());
        }
        pending.add(edited);
        edited.clear();
    }
    decisionDue = true;
    if (passRunning())
        runSlice();
    else
        passFinished();
}

// Several requests before the timer fires end in a single pass, because each one only restarts the
// timer.
void AsYouTypeChecker::requestWholePass()
{
    fullRehighlightPending = true;
    rehighlightTimer->start(0);
}

void AsYouTypeChecker::settingsChanged()
{
    ++epoch;
    requestWholePass();
}

// Turns marking on or off by the share of misspelled words and reports the change, which the
// caller has to announce.
AsYouTypeChecker::ActiveChange AsYouTypeChecker::applyErrorRule()
{
    if (!automatic)
        return ActiveChange::None;
    // On the counts of the whole document, as a pass over all of it gives.
    if (passRunning()) {
        // passFinished() calls the host back once the counts are complete, and the rule is then
        // applied again.
        decisionDue = true;
        return ActiveChange::None;
    }
    if (tally->examined < minimumWordsForErrorRule)
        return ActiveChange::None;

    // In 64 bits: the products overflow 32 bits long before the counters do.
    const bool tooMany = tally->misspelled >= errorCountLimit
        && qint64(tally->misspelled) * 100 >= qint64(errorPercentLimit) * tally->examined;
    // Both limits must be reached. With limits of 20 words and 40 percent, 20 misspelled of 50 are
    // too many (2000 against 2000), while 20 of 60 are not (2000 against 2400).
    if (active && tooMany) {
        active = false;
        qCDebug(category) << "Lexorn: Disabling spell checking, too many errors";
        fullRehighlightPending = true;
        return ActiveChange::Disabled;
    }
    // Blocks are still examined and counted while marks are off, so corrections can bring the rate
    // down and turn them on again.
    if (!active && !tooMany) {
        active = true;
        fullRehighlightPending = true;
        return ActiveChange::Enabled;
    }
    return ActiveChange::None;
}

// Examines all blocks again at once, but verdicts that still hold are reused, so mostly the
// formats change.
void AsYouTypeChecker::setActive(bool on)
{
    active = on;
    if (!document)
        return;
    pending.add(0, document->characterCount());
    runSlice();
}

void AsYouTypeChecker::setAutoDetectLanguageDisabled(bool disabled)
{
    if (disabled == autoDetectLanguageDisabled)
        return;
    autoDetectLanguageDisabled = disabled;
    // Only noted here; the text is examined with the next rehighlight().
    fullRehighlightPending = true;
}

void AsYouTypeChecker::misspelledLookChanged()
{
    // Makes examine() report every block with marked words as changed, though its verdicts are the
    // same.
    ++generation;
    if (!document)
        return;
    pending.add(0, document->characterCount());
    runSlice();
}

// Remembers the name asked for, so that storageChanged() can ask for it again and changeLanguage()
// can return to it.
void AsYouTypeChecker::useLanguage(const QString &language)
{
    requestedLanguage = language;
    speller->setLanguage(language);
}

void AsYouTypeChecker::updateSpellCheckerFound()
{
    spellCheckerFound = speller->isValid();
}

bool AsYouTypeChecker::changeLanguage(const QString &language)
{
    const QString previous = requestedLanguage;
    useLanguage(language);
    spellCheckerFound = speller->isValid();
    if (!spellCheckerFound) {
        qCDebug(category) << "No dictionary for \"" << language << "\" staying with the current language.";
        // spellCheckerFound remains false after this; the caller brings it up to date with
        // updateSpellCheckerFound().
        useLanguage(previous);
        return false;
    }
    // Made without a dictionary, the highlighter has not read them yet.
    if (!errorLimitsRead)
        readErrorLimits();
    fullRehighlightPending = true;
    // With marks off and no automatic rule, the pass waits for the next rehighlight().
    if (automatic || active)
        rehighlightTimer->start(0);
    return true;
}

void AsYouTypeChecker::wordAccepted()
{
    // The general epoch stays as it is, so correct words keep their verdicts and only misspelled
    // ones are checked again.
    ++sessionEpoch;
    requestWholePass();
}

void AsYouTypeChecker::storageChanged()
{
    // The Loader made new dictionaries, which read the personal lists
    // again; this speller still holds an old one. Words may have gone from
    // the lists as well as come.
    useLanguage(requestedLanguage);
    spellCheckerFound = speller->isValid();
    // Made anew by prepareIdentification() when the next slice needs it.
    identification.reset();
    ++epoch;
    requestWholePass();
}

// Tracks whether a word is being typed. Any key that is not for navigation starts that state; a
// navigation key ends it and schedules a pass, so that the word left behind is judged after a
// pause.
void AsYouTypeChecker::keyPressed(const QKeyEvent &event, bool postponeRunningTimer)
{
    if (postponeRunningTimer && rehighlightTimer->isActive())
        rehighlightTimer->start(typingPauseInterval);

    if (isNavigationKey(event)) {
        if (intraWordEditing) {
            intraWordEditing = false;
            scheduleLeavePass(typingPauseInterval);
        }
    } else {
        intraWordEditing = true;
    }

    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Queued, because a host that filters events sees the key before the editor has put it
        // into the text.
        QTimer::singleShot(0, highlighter, autoDetection);
        break;
    default:
        break;
    }
}

void AsYouTypeChecker::mousePressed()
{
    if (intraWordEditing) {
        intraWordEditing = false;
        // A click is no part of typing, so no pause is waited for.
        scheduleLeavePass(0);
    }
}

// Acts only when the caret enters another block. While a word is being typed, the edited blocks
// are then examined again, as the word left out at the old caret can now be judged.
void AsYouTypeChecker::caretMoved()
{
    const QTextCursor cursor = host.editorCursor();
    const int block = cursor.isNull() ? -1 : cursor.block().position();
    if (block == caretBlock)
        return;
    caretBlock = block;
    if (intraWordEditing && !edited.isEmpty()) {
        pending.add(edited);
        edited.clear();
        scheduleSlice();
    }
}

void AsYouTypeChecker::scheduleLeavePass(int interval)
{
    // Starting a running timer again replaces its interval, so the latest reason to wait decides.
    rehighlightTimer->start(interval);
}

bool AsYouTypeChecker::isNavigationKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    // Return and Enter end a word just as a movement does.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_E:
    case Qt::Key_N:
    case Qt::Key_P:
        // Emacs-style movement; Control+Shift+A and the like are not.
        return event.modifiers() == Qt::ControlModifier;
    default:
        return false;
    }
}

bool AsYouTypeChecker::checkerEnabledByDefault() const
{
    // Without a loader there are no settings to ask, and the answer is false.
    return loader && loader->settings()->checkerEnabledByDefault();
}

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif
