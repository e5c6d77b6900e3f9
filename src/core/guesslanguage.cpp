#include "guesslanguage.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "spellerplugin.h"
#include "trigrammodels_p.h"
#include "wordtokenizer.h"

#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QMultiHash>
#include <QtCore/QMultiMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <array>

namespace Lexorn {

namespace {

// Script values above this are newer than the scripts of the locale database.
constexpr int lastHandledScript = 131;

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

QStringList localeNamesOfScript(int script)
{
    QStringList names;
    for (const ScriptLocales &entry : scriptTable) {
        if (entry.script != script)
            continue;
        for (QLocale::Script localeScript : entry.locales) {
            if (localeScript == QLocale::AnyScript)
                continue;
            const QList<QLocale> locales =
                QLocale::matchingLocales(QLocale::AnyLanguage, localeScript, QLocale::AnyCountry);
            for (const QLocale &locale : locales)
                names.append(locale.name());
        }
    }
    return names;
}

// Shared by every GuessLanguage of the process, built once and kept to the end.
struct IdentificationTables {
    TrigramModels::Table trigramModels;
    QSet<QString> dictionaryCodes;
    // Values of one script come back newest first.
    QMultiHash<int, QString> languagesByScript;
    QMap<QString, QString> localeToDictionary;
};

Q_GLOBAL_STATIC(IdentificationTables, s_tables)

void buildScriptTables(IdentificationTables &tables)
{
    const Loader *loader = Loader::openLoader();
    const QStringList codes = loader ? loader->languages() : QStringList();
    tables.dictionaryCodes = QSet<QString>(codes.cbegin(), codes.cend());
    tables.localeToDictionary.clear();

    QSet<QString> dictionaryLocales;
    for (const QString &code : qAsConst(tables.dictionaryCodes)) {
        const QString name = QLocale(code).name();
        if (name.isEmpty())
            qCWarning(LEXORN_CORE_LOG) << "Unable to parse name for dictionary" << code;
        else
            dictionaryLocales.insert(name);
    }

    QSet<QString> scriptLanguages;
    for (int script = 0; script < QChar::ScriptCount; ++script) {
        if (script > lastHandledScript)
            qCDebug(LEXORN_CORE_LOG) << "Unhandled script" << script;
        const QStringList names = localeNamesOfScript(script);
        for (const QString &name : names) {
            scriptLanguages.insert(name);
            if (dictionaryLocales.contains(name))
                tables.languagesByScript.insert(script, name);
        }
    }

    // Dictionary codes that are no locale name of any script, such as a bare
    // language code, are found through their locale name and mapped back.
    QStringList unmatched;
    for (const QString &code : qAsConst(tables.dictionaryCodes)) {
        if (!scriptLanguages.contains(code))
            unmatched.append(code);
    }
    if (unmatched.isEmpty())
        return;
    const QList<QString> byScript = tables.languagesByScript.values();
    const QSet<QString> scriptDictionaryLocales(byScript.cbegin(), byScript.cend());
    for (const QString &code : qAsConst(unmatched)) {
        const QString name = QLocale(code).name();
        if (name.isEmpty()) {
            qCWarning(LEXORN_CORE_LOG) << "Unable to parse language name" << code;
            continue;
        }
        tables.localeToDictionary[name] = code;
        if (!scriptDictionaryLocales.contains(name))
            qCWarning(LEXORN_CORE_LOG) << "Unable to handle language from dictionary" << code << name;
    }
}

// The scripts of the letters of text: the only one, or those with a large
// enough share, Latin already from a smaller share.
QVector<int> detectScripts(const QString &text)
{
    std::array<int, QChar::ScriptCount> counts {};
    int total = 0;
    for (const QChar c : text) {
        const QChar::Script script = c.script();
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
    if (counted.size() <= 1)
        return counted;
    QVector<int> result;
    for (int script : qAsConst(counted)) {
        const int share = counts[size_t(script)] * 100 / total;
        if (share > 39 || (script == QChar::Script_Latin && share >= 15))
            result.append(script);
    }
    return result;
}

} // namespace

class GuessLanguagePrivate
{
public:
    QStringList trigramGuesses(const QString &text, const QVector<int> &scripts) const;
    QStringList scoreLanguages(const QString &text, const QStringList &languages) const;
    QString identifyWithDictionaries(const QString &text, const QStringList &candidates) const;

