/*
 * Works out which scripts the letters of a text are mainly written in, and which locales Qt lists
 * under a given script. scriptsOf() returns QChar::Script values as plain ints, and
 * localeNamesOf() accepts the same numbering, so a result of the first can be handed straight to
 * the second. Between them stands a constant table, because QChar and QLocale number scripts in
 * separate enums and a value of one means nothing in the other. Neither function keeps anything
 * between calls, so they can be called in any order.
 */
#include "scripttable_p.h"

#include <QtCore/QLocale>

#include <array>

namespace Lexorn {

namespace {

// One row of the table: a Unicode script and up to two locale scripts for it. A row that names
// only one leaves the second zero-initialized, and zero is QLocale::AnyScript, so short rows need
// no explicit filler. Both Meroitic rows use the two slots and name the same pair, so either
// script gives the same locales.
struct ScriptLocales {
    QChar::Script script;
    // AnyScript marks an unused slot.
    QLocale::Script locales[2];
};

// The locale scripts under which languages written in a Unicode script are
// listed. The composite locale scripts (simplified and traditional Han,
// Japanese, Korean) are left out on purpose.
constexpr ScriptLocales scriptTable[] = {
    {QChar::Script_Latin, {QLocale::LatinScript}},
    {QChar::Script_Greek, {QLocale::GreekScript}},
    {QChar::Script_Cyrillic, {QLocale::CyrillicScript}},
    {QChar::Script_Armenian, {QLocale::ArmenianScript}},
    {QChar::Script_Hebrew, {QLocale::HebrewScript}},
    {QChar::Script_Arabic, {QLocale::ArabicScript}},
    {QChar::Script_Syriac, {QLocale::SyriacScript}},
    {QChar::Script_Thaana, {QLocale::ThaanaScript}},
    {QChar::Script_Devanagari, {QLocale::DevanagariScript}},
    {QChar::Script_Bengali, {QLocale::BengaliScript}},
    {QChar::Script_Gurmukhi, {QLocale::GurmukhiScript}},
    {QChar::Script_Gujarati, {QLocale::GujaratiScript}},
    {QChar::Script_Oriya, {QLocale::OriyaScript}},
    {QChar::Script_Tamil, {QLocale::TamilScript}},
    {QChar::Script_Telugu, {QLocale::TeluguScript}},
    {QChar::Script_Kannada, {QLocale::KannadaScript}},
    {QChar::Script_Malayalam, {QLocale::MalayalamScript}},
    {QChar::Script_Sinhala, {QLocale::SinhalaScript}},
    {QChar::Script_Thai, {QLocale::ThaiScript}},
    {QChar::Script_Lao, {QLocale::LaoScript}},
    {QChar::Script_Tibetan, {QLocale::TibetanScript}},
    {QChar::Script_Myanmar, {QLocale::MyanmarScript}},
    {QChar::Script_Georgian, {QLocale::GeorgianScript}},
    {QChar::Script_Hangul, {QLocale::HangulScript}},
    {QChar::Script_Ethiopic, {QLocale::EthiopicScript}},
    {QChar::Script_Cherokee, {QLocale::CherokeeScript}},
    {QChar::Script_CanadianAboriginal, {QLocale::CanadianAboriginalScript}},
    {QChar::Script_Ogham, {QLocale::OghamScript}},
    {QChar::Script_Runic, {QLocale::RunicScript}},
    {QChar::Script_Khmer, {QLocale::KhmerScript}},
    {QChar::Script_Mongolian, {QLocale::MongolianScript}},
    {QChar::Script_Hiragana, {QLocale::HiraganaScript}},
    {QChar::Script_Katakana, {QLocale::KatakanaScript}},
    {QChar::Script_Bopomofo, {QLocale::BopomofoScript}},
    {QChar::Script_Han, {QLocale::HanScript}},
    {QChar::Script_Yi, {QLocale::YiScript}},
    {QChar::Script_OldItalic, {QLocale::OldItalicScript}},
    {QChar::Script_Gothic, {QLocale::GothicScript}},
    {QChar::Script_Deseret, {QLocale::DeseretScript}},
    {QChar::Script_Tagalog, {QLocale::TagalogScript}},
    {QChar::Script_Hanunoo, {QLocale::HanunooScript}},
    {QChar::Script_Buhid, {QLocale::BuhidScript}},
    {QChar::Script_Tagbanwa, {QLocale::TagbanwaScript}},
    {QChar::Script_Coptic, {QLocale::CopticScript}},
    {QChar::Script_Limbu, {QLocale::LimbuScript}},
    {QChar::Script_TaiLe, {QLocale::TaiLeScript}},
    {QChar::Script_LinearB, {QLocale::LinearBScript}},
    {QChar::Script_Ugaritic, {QLocale::UgariticScript}},
    {QChar::Script_Shavian, {QLocale::ShavianScript}},
    {QChar::Script_Osmanya, {QLocale::OsmanyaScript}},
    {QChar::Script_Cypriot, {QLocale::CypriotScript}},
    {QChar::Script_Braille, {QLocale::BrailleScript}},
    {QChar::Script_Buginese, {QLocale::BugineseScript}},
    {QChar::Script_NewTaiLue, {QLocale::NewTaiLueScript}},
    {QChar::Script_Glagolitic, {QLocale::GlagoliticScript}},
    {QChar::Script_Tifinagh, {QLocale::TifinaghScript}},
    {QChar::Script_SylotiNagri, {QLocale::SylotiNagriScript}},
    {QChar::Script_OldPersian, {QLocale::OldPersianScript}},
    {QChar::Script_Kharoshthi, {QLocale::KharoshthiScript}},
    {QChar::Script_Balinese, {QLocale::BalineseScript}},
    {QChar::Script_Cuneiform, {QLocale::CuneiformScript}},
    {QChar::Script_Phoenician, {QLocale::PhoenicianScript}},
    {QChar::Script_PhagsPa, {QLocale::PhagsPaScript}},
    {QChar::Script_Nko, {QLocale::NkoScript}},
    {QChar::Script_Sundanese, {QLocale::SundaneseScript}},
    {QChar::Script_Lepcha, {QLocale::LepchaScript}},
    {QChar::Script_OlChiki, {QLocale::OlChikiScript}},
    {QChar::Script_Vai, {QLocale::VaiScript}},
    {QChar::Script_Saurashtra, {QLocale::SaurashtraScript}},
    {QChar::Script_KayahLi, {QLocale::KayahLiScript}},
    {QChar::Script_Rejang, {QLocale::RejangScript}},
    {QChar::Script_Lycian, {QLocale::LycianScript}},
    {QChar::Script_Carian, {QLocale::CarianScript}},
    {QChar::Script_Lydian, {QLocale::LydianScript}},
    {QChar::Script_Cham, {QLocale::ChamScript}},
    {QChar::Script_TaiTham, {QLocale::LannaScript}},
    {QChar::Script_TaiViet, {QLocale::TaiVietScript}},
    {QChar::Script_Avestan, {QLocale::AvestanScript}},
    {QChar::Script_EgyptianHieroglyphs, {QLocale::EgyptianHieroglyphsScript}},
    {QChar::Script_Samaritan, {QLocale::SamaritanScript}},
    {QChar::Script_Lisu, {QLocale::FraserScript}},
    {QChar::Script_Bamum, {QLocale::BamumScript}},
    {QChar::Script_Javanese, {QLocale::JavaneseScript}},
    {QChar::Script_MeeteiMayek, {QLocale::MeiteiMayekScript}},
    {QChar::Script_ImperialAramaic, {QLocale::ImperialAramaicScript}},
    {QChar::Script_OldSouthArabian, {QLocale::OldSouthArabianScript}},
    {QChar::Script_InscriptionalParthian, {QLocale::InscriptionalParthianScript}},
    {QChar::Script_InscriptionalPahlavi, {QLocale::InscriptionalPahlaviScript}},
    {QChar::Script_Kaithi, {QLocale::KaithiScript}},
    {QChar::Script_Batak, {QLocale::BatakScript}},
    {QChar::Script_Brahmi, {QLocale::BrahmiScript}},
    {QChar::Script_Mandaic, {QLocale::MandaeanScript}},
    {QChar::Script_Chakma, {QLocale::ChakmaScript}},
    {QChar::Script_MeroiticCursive, {QLocale::MeroiticCursiveScript, QLocale::MeroiticScript}},
    {QChar::Script_MeroiticHieroglyphs, {QLocale::MeroiticCursiveScript, QLocale::MeroiticScript}},
    {QChar::Script_Miao, {QLocale::PollardPhoneticScript}},
    {QChar::Script_Sharada, {QLocale::SharadaScript}},
    {QChar::Script_SoraSompeng, {QLocale::SoraSompengScript}},
    {QChar::Script_Takri, {QLocale::TakriScript}},
    {QChar::Script_CaucasianAlbanian, {QLocale::CaucasianAlbanianScript}},
    {QChar::Script_BassaVah, {QLocale::BassaVahScript}},
    {QChar::Script_Duployan, {QLocale::DuployanScript}},
    {QChar::Script_Elbasan, {QLocale::ElbasanScript}},
    {QChar::Script_Grantha, {QLocale::GranthaScript}},
    {QChar::Script_PahawhHmong, {QLocale::PahawhHmongScript}},
    {QChar::Script_Khojki, {QLocale::KhojkiScript}},
    {QChar::Script_LinearA, {QLocale::LinearAScript}},
    {QChar::Script_Mahajani, {QLocale::MahajaniScript}},
    {QChar::Script_Manichaean, {QLocale::ManichaeanScript}},
    {QChar::Script_MendeKikakui, {QLocale::MendeKikakuiScript}},
    {QChar::Script_Modi, {QLocale::ModiScript}},
    {QChar::Script_Mro, {QLocale::MroScript}},
    {QChar::Script_OldNorthArabian, {QLocale::OldNorthArabianScript}},
    {QChar::Script_Nabataean, {QLocale::NabataeanScript}},
    {QChar::Script_Palmyrene, {QLocale::PalmyreneScript}},
    {QChar::Script_PauCinHau, {QLocale::PauCinHauScript}},
    {QChar::Script_OldPermic, {QLocale::OldPermicScript}},
    {QChar::Script_PsalterPahlavi, {QLocale::PsalterPahlaviScript}},
    {QChar::Script_Siddham, {QLocale::SiddhamScript}},
    {QChar::Script_Khudawadi, {QLocale::KhudawadiScript}},
    {QChar::Script_Tirhuta, {QLocale::TirhutaScript}},
    {QChar::Script_WarangCiti, {QLocale::VarangKshitiScript}},
    {QChar::Script_Ahom, {QLocale::AhomScript}},
    {QChar::Script_AnatolianHieroglyphs, {QLocale::AnatolianHieroglyphsScript}},
    {QChar::Script_Hatran, {QLocale::HatranScript}},
    {QChar::Script_Multani, {QLocale::MultaniScript}},
    {QChar::Script_OldHungarian, {QLocale::OldHungarianScript}},
};

} // namespace

// Scans the whole table for @p script and collects the names Qt has for its locale scripts, in
// table order and then in Qt's order. A value without a row gives an empty list, not an error, so
// callers must expect that for scripts the table leaves out.
QStringList ScriptTable::localeNamesOf(int script)
{
    QStringList names;
    for (const ScriptLocales &entry : scriptTable) {
        if (entry.script != script)
            continue;
        for (QLocale::Script localeScript : entry.locales) {
            // Skipping the unused slot is essential: matchingLocales() treats AnyScript as a
            // wildcard, and with language and country open too it would return every locale Qt
            // knows.
            if (localeScript == QLocale::AnyScript)
                continue;
            // Language and country are left open, so the script alone selects the locales.
            const QList<QLocale> locales =
                QLocale::matchingLocales(QLocale::AnyLanguage, localeScript, QLocale::AnyCountry);
            // name() is language and country without the script, so a language Qt lists in two
            // scripts gives the same name under both: sr_RS comes up for Cyrillic and for Latin.
            // The name alone therefore does not tell which script it was found by.
            for (const QLocale &locale : locales)
                names.append(locale.name());
        }
    }
    return names;
}

// Counts the letters of each script and keeps the scripts with a large enough share of them. The
// result is in ascending QChar::Script order, not by frequency, so its first entry need not be the
// main script. It is empty for a text without letters, but also when the letters are spread too
// thinly: three non-Latin scripts with a third each have 33 percent and all drop out.
QVector<int> ScriptTable::scriptsOf(const QString &text)
{
    // Indexed directly by script value, hence one zeroed counter for each value below ScriptCount.
    std::array<int, QChar::ScriptCount> counts {};
    int total = 0;
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        // Digits, punctuation, spaces and combining marks say little about the language and would
        // dilute the shares, so they enter neither the counters nor the total. A mark that has a
        // script of its own is still left out by the isLetter() test.
        if (script == QChar::Script_Inherited || script == QChar::Script_Common || !c.isLetter())
            continue;
        ++counts[size_t(script)];
        ++total;
    }

    QVector<int> counted;
    for (int script = 0; script < QChar::ScriptCount; ++script) {
        if (counts[size_t(script)] > 0)
            counted.append(script);
    }
    // A single script has all the letters and would pass the test below anyway, and with none
    // there is nothing to weigh. Past this point at least two letters were counted, so total is
    // not zero.
    if (counted.size() <= 1)
        return counted;
    QVector<int> result;
    for (int script : qAsConst(counted)) {
        // The division rounds down: 399 letters of 1000 give 39 and fail the general limit, 400
        // give 40 and pass.
        const int share = counts[size_t(script)] * 100 / total;
        // Latin needs only 15 percent, the others 40. With 80 Cyrillic and 20 Latin letters both
        // are kept; with 80 Latin and 20 Cyrillic only Latin is. At most three scripts can pass,
        // as with 40 Greek, 40 Cyrillic and 20 Latin letters.
        if (share > 39 || (script == QChar::Script_Latin && share >= 15))
            result.append(script);
    }
    return result;
}

} // namespace Lexorn
