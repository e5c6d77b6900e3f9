#ifndef LEXORN_COMBININGDICTIONARY_H
#define LEXORN_COMBININGDICTIONARY_H

#include "hunspellformatdictionary.h"
#include "suggestionranker.h"

#include <QtCore/QVector>

namespace Lexorn {

// One code's dictionary over several engines. Words are checked by the
// first engine alone, as the dictionary of its own backend checks them, with
// the session, personal and replacement lists of the Hunspell-format store;
// suggestions come from every engine, merged by a SuggestionRanker.
class CombiningDictionary : public SpellerPlugin
{
public:
    // @p engines is not empty; the first one checks words.
    CombiningDictionary(const QString &language, const QVector<QSharedPointer<SpellingEngine>> &engines,
                        const QSharedPointer<PersonalStore> &personal);

    bool isCorrect(const QString &word) const override;
    // A replacement stored for @p word comes first.
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    HunspellFormatDictionary m_checker;
    QVector<QSharedPointer<SpellingEngine>> m_engines;
    QSharedPointer<PersonalStore> m_personal;
    SuggestionRanker m_ranker;
};

} // namespace Lexorn

#endif
