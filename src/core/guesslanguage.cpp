#include "guesslanguage.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "profiletable_p.h"
#include "spellerplugin.h"
#include "trigrammodels_p.h"
#include "trigramprofile_p.h"
#include "wordtokenizer.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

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

// Of several dictionary codes for one locale, the plain one: no variant
// ("fr" before "fr-40"), then the shorter, then code order.
bool isPlainer(const QString &code, const QString &other)
{
    const bool hasVariant = code.contains(QLatin1Char('-'));
    if (hasVariant != other.contains(QLatin1Char('-')))
        return !hasVariant;
    if (code.size() != other.size())
        return code.size() < other.size();
    return code < other;
}

struct CodeFacts {
    // The language part of the code's locale; a code of no known language
    // stands for itself.
    QString language;
    // The locale is its language's most likely one (en_US, es_ES, pt_BR).
    bool likelyTerritory;
};

struct ModelGroup {
    int model;
    QStringList names;
};

// A script's languages as the trigram walk takes them.
struct ScriptModels {
    // Those with a model, grouped by model: names that share one model take
    // one place in the walk together, in the order QLocale lists them.
    std::vector<ModelGroup> groups;
    // Those without a model, newest first.
    QStringList unmodelled;
};

// Shared by every GuessLanguage of the process, built once and kept to the end.
struct IdentificationTables {
    // The models of the languages that have a dictionary: no other is compared.
    ProfileTable trigramModels;
    // Whether the model file gave any language; until it does, it is read
    // again at each identification.
    bool modelsRead = false;
    // Whether reading it failed: it is then read again only once a library
    // carrying it has been loaded, and its absence is told once.
    bool modelsMissing = false;
    QSet<QString> dictionaryCodes;
    // The locale names of each script that have a dictionary, newest first.
    QHash<int, QStringList> languagesByScript;
    QMap<QString, QString> localeToDictionary;
    // What the vote needs to know of each dictionary code asked about so far.
    QHash<QString, CodeFacts> codeFacts;
    // Filled for each script when first asked after the models were read.
    QHash<int, ScriptModels> scriptModels;
};

Q_GLOBAL_STATIC(IdentificationTables, s_tables)

void buildScriptTables(IdentificationTables &tables)
{
    const Loader *loader = Loader::openLoader();
    // Sorted, so that the tables and their messages are the same in every process.
    QStringList codes = loader ? loader->languages() : QStringList();
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    tables.dictionaryCodes = QSet<QString>(codes.cbegin(), codes.cend());
    tables.localeToDictionary.clear();

    QSet<QString> dictionaryLocales;
    for (const QString &code : qAsConst(codes)) {
        const QString name = QLocale(code).name();
        if (name.isEmpty())
            qCWarning(LEXORN_CORE_LOG) << "Unable to parse name for dictionary" << code;
        else
            dictionaryLocales.insert(name);
    }

    QSet<QString> scriptLanguages;
    QSet<QString> scriptDictionaryLocales;
    for (int script = 0; script < QChar::ScriptCount; ++script) {
        if (script > lastHandledScript)
            qCDebug(LEXORN_CORE_LOG) << "Unhandled script" << script;
        QStringList languages;
        for (const QString &name : localeNamesOfScript(script)) {
            scriptLanguages.insert(name);
            if (dictionaryLocales.contains(name))
                languages.prepend(name);
        }
        if (!languages.isEmpty()) {
            scriptDictionaryLocales.unite(QSet<QString>(languages.cbegin(), languages.cend()));
            tables.languagesByScript.insert(script, languages);
        }
    }

    // Dictionary codes that are no locale name of any script, such as a bare
    // language code, are found through their locale name and mapped back;
    // a locale name that is itself a dictionary code keeps that dictionary.
    for (const QString &code : qAsConst(codes)) {
        if (scriptLanguages.contains(code))
            continue;
        const QString name = QLocale(code).name();
        if (name.isEmpty()) {
            qCWarning(LEXORN_CORE_LOG) << "Unable to parse language name" << code;
            continue;
        }
        if (!tables.dictionaryCodes.contains(name)) {
            const auto mapped = tables.localeToDictionary.constFind(name);
            if (mapped == tables.localeToDictionary.cend() || isPlainer(code, mapped.value()))
                tables.localeToDictionary.insert(name, code);
        }
        if (!scriptDictionaryLocales.contains(name))
            qCWarning(LEXORN_CORE_LOG) << "Unable to handle language from dictionary" << code << name;
    }
}