    const int minTextLength = 5;
    int itemLimit = 1;
    double confidenceLimit = 0.0;
};

QStringList GuessLanguagePrivate::trigramGuesses(const QString &text, const QVector<int> &scripts) const
{
    QStringList guesses;
    if (text.size() < minTextLength)
        return guesses;
    for (int script : scripts)
        guesses += scoreLanguages(text, s_tables->languagesByScript.values(script));
    return guesses;
}

QStringList GuessLanguagePrivate::scoreLanguages(const QString &text, const QStringList &languages) const
{
    const TrigramModels::Table &models = s_tables->trigramModels;
    const QStringList profile = TrigramModels::profile(text);

    // Among equal distances the language inserted later comes first.
    QMultiMap<qint64, QString> scores;
    for (const QString &language : languages) {
        const auto model = models.constFind(language);
        if (model != models.cend())
            scores.insert(TrigramModels::distance(profile, model.value()), language);
    }

    QStringList result;
    if (scores.isEmpty() || scores.firstKey() >= qint64(profile.size()) * TrigramModels::profileSize) {
        qCDebug(LEXORN_CORE_LOG) << "No scores for" << text;
        return result;
    }

    // The best language, then the runners-up while the relative distance
    // gaps add up to less than the confidence limit.
    auto it = scores.cbegin();
    QString guess = it.value();
    qint64 previous = it.key();
    int count = 0;
    double confidence = 0.0;
    for (++it; it != scores.cend() && count < itemLimit && confidence < confidenceLimit; ++it) {
        confidence += double(it.key() - previous) / double(it.key());
        ++count;
        result.append(guess);
        guess = it.value();
        previous = it.key();
    }
    if (count < itemLimit && confidence < confidenceLimit)
        result.append(guess);
    return result;
}

QString GuessLanguagePrivate::identifyWithDictionaries(const QString &text, const QStringList &candidates) const
{
    QVector<QSharedPointer<SpellerPlugin>> dictionaries;
    for (const QString &candidate : candidates) {
        Loader *loader = Loader::openLoader();
        if (loader && loader->languages().contains(candidate)) {
            const QSharedPointer<SpellerPlugin> dictionary = loader->cachedSpeller(candidate);
            if (dictionary)
                dictionaries.append(dictionary);
        } else {
            qCWarning(LEXORN_CORE_LOG) << "Dictionary asked for invalid speller" << candidate;
        }
    }
    if (dictionaries.isEmpty())
        return QString();

    QMap<QString, int> hits;
    WordTokenizer tokenizer(text);
    while (tokenizer.hasNext()) {
        const Token token = tokenizer.next();
        if (!tokenizer.isSpellcheckable())
            continue;
        const QString word = token.view.toString();
        for (const QSharedPointer<SpellerPlugin> &dictionary : qAsConst(dictionaries)) {
            if (dictionary->isCorrect(word))
                ++hits[dictionary->language()];
        }
    }

    // The map is sorted, so among equal counts the first language wins.
    QString best;
    int bestCount = 0;
    for (auto it = hits.cbegin(); it != hits.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

GuessLanguage::GuessLanguage()
    : d(new GuessLanguagePrivate)
{
    if (s_tables->languagesByScript.isEmpty())
        buildScriptTables(*s_tables);
}

GuessLanguage::~GuessLanguage() = default;

void GuessLanguage::setLimits(int itemLimit, double confidenceLimit)
{
    d->itemLimit = itemLimit;
    d->confidenceLimit = confidenceLimit;
}

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions) const
{
    if (text.isEmpty())
        return QString();
    IdentificationTables &tables = *s_tables;

    QStringList knownSuggestions;
    for (const QString &suggestion : suggestions) {
        if (tables.dictionaryCodes.contains(suggestion) && !knownSuggestions.contains(suggestion))
            knownSuggestions.append(suggestion);
    }

    if (tables.trigramModels.isEmpty() && TrigramModels::load(TrigramModels::resourcePath(), tables.trigramModels)) {
        QSet<QString> missing;
        for (const QString &language : qAsConst(tables.languagesByScript)) {
            if (!tables.trigramModels.contains(language))
                missing.insert(language);
        }
        if (!missing.isEmpty())
            qCDebug(LEXORN_CORE_LOG) << "Missing trigrams for languages:" << missing;
    }

    const QVector<int> scripts = detectScripts(text);
    QStringList candidates = d->trigramGuesses(text, scripts);
    // Languages without a model can only be told apart by their dictionaries.
    for (int script : scripts) {
        const QStringList languages = tables.languagesByScript.values(script);
        for (const QString &language : languages) {
            if (!tables.trigramModels.contains(language))
                candidates.append(language);
        }
    }
    for (QString &candidate : candidates)
        candidate = tables.localeToDictionary.value(candidate, candidate);

    if (candidates.size() == 1)
        return candidates.first();

    candidates += knownSuggestions;
    candidates.removeDuplicates();
    const QString byDictionaries = d->identifyWithDictionaries(text, candidates);
    if (!byDictionaries.isEmpty())
        return byDictionaries;

    qCDebug(LEXORN_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    if (knownSuggestions.isEmpty()) {
        qCDebug(LEXORN_CORE_LOG) << "Unable to find any suggestion for" << text;
        return QString();
    }
    return knownSuggestions.first();
}

} // namespace Lexorn
