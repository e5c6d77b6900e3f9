#include "aspelldictionary.h"

#include "lexornaspell_debug_p.h"

#include <aspell.h>

namespace Lexorn {

namespace {

// Aspell reads up to the first NUL whatever length it is given, and treats
// control characters as word separators: such words are never correct.
bool isCheckable(const QString &word)
{
    for (const QChar c : word) {
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
    }
    return true;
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

bool AspellDictionary::isCorrect(const QString &word) const
{
    if (!isCheckable(word))
        return false;
    const QByteArray utf8 = word.toUtf8();
    return aspell_speller_check(m_speller, utf8.constData(), utf8.size()) == 1;
}

QStringList AspellDictionary::suggest(const QString &word) const
{
    if (word.isEmpty() || !isCheckable(word))
        return {};
    const QByteArray utf8 = word.toUtf8();
    return toStringList(aspell_speller_suggest(m_speller, utf8.constData(), utf8.size()));
}

bool AspellDictionary::storeReplacement(const QString &bad, const QString &good)
{
    if (bad.isEmpty() || good.isEmpty() || !isCheckable(bad) || !isCheckable(good))
        return false;
    const QByteArray badUtf8 = bad.toUtf8();
    const QByteArray goodUtf8 = good.toUtf8();
    return aspell_speller_store_replacement(m_speller, badUtf8.constData(), badUtf8.size(), goodUtf8.constData(),
                                            goodUtf8.size())
        && saveWordLists();
}

bool AspellDictionary::addToPersonal(const QString &word)
{
    if (word.isEmpty() || !isCheckable(word))
        return false;
    const QByteArray utf8 = word.toUtf8();
    return aspell_speller_add_to_personal(m_speller, utf8.constData(), utf8.size()) && saveWordLists();
}

bool AspellDictionary::addToSession(const QString &word)
{
    if (word.isEmpty() || !isCheckable(word))
        return false;
    const QByteArray utf8 = word.toUtf8();
    return aspell_speller_add_to_session(m_speller, utf8.constData(), utf8.size());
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
