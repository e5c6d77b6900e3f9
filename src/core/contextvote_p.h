#ifndef LEXORN_CONTEXTVOTE_P_H
#define LEXORN_CONTEXTVOTE_P_H

#include "answerbook_p.h"
#include "territorychoice_p.h"
#include "trigramstage_p.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <optional>
#include <vector>

namespace Lexorn {

/**
 * The vote on an item of a longer text. The languages the text has used so
 * far and the suggestions vote first, each through the code that stands for
 * it in the text; one that knows most of the item's words wins. Names and
 * commands, which none of them knows well, stay in the text's languages.
 * A language the text has not used wins only with the evidence of a new
 * language: words none of the text's languages knows, trigrams clearly
 * closer to it than to any of the text's languages, and a dictionary that
 * knows most of the words.
 */
class ContextVote
{
public:
    /// @p codes in the order their languages rank among equal counts (the
    /// previous item's, the text's, the other suggestions); @p territories
    /// is what the text's items showed so far of other territories.
    ContextVote(AnswerBook &book, const QStringList &codes, TerritoryChoice::Record &territories);

    /// The code for the book's text, @p itemLimit and @p confidenceLimit
    /// being the trigram stage's.
    QString language(const QString &text, int itemLimit, double confidenceLimit);

private:
    AnswerBook::Answers *ownWinner();
    // The scripts of the text and its trigram distances, found when first needed.
    const QVector<int> &scripts();
    const std::vector<TrigramStage::Distance> &distances();
    // How many of the distinct words neither @p leader nor any other
    // language of the context knows, counted only up to the few that matter.
    int unknownWords(AnswerBook::Answers *leader);
    bool isOwn(const QString &code) const;
    QStringList newLanguages(AnswerBook::Answers *leader, int itemLimit, double confidenceLimit);

    AnswerBook &m_book;
    const QString *m_text = nullptr;
    std::optional<QVector<int>> m_scripts;
    std::optional<std::vector<TrigramStage::Distance>> m_distances;
    const QStringList &m_context;
    TerritoryChoice::Record &m_territories;
    // One code per language of the context, and the languages.
    QStringList m_codes;
    QStringList m_languages;
};

} // namespace Lexorn

#endif
