#ifndef LEXORN_COMBININGDICTIONARY_H
#define LEXORN_COMBININGDICTIONARY_H

#include "hunspellformatdictionary.h"
#include "suggestionranker.h"

#include <QtCore/QVector>

#include <functional>
#include <optional>

namespace Lexorn {

// One code's dictionary over several engines. Words are checked by the
// first engine alone, as the dictionary of its own backend checks them, with
// the session, personal and replacement lists of the Hunspell-format store;
// suggestions come from every engine, merged by a SuggestionRanker. The
// engines and data that only suggestions need are opened at the first
// suggestion: a text that is only checked, or a language identification
// vote, does not pay for them.
class CombiningDictionary : public SpellerPlugin
{
public:
    // Opens an engine that only suggests; null when it cannot.
    using EngineOpener = std::function<QSharedPointer<SpellingEngine>()>;

    CombiningDictionary(const QString &language, const QSharedPointer<SpellingEngine> &checking,
                        const QVector<EngineOpener> &suggesting, const QSharedPointer<PersonalStore> &personal);

    bool isCorrect(const QString &word) const override;
    // A replacement stored for @p word comes first.
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    HunspellFormatDictionary m_checker;
    QSharedPointer<PersonalStore> m_personal;
    // Until the first suggestion: the engines still to open, no ranker.
    mutable QVector<EngineOpener> m_unopened;
    mutable QVector<QSharedPointer<SpellingEngine>> m_engines;
    mutable std::optional<SuggestionRanker> m_ranker;
};

} // namespace Lexorn

#endif
