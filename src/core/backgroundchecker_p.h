#ifndef LEXORN_BACKGROUNDCHECKER_P_H
#define LEXORN_BACKGROUNDCHECKER_P_H

#include "languagefilter.h"
#include "speller.h"
#include "token.h"
#include "wordtokenizer.h"

#include <QtCore/QObject>

namespace Lexorn {

class SettingsImpl;

/**
 * The walking engine of BackgroundChecker. Every step runs as a queued call
 * of checkNext(), so signals never arrive inside the call that asked for them.
 */
class BackgroundCheckerPrivate : public QObject
{
    Q_OBJECT
public:
    BackgroundCheckerPrivate();

    /// Checks @p feed from its first sentence in a later step; a step
    /// already queued does that work.
    void restart(const QString &feed);
    void queueStep();
    void replace(int start, int length, const QString &newText);
    QString context() const;

    LanguageFilter sentenceFilter;
    WordTokenizer wordTokenizer;
    // The span of the word last reported, in the feed, kept up to date by
    // replace() so the context stays right after the walk has moved on;
    // reportedStart is -1 when nothing of this feed was reported.
    int reportedStart = -1;
    int reportedLength = 0;
    Speller speller;
    // Its ignore list names words never reported.
    const SettingsImpl *const settings;
    // Feed position of the sentence held by wordTokenizer; -1 when none is.
    int sentenceStart = -1;
    bool detectionDisabled = false;
    // At most one step waits in the event loop: a second request before it
    // runs would report a word the caller never decided on.
    bool stepQueued = false;

Q_SIGNALS:
    void misspelling(const QString &word, int start);
    void done();

private:
    void checkNext();
    bool loadNextSentence();
};

} // namespace Lexorn

#endif
