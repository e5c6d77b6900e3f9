#ifndef LEXORN_LANGUAGETABLES_P_H
#define LEXORN_LANGUAGETABLES_P_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStringList>

namespace Lexorn {

/**
 * What identification knows of the installed dictionaries, shared by every
 * identification of the process: the codes served, the languages of each
 * script that have a dictionary, and for each code its language and
 * territory. Built once from the Loader's codes; backends are loaded once,
 * so those stay the same.
 */
class LanguageTables
{
public:
    static LanguageTables &instance();

    /// Whether a build found a dictionary language of some script; until one
    /// does, each new GuessLanguage builds the tables again.
    bool isBuilt() const;
    void build();

    bool isDictionary(const QString &code) const;
    /// The locale names of @p script's languages that have a dictionary,
    /// newest first.
    QStringList languagesOf(int script) const;
    /// The locale names of every script, by script.
    const QHash<int, QStringList> &languagesByScript() const;
    /// The dictionary code that stands for the locale name @p locale.
    QString dictionaryOf(const QString &locale) const;

    /// The language part of @p code's locale; a code of no known language
    /// stands for itself.
    QString languageOf(const QString &code);
    /// Whether @p code's locale is its language's most likely one (en_US,
    /// es_ES, pt_BR).
    bool isLikelyTerritory(const QString &code);
    /// @p code's locale name: the territory its word list is written for.
    /// Variants of one locale ("en_GB-ize", "fr-40") share their locale's.
    QString territoryOf(const QString &code);
    /// The word list @p code's dictionary checks with (Loader::wordListOf()).
    QString wordListOf(const QString &code);
    /// One code for each territory of @p code's language other than its
    /// own, the language's likely territory first, then in code order: the
    /// code that is the locale name itself, else the plainest of the
    /// territory's codes. A territory whose dictionary shares the word list
    /// of @p code or of an earlier one is left out.
    QStringList otherTerritories(const QString &code);

private:
    struct CodeFacts {
        QString language;
        QString territory;
        bool likelyTerritory;
        // Null until asked.
        QString wordList;
    };
    const CodeFacts &factsOf(const QString &code);

    QSet<QString> m_dictionaryCodes;
    QHash<int, QStringList> m_languagesByScript;
    QMap<QString, QString> m_localeToDictionary;
    QHash<QString, CodeFacts> m_codeFacts;
    // Language to the codes standing for its territories, filled on first request.
    QHash<QString, QStringList> m_territories;
};

} // namespace Lexorn

#endif
