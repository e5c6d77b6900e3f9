#include "contextvote_p.h"

#include "dictionaryvote_p.h"
#include "languagetables_p.h"
#include "lexorncore_debug_p.h"
#include "scripttable_p.h"
#include "trigramstage_p.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Lexorn {

namespace {

// A language the text has not used takes part only where at least this
// many words are unknown to all of the text's languages: a line of one or
// two such words is a name or a command more often than a new language.
constexpr int newLanguageWords = 3;

} // namespace

ContextVote::ContextVote(AnswerBook &book, const QStringList &codes, TerritoryChoice::Record &territories)
    : m_book(book)
    , m_context(codes)
    , m_territories(territories)
{
    LanguageTables &tables = LanguageTables::instance();
    for (const QString &code : codes) {
        const QString language = tables.languageOf(code);
        if (!m_languages.contains(language)) {
            m_languages.append(language);
            m_codes.append(code);
        }
    }
}

QString ContextVote::language(const QString &text, int itemLimit, double confidenceLimit)
{
    m_text = &text;
    LanguageTables &tables = LanguageTables::instance();
    AnswerBook::Answers *own = ownWinner();
    QString winner = own ? own->code() : QString();
    // Words none of the text's languages knows may be those of a new one.
    if (!own || own->hits() < m_book.words().distinct().size()) {
        // Among equal counts the text's own languages come first, then the
        // new ones as close as the trigrams put them, each through its
        // likely territory first.
        QStringList newcomers;
        for (const QString &name : newLanguages(own, itemLimit, confidenceLimit)) {
            const QString code = tables.dictionaryOf(name);
            if (newcomers.contains(code))
                continue;
            const QString language = tables.languageOf(code);
            const int first = tables.isLikelyTerritory(code)
                ? int(std::find_if(newcomers.cbegin(), newcomers.cend(),
                                   [&](const QString &other) { return tables.languageOf(other) == language; })
                      - newcomers.cbegin())
                : newcomers.size();
            newcomers.insert(first, code);
        }
        QStringList order = m_context + newcomers;
        order.removeDuplicates();
        if (order.size() > m_context.size()) {
            // A new language has to know most of the words, as the text's
            // own would have had to.
            const QString vote = DictionaryVote(m_book, order, 0, order).winner();
            if (!vote.isEmpty() && !isOwn(vote) && m_book.answersOf(vote)->knowsMost())
                winner = vote;
        }
    }
    if (winner.isEmpty() || m_book.answersOf(winner)->hits() == 0) {
        qCDebug(LEXORN_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
        return m_context.first();
    }
    return TerritoryChoice(m_book, m_context, &m_territories).territoryFor(winner);
}

// Best first: the language that could still know the most words is asked
// its next word, the earlier among equals. The first to have been asked
// every word knows at least as many as any other could, so a language that
// does not know a sentence's first words is left after a few of them. Those
// that know as many words as that one are told apart by the trigrams, then
// by their order.
AnswerBook::Answers *ContextVote::ownWinner()
{
    const int wordCount = m_book.words().distinct().size();
    struct Voter {
        QString code;
        // Null until first asked: a dictionary is loaded only when needed.
        AnswerBook::Answers *answers;
        int asked;

        int reachable(int words) const
        {
            return (answers ? answers->hits() : 0) + words - asked;
        }
    };
    std::vector<Voter> voters;
    if (wordCount > 0) {
        for (const QString &code : qAsConst(m_codes))
            voters.push_back({code, nullptr, 0});
    }
    // Short words first: a language's short words are its most common ones,
    // which another language does not know, and cheap to look up.
    const QStringList &words = m_book.words().distinct();
    std::vector<int> order(static_cast<size_t>(wordCount));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return words.at(a).size() < words.at(b).size(); });
    const auto ask = [&](Voter &voter) {
        if (!voter.answers && !(voter.answers = m_book.answersOf(voter.code)))
            return false;
        voter.answers->knows(order[size_t(voter.asked++)]);
        return true;
    };
    Voter *leader = nullptr;
    while (!leader) {
        auto next = voters.end();
        for (auto voter = voters.begin(); voter != voters.end(); ++voter) {
            if (next == voters.end() || voter->reachable(wordCount) > next->reachable(wordCount))
                next = voter;
        }
        if (next == voters.end())
            return nullptr;
        if (next->asked == wordCount)
            leader = &*next;
        else if (!ask(*next))
            voters.erase(next);
    }
    std::vector<Voter *> tied {leader};
    for (Voter &voter : voters) {
        if (&voter == leader)
            continue;
        while (voter.asked < wordCount && voter.reachable(wordCount) >= leader->answers->hits() && ask(voter)) {
        }
        if (voter.answers && voter.asked == wordCount && voter.answers->hits() == leader->answers->hits())
            tied.push_back(&voter);
    }
    if (tied.size() == 1)
        return leader->answers;
    std::sort(tied.begin(), tied.end(), [](const Voter *a, const Voter *b) { return a < b; });
    LanguageTables &tables = LanguageTables::instance();
    for (const TrigramStage::Distance &entry : distances()) {
        const QString language = tables.languageOf(tables.dictionaryOf(entry.language));
        for (const Voter *voter : tied) {
            if (tables.languageOf(voter->code) == language)
                return voter->answers;
        }
    }
    return tied.front()->answers;
}