void loadTrigramModels(IdentificationTables &tables)
{
    if (tables.modelsMissing && !QFile::exists(TrigramModels::resourcePath()))
        return;
    TrigramModels::Table models;
    tables.modelsMissing = !TrigramModels::load(TrigramModels::resourcePath(), models);
    if (tables.modelsMissing)
        return;
    tables.modelsRead = !models.isEmpty();
    TrigramModels::Table compared;
    for (const QStringList &languages : qAsConst(tables.languagesByScript)) {
        for (const QString &language : languages) {
            const auto model = models.constFind(language);
            if (model != models.cend())
                compared.insert(language, model.value());
        }
    }
    tables.trigramModels = ProfileTable(compared);
    tables.scriptModels.clear();

    QStringList missing;
    for (const QStringList &languages : qAsConst(tables.languagesByScript)) {
        for (const QString &language : languages) {
            if (tables.trigramModels.modelOf(language) < 0)
                missing.append(language);
        }
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    if (!missing.isEmpty())
        qCDebug(LEXORN_CORE_LOG) << "Missing trigrams for languages:" << missing;
}

const ScriptModels &scriptModelsOf(int script)
{
    IdentificationTables &tables = *s_tables;
    auto found = tables.scriptModels.find(script);
    if (found != tables.scriptModels.end())
        return found.value();
    ScriptModels models;
    const QStringList languages = tables.languagesByScript.value(script);
    for (auto name = languages.crbegin(); name != languages.crend(); ++name) {
        const int model = tables.trigramModels.modelOf(*name);
        if (model < 0) {
            models.unmodelled.prepend(*name);
            continue;
        }
        const auto group = std::find_if(models.groups.begin(), models.groups.end(),
                                        [&](const ModelGroup &g) { return g.model == model; });
        if (group != models.groups.end())
            group->names.append(*name);
        else
            models.groups.push_back({model, {*name}});
    }
    return tables.scriptModels.insert(script, std::move(models)).value();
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

const CodeFacts &factsOf(const QString &code)
{
    QHash<QString, CodeFacts> &known = s_tables->codeFacts;
    auto found = known.constFind(code);
    if (found == known.cend()) {
        const QLocale locale(code);
        const QString language = locale.language() == QLocale::C ? code : locale.name().section(QLatin1Char('_'), 0, 0);
        found = known.insert(code, {language, QLocale(locale.language()).name() == locale.name()});
    }
    return found.value();
}

QString languageOfCode(const QString &code)
{
    return factsOf(code).language;
}

// A text without white space inside.
bool isSingleWord(const QString &text)
{
    const QString trimmed = text.trimmed();
    return std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); });
}

constexpr int notSuggested = std::numeric_limits<int>::max();
constexpr int notRanked = std::numeric_limits<int>::max();

// One candidate dictionary of the vote, and what ranks it among equal counts.
// What one dictionary already said of a text's words, per word as a vote
// entry keeps it.
struct Answers {
    QString code;
    std::vector<signed char> known;
};

struct VoteEntry {
    QString code;
    // Place among the suggestions, or notSuggested.
    int suggestionRank;
    bool likelyTerritory;
    // Place of its language among those the trigrams ranked, closest first,
    // or notRanked.
    int languageRank;
    QSharedPointer<SpellerPlugin> dictionary;
    // Per word of the text: 1 known, 0 unknown, -1 not asked yet.
    std::vector<signed char> known;
    int hits = 0;

