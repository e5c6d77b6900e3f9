/*
 * Feeds paragraphs from the m_next callback to the base checker: wake() starts a run,
 * fetchMoreText() takes a job, report() collects its misspellings and finishedCurrentFeed() emits
 * them with the job.
 */
#include "paragraphchecker.h"

#include "textsource.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>

ParagraphChecker::ParagraphChecker(NextJob next, QObject *parent)
    : BackgroundChecker(parent)
    , m_next(std::move(next))
{
    connect(this, &BackgroundChecker::misspelling, this, &ParagraphChecker::report);
    connect(this, &BackgroundChecker::done, this, [this] { m_running = false; });
}

void ParagraphChecker::setIgnoredWords(const QSet<QString> &words)
{
    m_ignored = words;
}

void ParagraphChecker::wake()
{
    if (m_running)
        return;
    // Set before start(), so that a done signal arriving during that call is not overwritten.
    m_running = true;
    start();
}

QString ParagraphChecker::fetchMoreText()
{
    m_found.clear();
    m_hasJob = m_next(&m_job);
    if (!m_hasJob)
        return QString();
    // A sentence wrapped over several lines stays one sentence.
    return TextSource::joinWrappedLines(m_job.paragraph);
}

void ParagraphChecker::finishedCurrentFeed()
{
    // Without a job the feed was the empty text that ends a run, and there is no result to send.
    if (m_hasJob)
        Q_EMIT checked(m_job, m_found);
    m_hasJob = false;
}

void ParagraphChecker::report(const QString &word, int start)
{
    if (!m_ignored.contains(word) && !Lexorn::Loader::openLoader()->settings()->ignore(word))
        m_found.append({start, word, speller().language()});
    // Ignored words come here too, so that checking goes on past them.
    continueChecking();
}
