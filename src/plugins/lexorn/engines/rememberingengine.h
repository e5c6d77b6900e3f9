#ifndef LEXORN_REMEMBERINGENGINE_H
#define LEXORN_REMEMBERINGENGINE_H

#include "spellingengine.h"

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>

namespace Lexorn {

// An engine that remembers what it answered for the words it was asked last.
// Words of a text repeat (a few hundred make half of any text), and one word
// is often asked twice in a row: by language identification's vote, then by
// the check of the sentence. An engine's answers never change, as it holds
// nothing the user adds. Not for use from several threads at once.
class RememberingEngine : public SpellingEngine
{
public:
    // Answers kept in each of the two generations; the memory of some
    // hundreds of kilobytes.
    static constexpr int capacity = 4096;

    explicit RememberingEngine(const QSharedPointer<SpellingEngine> &engine);

    bool spell(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool lastAnswerKnown() const override;

private:
    QSharedPointer<SpellingEngine> m_engine;
    mutable bool m_lastAnswerKnown = true;
    // The answers given since the last generation was full, and those of
    // that generation: a word asked again moves to the current one, so the
    // words a text uses most are never forgotten all at once.
    mutable QHash<QString, bool> m_answers;
    mutable QHash<QString, bool> m_previousAnswers;
};

} // namespace Lexorn

#endif