    // Among equal counts the trigrams' evidence comes first: a language they
    // ranked beats one that is only suggested. Then the suggestions keep a
    // text in the language it was in.
    bool ranksBefore(const VoteEntry &other) const
    {
        if ((languageRank == notRanked) != (other.languageRank == notRanked))
            return languageRank != notRanked;
        if (suggestionRank != other.suggestionRank)
            return suggestionRank < other.suggestionRank;
        if (likelyTerritory != other.likelyTerritory)
            return likelyTerritory;
        if (languageRank != other.languageRank)
            return languageRank < other.languageRank;
        return code < other.code;
    }
    bool beats(const VoteEntry &other) const
    {
        return hits != other.hits ? hits > other.hits : ranksBefore(other);
    }
    bool ask(const QStringList &words, int index)
    {
        if (known[size_t(index)] < 0) {
            known[size_t(index)] = dictionary->isCorrect(words.at(index)) ? 1 : 0;
            hits += known[size_t(index)];
        }
        return known[size_t(index)] == 1;
    }
};

// The codes of one language among the candidates, best ranked first; only
// the first is loaded until the language wins the vote.
struct VoteLanguage {
    std::vector<VoteEntry> entries;

    VoteEntry *first()
    {
        return entries.empty() ? nullptr : &entries.front();
    }
};

// The spell-checkable words of a text, each once: a word repeated is one
// piece of evidence, and a line that names one command four times would
// otherwise vote four times for every language that happens to know it.
// What share of the text a dictionary knows is still counted in words as
// they occur.
struct TextWords {
    QStringList distinct;
    std::vector<int> occurrences;
    int total = 0;

    explicit TextWords(const QString &text)
    {
        // A sentence has a few distinct words, found faster by a look at
        // each than through a hash; a long text gets the hash.
        constexpr int scannedWords = 32;
        QHash<QStringView, int> places;
        WordTokenizer tokenizer(text);
        while (tokenizer.hasNext()) {
            const Token token = tokenizer.next();
            if (!tokenizer.isSpellcheckable())
                continue;
            ++total;
            int place = -1;
            if (distinct.size() <= scannedWords) {
                const auto found = std::find_if(distinct.cbegin(), distinct.cend(),
                                                [&](const QString &word) { return word == token.view; });
                place = found == distinct.cend() ? -1 : int(found - distinct.cbegin());
            } else {
                place = places.value(token.view, -1);
            }
            if (place >= 0) {
                ++occurrences[size_t(place)];
                continue;
            }
            distinct.append(token.view.toString());
            occurrences.push_back(1);
            // Past the scanned words, the hash holds every word kept.
            for (int index = places.size(); distinct.size() > scannedWords && index < distinct.size(); ++index)
                places.insert(distinct.at(index), index);
        }
    }
    // How many of the text's words, as they occur, a dictionary knows.
    int knownOccurrences(const std::vector<signed char> &known) const
    {
        int hits = 0;
        for (size_t index = 0; index < known.size(); ++index)
            hits += known[index] == 1 ? occurrences[index] : 0;
        return hits;
    }
};

} // namespace

class GuessLanguagePrivate
{
public:
    QStringList trigramGuesses(const QString &text, const QVector<int> &scripts, bool rankAll) const;
    QStringList scoreLanguages(const QString &text, const TrigramProfile &profile, int script,
                               bool rankAll, QHash<int, qint64> &distances) const;
    QString identifyWithDictionaries(const TextWords &textWords, const QStringList &candidates, int rankedCount,
                                     const QStringList &suggestions, const Answers &given) const;

    const int minTextLength = 5;
    int itemLimit = 1;
    double confidenceLimit = 0.0;
};

QStringList GuessLanguagePrivate::trigramGuesses(const QString &text, const QVector<int> &scripts, bool rankAll) const
{
    QStringList guesses;
    if (text.size() < minTextLength)
        return guesses;
    // One profile and one comparison per distinct model serve every script.
    const TrigramProfile profile(text);
    QHash<int, qint64> distances;
    for (int script : scripts)
        guesses += scoreLanguages(text, profile, script, rankAll, distances);
    return guesses;
}

