#include "aspelldictionary.h"

#include "aspellpersonallists.h"
#include "lexornaspell_debug_p.h"
#include "replacementlines.h"

#include <aspell.h>

namespace Lexorn {

namespace {

QStringList toStringList(const AspellWordList *words)
{
    QStringList list;
    if (!words)
        return list;
    AspellStringEnumeration *elements = aspell_word_list_elements(words);
    while (const char *word = aspell_string_enumeration_next(elements))
        list.append(QString::fromUtf8(word));
    delete_aspell_string_enumeration(elements);
    return list;
}

} // namespace

AspellDictionary *AspellDictionary::open(const QString &language)
{
    QString error;
    std::unique_ptr<AspellPersonalLists> lists = AspellPersonalLists::open(language, LEXORN_ASPELL_LOG, error);
    if (!lists) {
        qCWarning(LEXORN_ASPELL_LOG) << "Aspell cannot open the dictionary" << language << ":" << error;
        return nullptr;
    }
    lists->loadIntoSpeller();
    return new AspellDictionary(language, std::move(lists));
}

AspellDictionary::AspellDictionary(const QString &language, std::unique_ptr<AspellPersonalLists> lists)
    : SpellerPlugin(language)
    , m_lists(std::move(lists))
    , m_speller(m_lists->speller())
    , m_worker(QStringLiteral("Aspell %1").arg(language), LEXORN_ASPELL_LOG)
{
}

AspellDictionary::~AspellDictionary() = default;

// Aspell reads up to the first NUL whatever length it is given, and treats
// control characters as word separators: the encoder refuses words with them,
// which are then never correct, as are over-long words.
bool AspellDictionary::isCorrect(const QString &word) const
{
    return !m_worker.isBusy() && AspellPersonalLists::encodeWord(word, m_buffer)
        && aspell_speller_check(m_speller, m_buffer.data(), int(m_buffer.size())) == 1;
}

QStringList AspellDictionary::suggest(const QString &word) const
{
    std::string utf8;
    if (word.isEmpty() || !AspellPersonalLists::encodeWord(word, utf8))
        return {};
    const auto suggestions = std::make_shared<QStringList>();
    const std::shared_ptr<AspellPersonalLists> lists = m_lists;
    const bool answered = m_worker.run(
        word,
        [lists, utf8, suggestions] {
            *suggestions = toStringList(aspell_speller_suggest(lists->speller(), utf8.data(), int(utf8.size())));
        },
        EngineWorker::suggestLimit);
    return answered ? *suggestions : QStringList();
}

bool AspellDictionary::storeReplacement(const QString &bad, const QString &good)
{
    std::string goodUtf8;
    if (m_worker.isBusy() || !AspellPersonalFile::isStorableWord(bad) || !AspellPersonalFile::isStorableWord(good)
        || bad == good || !AspellPersonalLists::encodeWord(good, goodUtf8)
        || !AspellPersonalLists::encodeWord(bad, m_buffer))
        return false;
    QStringList entries;
    const bool stored = m_lists->replacements().update(
        [&bad, &good](QStringList &current) { return ReplacementLines::assign(current, bad, good, QLatin1Char(' ')); },
        entries);
    if (!stored)
        return false;
    // Aspell's result here is not a success flag (it is often 0 after a
    // success), and the pair is on the disk already.
    aspell_speller_store_replacement(m_speller, m_buffer.data(), int(m_buffer.size()), goodUtf8.data(),
                                     int(goodUtf8.size()));
    return true;
}

bool AspellDictionary::addToPersonal(const QString &word)
{
    const auto refuse = [this, &word](const QString &why) {
        qCWarning(LEXORN_ASPELL_LOG).noquote()
            << QStringLiteral("\"%1\" is not kept in %2: %3").arg(word, m_lists->words().path(), why);
        return false;
    };
    if (m_worker.isBusy())
        return refuse(QStringLiteral("Aspell is still busy with a word it took too long for"));
    if (!AspellPersonalFile::isStorableWord(word) || !AspellPersonalLists::encodeWord(word, m_buffer))
        return refuse(QStringLiteral("Aspell takes words of at most %1 characters, with no white space or control "
                                     "character")
                          .arg(maxWordLength));
    // Aspell refuses words its language's letters cannot spell: ask it
    // first, so that the list never holds what it refuses. After a failed
    // write the word is still accepted until the dictionary is closed.
    if (!aspell_speller_add_to_personal(m_speller, m_buffer.data(), int(m_buffer.size())))
        return refuse(
            QStringLiteral("Aspell refuses it: %1").arg(QString::fromUtf8(aspell_speller_error_message(m_speller))));
    QStringList words;
    return m_lists->words().update(
        [&word](QStringList &current) {
            if (current.contains(word))
                return false;
            current.append(word);
            return true;
        },
        words);
}

bool AspellDictionary::addToSession(const QString &word)
{
    if (m_worker.isBusy() || word.isEmpty() || !AspellPersonalLists::encodeWord(word, m_buffer))
        return false;
    return aspell_speller_add_to_session(m_speller, m_buffer.data(), int(m_buffer.size()));
}

} // namespace Lexorn
