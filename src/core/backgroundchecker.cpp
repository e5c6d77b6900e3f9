#include "backgroundchecker.h"

#include "backgroundchecker_p.h"
#include "loader.h"
#include "sentencetokenizer.h"
#include "settingsimpl.h"

namespace Lexorn {

namespace {

// The excerpt of currentContext(): a window of this many characters of the
// marked-up feed, starting this far before the word once the word lies
// beyond the threshold.
constexpr int contextWidth = 60;
constexpr int contextLead = 20;
constexpr int contextThreshold = 30;

const QString boldOpen = QStringLiteral("<b>");
const QString boldClose = QStringLiteral("</b>");

// The part of feed[from, from + size) that falls into the window [first, last)
// of the marked-up text, where that range begins at marked index @p at; escaped.
QString windowPiece(const QString &feed, int from, int size, int at, int first, int last)
{
    const int begin = qMax(at, first);
    const int end = qMin(at + size, last);
    if (end <= begin)
        return QString();
    QString piece = feed.mid(from + begin - at, end - begin).toHtmlEscaped();
    piece.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return piece;
}

} // namespace

BackgroundCheckerPrivate::BackgroundCheckerPrivate()
    : sentenceFilter(new SentenceTokenizer(QString()))
    , wordTokenizer(QString())
    , speller(QString())
    , settings(Loader::openLoader()->settings())
{
}

void BackgroundCheckerPrivate::restart(const QString &feed)
{
    sentenceFilter.setBuffer(feed);
    sentenceStart = -1;
    reportedStart = -1;
    reportedLength = 0;
    queueStep();
}

void BackgroundCheckerPrivate::queueStep()
{
    if (stepQueued)
        return;
    stepQueued = true;
    QMetaObject::invokeMethod(this, &BackgroundCheckerPrivate::checkNext, Qt::QueuedConnection);
}

void BackgroundCheckerPrivate::checkNext()
{
    stepQueued = false;
    do {
        while (sentenceStart != -1 && wordTokenizer.hasNext()) {
            const Token w = wordTokenizer.next();
            if (!wordTokenizer.isSpellcheckable())
                continue;
            const QString word = w.view.toString();
            if (settings->ignore(word) || !speller.isMisspelled(word))
                continue;
            // After edits that cut into a word the tokenizer clamps its view
            // to the sentence, so the text starts at 0 even when the cached
            // position went below it.
            reportedStart = sentenceStart + qMax(0, w.position);
            reportedLength = word.size();
            // Nothing of this object may be touched after the emission: a
            // receiver is free to delete the checker.
            Q_EMIT misspelling(word, reportedStart);
            return;
        }
    } while (loadNextSentence());
    Q_EMIT done();
}

bool BackgroundCheckerPrivate::loadNextSentence()
{
    sentenceStart = -1;
    // Read at every sentence change, so a settings change applies from the next sentence on.
    const bool detect = speller.testAttribute(Speller::AutodetectLanguage);
    const bool checkUpper = speller.testAttribute(Speller::CheckUppercase);
    while (sentenceFilter.hasNext()) {
        const Token s = sentenceFilter.next();
        if (detect && !detectionDisabled) {
            if (!sentenceFilter.isSpellcheckable())
                continue;
            speller.setLanguage(sentenceFilter.language());
        }
        // A sentence shifted below the start by an earlier edit is clamped to it.
        sentenceStart = qMax(0, s.position);
        wordTokenizer.setBuffer(s.view.toString());
        wordTokenizer.setIgnoreUppercase(!checkUpper);
        return true;
    }
    return false;
}

void BackgroundCheckerPrivate::replace(int start, int length, const QString &newText)
{
    const int feedSize = sentenceFilter.buffer().size();
    if (start < 0 || start > feedSize || length < 0)
        return;
    length = qMin(length, feedSize - start);
    const int end = start + length;
    const int delta = newText.size() - length;

    // Keep the loaded sentence equal to its stretch of the feed, whatever the
    // edit touches: the positions of the words still to come depend on it.
    if (sentenceStart != -1) {
        const int sentenceEnd = sentenceStart + wordTokenizer.buffer().size();
        if (end <= sentenceStart) {
            sentenceStart += delta;
        } else if (start < sentenceEnd) {
            // The overlap is edited in the sentence; an edit reaching in from
            // before makes the sentence begin where the edit begins.
            const int from = qMax(start, sentenceStart);
            const int to = qMin(end, sentenceEnd);
            wordTokenizer.replace(from - sentenceStart, to - from, newText);
            sentenceStart = qMin(sentenceStart, start);
        }
    }

    // The reported span follows the same rules, growing over an edit that touches it.
    if (reportedStart != -1) {
        const int reportedEnd = reportedStart + reportedLength;
        if (end <= reportedStart) {
            reportedStart += delta;
        } else if (start < reportedEnd) {
            const int newStart = qMin(reportedStart, start);
            reportedLength = qMax(reportedEnd, end) + delta - newStart;
            reportedStart = newStart;
        }
    }

    sentenceFilter.replace(start, length, newText);
}

QString BackgroundCheckerPrivate::context() const
{
    const QString feed = sentenceFilter.buffer();
    if (reportedStart < 0 || reportedStart > feed.size())
        return QString();
    const int pos = reportedStart;
    const int len = qMin(reportedLength, feed.size() - pos);

    // The window is measured on the marked-up feed, tags included, and
    // escaped afterwards, so escaping never cuts an entity or a tag.
    const int markedSize = feed.size() + boldOpen.size() + boldClose.size();
    const int first = pos > contextThreshold ? pos - contextLead : 0;
    const int last = qMin(first + contextWidth, markedSize);
    const int wordAt = pos + boldOpen.size();
    const int afterAt = wordAt + len + boldClose.size();

    QString excerpt = windowPiece(feed, 0, pos, 0, first, last);
    // The window always holds the opening tag: it starts at most 30 characters before the word.
    excerpt += boldOpen + windowPiece(feed, pos, len, wordAt, first, last) + boldClose;
    excerpt += windowPiece(feed, pos + len, feed.size() - pos - len, afterAt, first, last);

    const QString dots = QStringLiteral("...");
    if (pos > contextThreshold)
        excerpt.prepend(dots);
    return excerpt + dots;
}

BackgroundChecker::BackgroundChecker(QObject *parent)
    : QObject(parent)
    , d(new BackgroundCheckerPrivate)
{
    connect(d.data(), &BackgroundCheckerPrivate::misspelling, this, &BackgroundChecker::misspelling);
    connect(d.data(), &BackgroundCheckerPrivate::done, this, &BackgroundChecker::slotEngineDone);
}

BackgroundChecker::BackgroundChecker(const Speller &speller, QObject *parent)
    : BackgroundChecker(parent)
{
    d->speller = speller;
}

BackgroundChecker::~BackgroundChecker() = default;

void BackgroundChecker::setText(const QString &text)
{
    d->restart(text);
}

QString BackgroundChecker::text() const
{
    return d->sentenceFilter.buffer();
}

QString BackgroundChecker::currentContext() const
{
    return d->context();
}

Speller BackgroundChecker::speller() const
{
    return d->speller;
}

void BackgroundChecker::setSpeller(const Speller &speller)
{
    d->speller = speller;
}

bool BackgroundChecker::checkWord(const QString &word)
{
    return d->speller.isCorrect(word);
}

QStringList BackgroundChecker::suggest(const QString &word) const
{
    return d->speller.suggest(word);
}

bool BackgroundChecker::addWordToPersonal(const QString &word)
{
    return d->speller.addToPersonal(word);
}

bool BackgroundChecker::addWordToSession(const QString &word)
{
    return d->speller.addToSession(word);
}

void BackgroundChecker::setAutoDetectLanguageDisabled(bool autoDetectDisabled)
{
    d->detectionDisabled = autoDetectDisabled;
}

bool BackgroundChecker::autoDetectLanguageDisabled() const
{
    return d->detectionDisabled;
}

void BackgroundChecker::start()
{
    d->restart(fetchMoreText());
}

void BackgroundChecker::stop() { }

void BackgroundChecker::replace(int start, const QString &oldText, const QString &newText)
{
    d->replace(start, oldText.size(), newText);
}

void BackgroundChecker::changeLanguage(const QString &lang)
{
    d->speller.setLanguage(lang);
}

void BackgroundChecker::continueChecking()
{
    d->queueStep();
}

QString BackgroundChecker::fetchMoreText()
{
    return QString();
}

void BackgroundChecker::finishedCurrentFeed() { }

void BackgroundChecker::slotEngineDone()
{
    finishedCurrentFeed();
    const QString t = fetchMoreText();
    if (t.isNull()) {
        Q_EMIT done();
        return;
    }
    // An empty chunk is a feed too: its step ends at once and asks again.
    d->restart(t);
}

} // namespace Lexorn