QStringList GuessLanguagePrivate::scoreLanguages(const QString &text, const TrigramProfile &profile, int script,
                                                 bool rankAll, QHash<int, qint64> &distances) const
{
    const ProfileTable &models = s_tables->trigramModels;
    const std::vector<ModelGroup> &modelGroups = scriptModelsOf(script).groups;

    struct Group {
        const ModelGroup *group;
        qint64 distance;
    };
    std::vector<int> unscored;
    for (const ModelGroup &group : modelGroups) {
        if (!distances.contains(group.model))
            unscored.push_back(group.model);
    }
    const std::vector<qint64> computed = models.distances(profile, unscored);
    for (size_t i = 0; i < unscored.size(); ++i)
        distances.insert(unscored[i], computed[i]);
    std::vector<Group> groups;
    groups.reserve(modelGroups.size());
    for (const ModelGroup &group : modelGroups)
        groups.push_back({&group, distances.value(group.model)});
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group &a, const Group &b) { return a.distance < b.distance; });

    QStringList result;
    const bool scored =
        !groups.empty() && groups.front().distance < qint64(profile.size()) * TrigramModels::profileSize;
    if (!scored)
        qCDebug(LEXORN_CORE_LOG) << "No scores for" << text;
    // A word none of whose trigrams a model holds is still a word of one of them.
    if (rankAll) {
        for (const Group &group : groups)
            result += group.group->names;
        return result;
    }
    if (!scored)
        return result;

    // The best model, then the runners-up while the relative distance gaps
    // add up to less than the confidence limit.
    auto it = groups.cbegin();
    const Group *guess = &*it;
    qint64 previous = it->distance;
    int count = 0;
    double confidence = 0.0;
    for (++it; it != groups.cend() && count < itemLimit && confidence < confidenceLimit; ++it) {
        confidence += double(it->distance - previous) / double(it->distance);
        ++count;
        result += guess->group->names;
        guess = &*it;
        previous = it->distance;
    }
    if (count < itemLimit && confidence < confidenceLimit)
        result += guess->group->names;
    return result;
}

