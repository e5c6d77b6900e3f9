#include "asyoutypechecker_p.h"

#include "languagecache_p.h"

#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <algorithm>

using Lexorn::LanguageFilter;
using Lexorn::Loader;
using Lexorn::SentenceTokenizer;
using Lexorn::Speller;
using Lexorn::Token;
using Lexorn::WordTokenizer;

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
namespace LEXORN_LANGUAGECACHE_NAMESPACE {
#endif

namespace {

// Too few words say nothing about the error rate of the text.
constexpr int minimumWordsForErrorRule = 10;
// How long typing must pause before the whole text is examined again.
constexpr int typingPauseInterval = 500;

} // namespace

AsYouTypeChecker::AsYouTypeChecker(QSyntaxHighlighter *highlighter, const QLoggingCategory &category,
                                   std::function<void()> queueAutoDetection)
    : wordTokenizer(new WordTokenizer)
    , sentenceFilter(new LanguageFilter(new SentenceTokenizer))
    , loader(Loader::openLoader())
    , highlighter(highlighter)
    , category(category)
    , queueAutoDetection(std::move(queueAutoDetection))
{
    if (loader)
        loader->settings()->restore();
    speller.reset(new Speller);
    spellCheckerFound = speller->isValid();

    rehighlightTimer = new QTimer(highlighter);
    rehighlightTimer->setSingleShot(true);
    rehighlightTimer->setInterval(0);

    if (spellCheckerFound) {
        if (loader) {
            errorPercentLimit = loader->settings()->disablePercentageWordError();
            errorCountLimit = loader->settings()->disableWordErrorCount();
        }
        fullRehighlightPending = true;
        rehighlightTimer->start(0);
    }
}

AsYouTypeChecker::~AsYouTypeChecker() = default;

bool AsYouTypeChecker::isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

bool AsYouTypeChecker::isWordBeingTypedAtEnd(const QString &text, const QTextBlock &block, const QTextCursor &cursor,
                                             int distanceFromEnd)
{
    if (cursor.isNull() || cursor.block() != block)
        return false;
    if (cursor.positionInBlock() != text.size() - distanceFromEnd)
        return false;
    return text.size() < 2 || text.at(text.size() - 2).isLetter();
}

void AsYouTypeChecker::checkBlock(const QString &text, BlockHost &host)
{
    sentenceFilter->setBuffer(text);
    auto *cache = dynamic_cast<LanguageCache *>(host.currentBlockUserData());
    if (!cache) {
        cache = new LanguageCache;
        host.setCurrentBlockUserData(cache);
    }

    const bool detect = speller->testAttribute(Speller::AutodetectLanguage) && !autoDetectLanguageDisabled;
    wordTokenizer->setIgnoreUppercase(!speller->testAttribute(Speller::CheckUppercase));

    while (sentenceFilter->hasNext()) {
        const Token sentence = sentenceFilter->next();
        if (detect) {
            const QPair<int, int> key(sentence.position, int(sentence.view.size()));
            auto cached = cache->sentenceLanguages.constFind(key);
            QString language;
            if (cached != cache->sentenceLanguages.cend()) {
                language = cached.value();
            } else {
                if (sentenceFilter->isSpellcheckable())
                    language = sentenceFilter->language();
                cache->sentenceLanguages.insert(key, language);
            }
            if (language.isEmpty())
                continue;
            if (language != speller->language())
                speller->setLanguage(language);
        }

        wordTokenizer->setBuffer(sentence.view.toString());
        while (wordTokenizer->hasNext()) {
            const Token word = wordTokenizer->next();
            if (!wordTokenizer->isSpellcheckable())
                continue;
            ++examinedWords;
            const int start = sentence.position + word.position;
            const int count = int(word.view.size());
            // The words of the ignore list are what the user asked never to see flagged.
            const QString text = word.view.toString();
            if (!loader->settings()->ignore(text) && speller->isMisspelled(text)) {
                ++misspelledWords;
                host.setMisspelled(start, count);
            } else {
                host.unsetMisspelled(start, count);
            }
        }
    }
}

void AsYouTypeChecker::invalidateLanguageCaches(const QTextDocument *document, int position, int added, int removed)
{
    const QTextBlock lastBlock = document->findBlock(position + added - removed);
    QTextBlock block = document->findBlock(position);
    do {
        if (auto *cache = dynamic_cast<LanguageCache *>(block.userData()))
            cache->invalidateFrom(position - block.position());
        block = block.next();
    } while (block.isValid() && block.position() < lastBlock.position());
}

AsYouTypeChecker::ActiveChange AsYouTypeChecker::applyErrorRule()
{
    if (!automatic || examinedWords < minimumWordsForErrorRule)
        return ActiveChange::None;

    // In 64 bits: the products overflow 32 bits long before the counters do.
    const bool tooMany = misspelledWords >= errorCountLimit
        && qint64(misspelledWords) * 100 >= qint64(errorPercentLimit) * examinedWords;
    if (active && tooMany) {
        active = false;
        qCDebug(category) << "Lexorn: Disabling spell checking, too many errors";
        fullRehighlightPending = true;
        return ActiveChange::Disabled;
    }
    if (!active && !tooMany) {
        active = true;
        fullRehighlightPending = true;
        return ActiveChange::Enabled;
    }
    return ActiveChange::None;
}

bool AsYouTypeChecker::changeLanguage(const QString &language)
{
    const QString previous = speller->language();
    speller->setLanguage(language);
    spellCheckerFound = speller->isValid();
    if (!spellCheckerFound) {
        qCDebug(category) << "No dictionary for \"" << language << "\" staying with the current language.";
        speller->setLanguage(previous);
        return false;
    }
    examinedWords = 0;
    misspelledWords = 0;
    if (automatic || active)
        rehighlightTimer->start(0);
    return true;
}

void AsYouTypeChecker::rehighlight(const QTextCursor &editorCursor)
{
    if (fullRehighlightPending) {
        examinedWords = 0;
        misspelledWords = 0;
        highlighter->rehighlight();
    } else if (!editorCursor.isNull()) {
        QTextCursor cursor = editorCursor;
        cursor.clearSelection();
        cursor.insertText(QString());
    }
    QTimer::singleShot(0, highlighter, queueAutoDetection);
}

void AsYouTypeChecker::keyPressed(const QKeyEvent &event, bool postponeRunningTimer)
{
    if (postponeRunningTimer && rehighlightTimer->isActive())
        rehighlightTimer->start(typingPauseInterval);

    if (isNavigationKey(event)) {
        if (intraWordEditing) {
            intraWordEditing = false;
            scheduleFullRehighlight(typingPauseInterval);
        }
    } else {
        intraWordEditing = true;
    }

    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        QTimer::singleShot(0, highlighter, queueAutoDetection);
        break;
    default:
        break;
    }
}

void AsYouTypeChecker::mousePressed()
{
    if (intraWordEditing) {
        intraWordEditing = false;
        scheduleFullRehighlight(0);
    }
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
    return loader && loader->settings()->checkerEnabledByDefault();
}

void AsYouTypeChecker::scheduleFullRehighlight(int interval)
{
    fullRehighlightPending = true;
    rehighlightTimer->start(interval);
}

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
} // namespace LEXORN_LANGUAGECACHE_NAMESPACE
#endif
