#include "languagetables_p.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "scripttable_p.h"

#include <QtCore/QGlobalStatic>
#include <QtCore/QLocale>

#include <algorithm>

namespace Lexorn {

namespace {

Q_GLOBAL_STATIC(LanguageTables, s_tables)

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

} // namespace

LanguageTables &LanguageTables::instance()
{
    return *s_tables;
}

bool LanguageTables::isBuilt() const
{
    return !m_languagesByScript.isEmpty();
}

void LanguageTables::build()
{
    const Loader *loader = Loader::openLoader();
    // Sorted, so that the tables and their messages are the same in every process.
    QStringList codes = loader ? loader->languages() : QStringList();
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    m_dictionaryCodes = QSet<QString>(codes.cbegin(), codes.cend());
    m_localeToDictionary.clear();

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
        if (script > ScriptTable::lastHandledScript)
            qCDebug(LEXORN_CORE_LOG) << "Unhandled script" << script;
        QStringList languages;
        for (const QString &name : ScriptTable::localeNamesOf(script)) {
            scriptLanguages.insert(name);
            if (dictionaryLocales.contains(name))
                languages.prepend(name);
        }
        if (!languages.isEmpty()) {
            scriptDictionaryLocales.unite(QSet<QString>(languages.cbegin(), languages.cend()));
            m_languagesByScript.insert(script, languages);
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
        if (!m_dictionaryCodes.contains(name)) {
            const auto mapped = m_localeToDictionary.constFind(name);
            if (mapped == m_localeToDictionary.cend() || isPlainer(code, mapped.value()))
                m_localeToDictionary.insert(name, code);
        }
        if (!scriptDictionaryLocales.contains(name))
            qCWarning(LEXORN_CORE_LOG) << "Unable to handle language from dictionary" << code << name;
    }
}

bool LanguageTables::isDictionary(const QString &code) const
{
    return m_dictionaryCodes.contains(code);
}

QStringList LanguageTables::languagesOf(int script) const
{
    return m_languagesByScript.value(script);
}

const QHash<int, QStringList> &LanguageTables::languagesByScript() const
{
    return m_languagesByScript;
}

QString LanguageTables::dictionaryOf(const QString &locale) const
{
    return m_localeToDictionary.value(locale, locale);
}

QString LanguageTables::languageOf(const QString &code)
{
    return factsOf(code).language;
}

bool LanguageTables::isLikelyTerritory(const QString &code)
{
    return factsOf(code).likelyTerritory;
}

QString LanguageTables::territoryOf(const QString &code)
{
    return factsOf(code).territory;
}

QString LanguageTables::wordListOf(const QString &code)
{
    factsOf(code);
    QString &list = m_codeFacts[code].wordList;
    if (list.isNull()) {
        const Loader *loader = Loader::openLoader();
        list = loader ? loader->wordListOf(code) : code;
    }
    return list;
}

QStringList LanguageTables::otherTerritories(const QString &code)
{
    const QString language = languageOf(code);
    auto found = m_territories.constFind(language);
    if (found == m_territories.cend()) {
        QMap<QString, QString> byTerritory;
        QStringList codes(m_dictionaryCodes.cbegin(), m_dictionaryCodes.cend());
        std::sort(codes.begin(), codes.end());
        for (const QString &candidate : qAsConst(codes)) {
            if (languageOf(candidate) != language)
                continue;
            const QString territory = territoryOf(candidate);
            const auto chosen = byTerritory.constFind(territory);
            if (chosen == byTerritory.cend() || candidate == territory
                || (chosen.value() != territory && isPlainer(candidate, chosen.value())))
                byTerritory.insert(territory, candidate);
        }
        // The language's likely territory first: it is the one to keep
        // among those that know as many words.
        QStringList territories = byTerritory.values();
        std::stable_partition(territories.begin(), territories.end(),
                              [&](const QString &territory) { return isLikelyTerritory(territory); });
        found = m_territories.insert(language, territories);
    }
    const QString own = territoryOf(code);
    QStringList lists {wordListOf(code)};
    QStringList others;
    for (const QString &other : found.value()) {
        const QString list = wordListOf(other);
        if (territoryOf(other) != own && !lists.contains(list)) {
            lists.append(list);
            others.append(other);
        }
    }
    return others;
}

const LanguageTables::CodeFacts &LanguageTables::factsOf(const QString &code)
{
    auto found = m_codeFacts.constFind(code);
    if (found == m_codeFacts.cend()) {
        const QLocale locale(code);
        const bool known = locale.language() != QLocale::C;
        const QString name = locale.name();
        found = m_codeFacts.insert(code, {known ? name.section(QLatin1Char('_'), 0, 0) : code, known ? name : code,
                                          QLocale(locale.language()).name() == name});
    }
    return found.value();
}

} // namespace Lexorn