QString GuessLanguagePrivate::identifyWithDictionaries(const TextWords &textWords, const QStringList &candidates,
                                                       int rankedCount, const QStringList &suggestions,
                                                       const Answers &given) const
{
    // Backends are loaded once, so the codes they serve are those the tables
    // were built from.
    Loader *loader = Loader::openLoader();
    if (!loader)
        return QString();
    const QSet<QString> &served = s_tables->dictionaryCodes;

    // Candidates by language, languages in the order they were first named.
    QStringList languageOrder;
    std::vector<VoteLanguage> languages;
    std::vector<int> languageRanks;
    for (int place = 0; place < candidates.size(); ++place) {
        const QString &candidate = candidates.at(place);
        if (!served.contains(candidate)) {
            qCWarning(LEXORN_CORE_LOG) << "Dictionary asked for invalid speller" << candidate;
            continue;
        }
        const CodeFacts &facts = factsOf(candidate);
        int index = languageOrder.indexOf(facts.language);
        if (index < 0) {
            index = languageOrder.size();
            languageOrder.append(facts.language);
            languages.emplace_back();
            languageRanks.push_back(place < rankedCount ? index : notRanked);
        }
        const int rank = suggestions.indexOf(candidate);
        languages[size_t(index)].entries.push_back({candidate,
                                                    rank < 0 ? notSuggested : rank,
                                                    facts.likelyTerritory,
                                                    languageRanks[size_t(index)],
                                                    {},
                                                    {},
                                                    0});
    }
    for (VoteLanguage &language : languages) {
        std::sort(language.entries.begin(), language.entries.end(),
                  [](const VoteEntry &a, const VoteEntry &b) { return a.ranksBefore(b); });
    }

    const QStringList &words = textWords.distinct;
    // No dictionary can know a word of a text without words.
    if (words.isEmpty())
        return QString();
    // Dictionaries are loaded only when asked; one that cannot be made is
    // dropped, and the next of its language stands in.
    // Dictionaries are the Loader's cached ones, so answers given before
    // stand for the dictionary the vote gets.
    const auto load = [&](VoteEntry &entry) {
        entry.dictionary = loader->cachedSpeller(entry.code);
        if (entry.code == given.code && !given.known.empty()) {
            entry.known = given.known;
            entry.hits = int(std::count(entry.known.cbegin(), entry.known.cend(), 1));
        } else {
            entry.known.assign(size_t(words.size()), -1);
        }
        return !entry.dictionary.isNull();
    };
    const auto representative = [&](VoteLanguage &language) -> VoteEntry * {
        while (!language.entries.empty() && !language.entries.front().dictionary) {
            if (load(language.entries.front()))
                break;
            language.entries.erase(language.entries.begin());
        }
        return language.first();
    };

    // A suggested language (the previous item's, the default) that the
    // trigrams rank first goes on, without loading others, while its
    // dictionary knows most of the words: a language switch is told by the
    // words the suggestions do not know. (The first suggestion knowing every
    // word was answered before the trigrams.)
    const auto suggested = [&](int rank) -> VoteEntry * {
        for (VoteLanguage &language : languages) {
            if (!language.entries.empty() && language.entries.front().suggestionRank == rank) {
                VoteEntry *entry = representative(language);
                return entry && entry->suggestionRank == rank ? entry : nullptr;
            }
        }
        return nullptr;
    };
    for (int rank = 0; rank < suggestions.size(); ++rank) {
        VoteEntry *entry = suggested(rank);
        if (!entry || entry->languageRank != 0)
            continue;
        for (int index = 0; index < words.size(); ++index)
            entry->ask(words, index);
        if (2 * textWords.knownOccurrences(entry->known) >= textWords.total)
            return entry->code;
        break;
    }

    // The languages' votes, one language after another: the suggested ones
    // first, whose dictionaries are in use, then the others as the trigrams
    // ranked them. A language is asked, and its dictionary loaded, only while
    // it can still beat the leader, knowing at most every word; so the
    // winner is the one a vote of every dictionary would find.
    // Long words first: short ones are known in many languages, so a
    // runner-up falls behind sooner.
    std::vector<int> order(size_t(words.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return words.at(a).size() > words.at(b).size(); });
    std::vector<VoteLanguage *> turns;
    for (VoteLanguage &language : languages)
        turns.push_back(&language);
    // A language whose dictionaries all failed to load has no entries left.
    const auto suggestionRankOf = [](const VoteLanguage *language) {
        return language->entries.empty() ? notSuggested : language->entries.front().suggestionRank;
    };
    std::stable_sort(turns.begin(), turns.end(), [&](const VoteLanguage *a, const VoteLanguage *b) {
        return suggestionRankOf(a) < suggestionRankOf(b);
    });
    VoteEntry *winner = nullptr;
    const auto canBeatWinner = [&](const VoteEntry &entry, int reachable) {
        return !winner || reachable > winner->hits || (reachable == winner->hits && entry.ranksBefore(*winner));
    };
    for (VoteLanguage *language : turns) {
        if (language->entries.empty() || !canBeatWinner(language->entries.front(), words.size()))
            continue;
        VoteEntry *entry = representative(*language);
        if (!entry)
            continue;
        size_t asked = 0;
        while (asked < order.size() && canBeatWinner(*entry, entry->hits + int(order.size() - asked)))
            entry->ask(words, order[asked++]);
        if (asked == order.size() && canBeatWinner(*entry, entry->hits))
            winner = entry;
    }
    if (!winner || winner->hits == 0)
        return QString();

    // Within the winning language, another territory's dictionary can only
    // do better on a word the first one did not know. Regional spellings are
    // a few words of a text in the language; when the first dictionary does
    // not know most words (names, commands, another language), the other
    // territories are not loaded for them. Nor are they for an item of a
    // longer text (one with suggestions): it goes on in the territory the
    // text chose, or in its language's most likely one, and its names and
    // commands would load every territory of every language it uses.
    for (int index = 0; index < words.size(); ++index)
        winner->ask(words, index);
    std::vector<int> unknown;
    for (int index = 0; index < words.size(); ++index) {
        if (winner->known[size_t(index)] == 0)
            unknown.push_back(index);
    }
    if (unknown.empty() || 2 * textWords.knownOccurrences(winner->known) <= textWords.total
        || !suggestions.isEmpty())
        return winner->code;
    VoteLanguage &language = languages[size_t(languageOrder.indexOf(languageOfCode(winner->code)))];
    const VoteEntry *best = winner;
    for (auto entry = language.entries.begin() + 1; entry != language.entries.end(); ++entry) {
        if (!load(*entry))
            continue;
        bool knowsMore = false;
        for (int index : unknown)
            knowsMore = entry->ask(words, index) || knowsMore;
        if (!knowsMore)
            continue;
        for (int index = 0; index < words.size(); ++index)
            entry->ask(words, index);
        if (entry->beats(*best))
            best = &*entry;
    }
    return best->code;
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

    // Split into words only when a dictionary is asked: a text the trigrams
    // alone decide needs no words.
    std::optional<TextWords> textWords;
    if (!knownSuggestions.isEmpty())
        textWords.emplace(text);
    // The previous item's language goes on while its dictionary knows every
    // word: no other can know more, and the first suggestion wins among
    // equal counts, so neither the trigrams nor other dictionaries are asked.
    // Otherwise the vote starts from its answers.
    Answers firstAnswers;
    if (textWords && !textWords->distinct.isEmpty()) {
        Loader *loader = Loader::openLoader();
        const QSharedPointer<SpellerPlugin> dictionary =
            loader ? loader->cachedSpeller(knownSuggestions.first()) : QSharedPointer<SpellerPlugin>();
        if (dictionary) {
            const QStringList &words = textWords->distinct;
            firstAnswers = {knownSuggestions.first(), std::vector<signed char>(size_t(words.size()), -1)};
            int asked = 0;
            for (; asked < words.size(); ++asked) {
                const bool known = dictionary->isCorrect(words.at(asked));
                firstAnswers.known[size_t(asked)] = known ? 1 : 0;
                if (!known)
                    break;
            }
            if (asked == words.size())
                return knownSuggestions.first();
        }
    }

    if (!tables.modelsRead)
        loadTrigramModels(tables);

    const QVector<int> scripts = detectScripts(text);
    // The few trigrams of a single word on its own rank its script's
    // languages, but tell them apart too poorly to leave any out of the vote;
    // a word with context (a suggestion) is walked as any text.
    const bool alone = knownSuggestions.isEmpty() && d->itemLimit > 0 && d->confidenceLimit > 0.0;
    const bool singleWord = isSingleWord(text);
    QStringList candidates = d->trigramGuesses(text, scripts, alone && singleWord);
    const int guessed = candidates.size();
    // Languages without a model can only be told apart by their dictionaries.
    for (int script : scripts)
        candidates += scriptModelsOf(script).unmodelled;
    for (QString &candidate : candidates)
        candidate = tables.localeToDictionary.value(candidate, candidate);

    if (candidates.size() == 1)
        return candidates.first();
    // The previous item's language goes on while only its territories
    // remain. Ranked first by the trigrams, it still has to know some of the
    // words, which the vote asks it first.
    if (!knownSuggestions.isEmpty() && !candidates.isEmpty()) {
        const QString language = languageOfCode(knownSuggestions.first());
        const auto isOfLanguage = [&](const QString &candidate) { return languageOfCode(candidate) == language; };
        if (std::all_of(candidates.cbegin(), candidates.cend(), isOfLanguage))
            return knownSuggestions.first();
    }

    // Duplicates are dropped keeping the first, so the trigram guesses stay in front.
    QStringList ranked = candidates.mid(0, guessed);
    ranked.removeDuplicates();
    candidates += knownSuggestions;
    candidates.removeDuplicates();
    if (!textWords)
        textWords.emplace(text);
    QString byDictionaries =
        d->identifyWithDictionaries(*textWords, candidates, ranked.size(), knownSuggestions, firstAnswers);
    // A short text on its own that none of the closest languages knows: the
    // other languages of its scripts, closest first.
    if (byDictionaries.isEmpty() && alone && !singleWord) {
        QStringList others;
        for (const QString &language : d->trigramGuesses(text, scripts, true)) {
            const QString code = tables.localeToDictionary.value(language, language);
            if (!candidates.contains(code) && !others.contains(code))
                others.append(code);
        }
        if (!others.isEmpty())
            byDictionaries = d->identifyWithDictionaries(*textWords, others, others.size(), knownSuggestions, firstAnswers);
    }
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