int ContextVote::unknownWords(AnswerBook::Answers *leader)
{
    const int wordCount = m_book.words().distinct().size();
    std::vector<int> unknown;
    for (int index = 0; index < wordCount; ++index) {
        if (!leader || !leader->knows(index))
            unknown.push_back(index);
    }
    if (int(unknown.size()) < newLanguageWords)
        return int(unknown.size());
    for (const QString &code : qAsConst(m_codes)) {
        AnswerBook::Answers *answers = m_book.answersOf(code);
        if (!answers || answers == leader)
            continue;
        unknown.erase(std::remove_if(unknown.begin(), unknown.end(), [&](int index) { return answers->knows(index); }),
                      unknown.end());
    }
    return int(unknown.size());
}

bool ContextVote::isOwn(const QString &code) const
{
    return m_languages.contains(LanguageTables::instance().languageOf(code));
}

// A new language takes part only where the trigrams put it closer than
// every language of the text by at least the confidence limit, the gap
// below which they do not tell languages apart: lines of names and
// commands, which no language knows well, are no closer to any other
// language, and would load one dictionary after another.
const QVector<int> &ContextVote::scripts()
{
    if (!m_scripts) {
        TrigramStage::instance().loadModels(LanguageTables::instance());
        m_scripts = ScriptTable::scriptsOf(*m_text);
    }
    return *m_scripts;
}

const std::vector<TrigramStage::Distance> &ContextVote::distances()
{
    if (!m_distances)
        m_distances = TrigramStage::instance().distances(*m_text, scripts());
    return *m_distances;
}

QStringList ContextVote::newLanguages(AnswerBook::Answers *leader, int itemLimit, double confidenceLimit)
{
    QStringList names;
    if (unknownWords(leader) < newLanguageWords)
        return names;
    LanguageTables &tables = LanguageTables::instance();
    TrigramStage &trigrams = TrigramStage::instance();
    const auto isOwnLocale = [&](const QString &locale) { return isOwn(tables.dictionaryOf(locale)); };
    const auto closestOwn = std::find_if(distances().cbegin(), distances().cend(),
                                         [&](const TrigramStage::Distance &entry) { return isOwnLocale(entry.language); });
    if (closestOwn == distances().cend()) {
        // Nothing to compare with: the closest, as for an item on its own.
        names = trigrams.guesses(*m_text, scripts(), itemLimit, confidenceLimit, false);
    } else {
        QStringList languages;
        for (auto entry = distances().cbegin(); entry != closestOwn; ++entry) {
            if (double(closestOwn->distance - entry->distance) < confidenceLimit * double(closestOwn->distance))
                break;
            const QString language = tables.languageOf(tables.dictionaryOf(entry->language));
            if (!languages.contains(language)) {
                if (languages.size() == itemLimit)
                    break;
                languages.append(language);
            }
            names.append(entry->language);
        }
    }
    // Languages without a model can only be told apart by their dictionaries.
    for (int script : scripts())
        names += trigrams.unmodelled(script);
    names.erase(std::remove_if(names.begin(), names.end(), isOwnLocale), names.end());
    return names;
}

} // namespace Lexorn
