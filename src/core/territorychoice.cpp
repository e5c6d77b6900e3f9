#include "territorychoice_p.h"

#include "languagetables_p.h"

#include <algorithm>
#include <vector>

namespace Lexorn {

namespace {

// Each batch of words asked of the other territories waits for this many
// times as many words as the one before. At most this many words of a
// language are asked, and remembered, in one text.
constexpr int batchGrowth = 64;
constexpr int askedLimit = 16384;

} // namespace

TerritoryChoice::TerritoryChoice(AnswerBook &book, const QStringList &suggested, Record *record)
    : m_book(book)
    , m_suggested(suggested)
    , m_record(record)
{
}

QString TerritoryChoice::territoryFor(const QString &code)
{
    LanguageTables &tables = LanguageTables::instance();
    const QString language = tables.languageOf(code);
    QString base = code;
    for (const QString &suggestion : m_suggested) {
        if (tables.languageOf(suggestion) == language) {
            base = suggestion;
            break;
        }
    }
    AnswerBook::Answers *answers = m_book.answersOf(base);
    if (!answers)
        return code;

    const QStringList &words = m_book.words().distinct();
    std::vector<int> unknown;
    for (int index = 0; index < words.size(); ++index) {
        if (!answers->knows(index))
            unknown.push_back(index);
    }
    // Regional spellings are a few words of a text in the language; a text
    // the language mostly does not know (names, commands) tells no territory.
    if (unknown.empty() || !answers->knowsMost())
        return base;

    // The territories the text or the caller named, through the codes they
    // were named by, are asked each time and come first: equal counts keep
    // the earlier.
    const QStringList territories = tables.otherTerritories(base);
    const auto among = [&](const QStringList &codes, const QString &code) {
        return std::any_of(codes.cbegin(), codes.cend(),
                           [&](const QString &other) { return tables.territoryOf(other) == tables.territoryOf(code); });
    };
    QStringList named;
    for (const QString &suggestion : m_suggested) {
        if (among(territories, suggestion) && !among(named, suggestion)
            && tables.wordListOf(suggestion) != tables.wordListOf(base))
            named.append(suggestion);
    }
    QStringList rest;
    for (const QString &territory : territories) {
        if (!among(named, territory))
            rest.append(territory);
    }

    bool batch = false;
    QSet<QString> pending;
    if (m_record) {
        Record::Language &state = m_record->m_languages[language];
        for (int index : unknown) {
            const QString &word = words.at(index);
            if (state.asked.size() + state.pending.size() < askedLimit && !state.asked.contains(word))
                state.pending.insert(word);
        }
        batch = !state.pending.isEmpty() && state.pending.size() >= state.askAt;
        if (batch) {
            pending.swap(state.pending);
            state.asked.unite(pending);
            state.askAt = std::min(state.askAt * batchGrowth, askedLimit);
        }
    }

    AnswerBook::Answers *best = answers;
    const auto compare = [&](AnswerBook::Answers *candidate) {
        // Only a word the suggestion does not know can put another territory ahead.
        bool knowsMore = false;
        for (int index : unknown)
            knowsMore = candidate->knows(index) || knowsMore;
        if (!knowsMore)
            return;
        for (int index = 0; index < words.size(); ++index)
            candidate->knows(index);
        if (candidate->hits() > best->hits())
            best = candidate;
    };
    // A territory is asked about the item when it may know a word that none
    // asked before it knows.
    std::vector<int> unresolved = unknown;
    const auto resolve = [&](AnswerBook::Answers *candidate) {
        unresolved.erase(std::remove_if(unresolved.begin(), unresolved.end(),
                                        [&](int index) { return candidate->knows(index); }),
                         unresolved.end());
    };
    for (const QString &other : qAsConst(named)) {
        AnswerBook::Answers *candidate = m_book.answersOf(other);
        if (!candidate)
            continue;
        compare(candidate);
        resolve(candidate);
    }
    for (const QString &other : qAsConst(rest)) {
        if (m_record && !batch && !mayKnowOne(other, unresolved))
            continue;
        AnswerBook::Answers *candidate = m_book.answersOf(other);
        if (!candidate)
            continue;
        compare(candidate);
        resolve(candidate);
        if (!m_record)
            continue;
        QHash<QString, bool> &said = m_record->m_answers[other];
        for (const QString &word : qAsConst(pending))
            said.insert(word, candidate->knowsWord(word));
        // Not needed again until it may know a word of an item, or the next batch.
        if (best != candidate)
            m_book.release(other);
    }
    return best->code();
}

bool TerritoryChoice::mayKnowOne(const QString &code, const std::vector<int> &unknown) const
{
    const QHash<QString, bool> said = m_record->m_answers.value(code);
    const QStringList &words = m_book.words().distinct();
    return std::any_of(unknown.cbegin(), unknown.cend(), [&](int index) { return said.value(words.at(index)); });
}

} // namespace Lexorn
