/*
 * Caches, per dictionary, what it says about the distinct words of one text. answersOf() gets a
 * dictionary through the Loader and pairs it with a table that knows() fills word by word; the
 * counting methods go through knows() and so share that table. keep() and release() report back to
 * the Loader.
 */
#include "answerbook_p.h"

#include "loader.h"
#include "spellerplugin.h"

namespace Lexorn {

AnswerBook::Answers::Answers(const QString &code, const QSharedPointer<SpellerPlugin> &dictionary,
                             const TextWords &words)
    : m_code(code)
    , m_dictionary(dictionary)
    , m_words(words)
    , m_known(size_t(words.distinct().size()), -1)
{
}

const QString &AnswerBook::Answers::code() const
{
    return m_code;
}

bool AnswerBook::Answers::knows(int index)
{
    signed char &known = m_known[size_t(index)];
    if (known < 0) {
        known = m_dictionary->isCorrect(m_words.distinct().at(index)) ? 1 : 0;
        // Reached only on a word's first lookup, so repeated calls never count it twice.
        m_hits += known;
    }
    return known == 1;
}

bool AnswerBook::Answers::knowsAll()
{
    for (int index = 0; index < int(m_known.size()); ++index) {
        if (!knows(index))
            return false;
    }
    return true;
}

int AnswerBook::Answers::knownOccurrences()
{
    int known = 0;
    for (int index = 0; index < int(m_known.size()); ++index)
        known += knows(index) ? m_words.occurrencesOf(index) : 0;
    return known;
}

bool AnswerBook::Answers::knowsMost()
{
    // Doubling avoids rounding: of 5 words, 2 known give 4 and fail, 3 give 6 and pass. A text
    // without words passes.
    return 2 * knownOccurrences() >= m_words.total();
}

int AnswerBook::Answers::hits() const
{
    return m_hits;
}

bool AnswerBook::Answers::knowsWord(const QString &word) const
{
    return m_dictionary->isCorrect(word);
}

// Only a reference is kept, so the caller's string must outlive the book.
AnswerBook::AnswerBook(const QString &text)
    : m_text(text)
{
}

AnswerBook::~AnswerBook() = default;

const TextWords &AnswerBook::words()
{
    if (!m_words)
        m_words.emplace(m_text);
    return *m_words;
}

AnswerBook::Answers *AnswerBook::answersOf(const QString &code)
{
    auto found = m_answers.constFind(code);
    if (found == m_answers.cend()) {
        Loader *loader = Loader::openLoader();
        const QSharedPointer<SpellerPlugin> dictionary = loader ? loader->voteSpeller(code) : nullptr;
        std::shared_ptr<Answers> answers;
        if (dictionary)
            answers.reset(new Answers(code, dictionary, words()));
        // A null entry is stored too, so a dictionary that could not be made is not requested
        // again.
        found = m_answers.insert(code, answers);
    }
    return found.value().get();
}

void AnswerBook::keep(const QString &code)
{
    Loader *loader = Loader::openLoader();
    if (loader && m_answers.value(code))
        loader->keepSpeller(code);
}

void AnswerBook::release(const QString &code)
{
    if (!m_answers.value(code))
        return;
    // Destroys the Answers, leaving pointers from answersOf() dangling, and drops its hold on the
    // dictionary before the Loader is told.
    m_answers.remove(code);
    if (Loader *loader = Loader::openLoader())
        loader->releaseVoteSpeller(code);
}

} // namespace Lexorn
