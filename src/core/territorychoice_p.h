#ifndef LEXORN_TERRITORYCHOICE_P_H
#define LEXORN_TERRITORYCHOICE_P_H

#include "answerbook_p.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>

namespace Lexorn {

/**
 * The territory of an item whose language is decided, when the caller
 * suggests some: the suggested territory of the language goes on while its
 * dictionary knows every word another territory knows. When it does not
 * know a word, the other territories of the language are asked, each
 * through one code (variants and codes of one locale are one territory);
 * the one that knows the most words wins, the suggestion among equal counts.
 */
class TerritoryChoice
{
public:
    /**
     * What the items of one text showed of the territories that are not
     * the text's own. Most words the text's territory does not know are
     * names and commands, which no territory knows: the others are asked
     * about the words it did not know in batches, the first at once, each
     * later one many times larger than the one before, and what they said
     * is kept. An item is compared with another territory whenever that one
     * knows one of the item's words the text's territory does not.
     */
    class Record
    {
    private:
        friend class TerritoryChoice;
        struct Language {
            // Words the text's territory did not know, not yet asked of the others.
            QSet<QString> pending;
            QSet<QString> asked;
            int askAt = 1;
        };
        // By language.
        QHash<QString, Language> m_languages;
        // By territory code: the words it was asked, and whether it knew them.
        QHash<QString, QHash<QString, bool>> m_answers;
    };

    /// @p suggested: the codes that suggest a territory, first the one
    /// that goes first (the previous item's, the text's, the default).
    /// Without a @p record, every other territory is asked each time.
    TerritoryChoice(AnswerBook &book, const QStringList &suggested, Record *record = nullptr);

    /// The code to answer for the language of @p code, which the vote chose.
    QString territoryFor(const QString &code);

private:
    // Whether the territory of @p code said it knows one of the words at @p unknown.
    bool mayKnowOne(const QString &code, const std::vector<int> &unknown) const;

    AnswerBook &m_book;
    const QStringList &m_suggested;
    Record *m_record;
};

} // namespace Lexorn

#endif
