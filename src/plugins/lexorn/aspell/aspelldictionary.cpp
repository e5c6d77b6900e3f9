#include "aspelldictionary.h"

#include "lexornaspell_debug_p.h"
#include "utf8encoder.h"

#include <aspell.h>

namespace Lexorn {

namespace {

// Aspell copies the word onto the stack: one of some million letters
// overflows it. No dictionary word comes near this length.
constexpr int maxWordLength = 100;

// Refuses over-long words as well as what the encoder refuses.
bool encodeWord(const QString &word, std::string &out)
{
    return word.size() <= maxWordLength && Utf8Encoder::encode(word, out);
}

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
    AspellConfig *config = new_aspell_config();
    aspell_config_replace(config, "master", language.toUtf8().constData());
    aspell_config_replace(config, "encoding", "utf-8");
    AspellCanHaveError *result = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(result) != 0) {
        qCWarning(LEXORN_ASPELL_LOG) << "Aspell cannot open the dictionary" << language << ":"
                                     << aspell_error_message(result);
        delete_aspell_can_have_error(result);
        return nullptr;
    }
    return new AspellDictionary(language, to_aspell_speller(result));
}

AspellDictionary::AspellDictionary(const QString &language, AspellSpeller *speller)
    : SpellerPlugin(language)
    , m_speller(speller)
{
}

AspellDictionary::~AspellDictionary()
{
    delete_aspell_speller(m_speller);
}

// Aspell reads up to the first NUL whatever length it is given, and treats
// control characters as word separators: the encoder refuses words with them,
// which are then never correct, as are over-long words.
bool AspellDictionary::isCorrect(const QString &word) const
{
    return encodeWord(word, m_buffer) && aspell_speller_check(m_speller, m_buffer.data(), int(m_buffer.size())) == 1;
}

QStringList AspellDictionary::suggest(const QString &word) const
{
    if (word.isEmpty() || !encodeWord(word, m_buffer))
        return {};
    return toStringList(aspell_speller_suggest(m_speller, m_buffer.data(), int(m_buffer.size())));
}

bool AspellDictionary::storeReplacement(const QString &bad, const QString &good)
{
    std::string goodUtf8;
    if (bad.isEmpty() || good.isEmpty() || !encodeWord(good, goodUtf8) || !encodeWord(bad, m_buffer))
        return false;
    // Aspell's result here is not a success flag (it is often 0 after a
    // success): its error state tells.
    aspell_speller_store_replacement(m_speller, m_buffer.data(), int(m_buffer.size()), goodUtf8.data(),
                                     int(goodUtf8.size()));
    if (aspell_speller_error_number(m_speller) != 0) {
        qCWarning(LEXORN_ASPELL_LOG) << "Aspell cannot store the replacement for" << bad << ":"
                                     << aspell_speller_error_message(m_speller);
        return false;
    }
    return saveWordLists();
}

bool AspellDictionary::addToPersonal(const QString &word)
{
    if (word.isEmpty() || !encodeWord(word, m_buffer))
        return false;
    return aspell_speller_add_to_personal(m_speller, m_buffer.data(), int(m_buffer.size())) && saveWordLists();
}

bool AspellDictionary::addToSession(const QString &word)
{
    if (word.isEmpty() || !encodeWord(word, m_buffer))
        return false;
    return aspell_speller_add_to_session(m_speller, m_buffer.data(), int(m_buffer.size()));
}

bool AspellDictionary::saveWordLists()
{
    if (aspell_speller_save_all_word_lists(m_speller))
        return true;
    qCWarning(LEXORN_ASPELL_LOG) << "Aspell cannot save the personal word lists of" << language() << ":"
                                 << aspell_speller_error_message(m_speller);
    return false;
}

} // namespace Lexorn
