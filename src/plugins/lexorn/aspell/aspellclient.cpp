/*
 * Serves the installed Aspell dictionaries as spellers and manages the personal word lists behind
 * them. Dictionary codes are collected once, at construction, and the other methods check or walk
 * that list. Callers name a personal list by language, so the list methods open dictionaries and
 * ask each for its language until they have what they need. What they open, speller included, is
 * released before the public call returns, so no list content is kept between calls.
 */
#include "aspellclient.h"

#include "aspelldictionary.h"
#include "aspelldictionarylist.h"
#include "aspellpersonallists.h"
#include "lexornaspell_debug_p.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace Lexorn {

// The set of dictionaries is fixed here: one installed later is not served until a new client is
// made.
AspellClient::AspellClient(QObject *parent)
    : Client(parent)
    , m_languages(AspellDictionaryList::installed())
{
}

AspellClient::~AspellClient() = default;

// Measured with bench/backends (see the README): by far the fastest, and
// the best first suggestion in English, but on average over English, German
// and French its suggestions trail those on Hunspell-format dictionaries
// (clearly so in German), which are also the newer word lists in Debian. So
// it comes after the Hunspell and Nuspell backends.
int AspellClient::reliability() const
{
    return 20;
}

SpellerPlugin *AspellClient::createSpeller(const QString &language)
{
    // An add-on word list is no dictionary of its own.
    if (!m_languages.contains(language))
        return nullptr;
    // Can still be null: a listed dictionary may fail to open.
    return AspellDictionary::open(language);
}

QStringList AspellClient::languages() const
{
    return m_languages;
}

QString AspellClient::name() const
{
    return QStringLiteral("Aspell");
}

QStringList AspellClient::storedPersonalLists() const
{
    QStringList stored;
    for (const QString &code : m_languages) {
        QString error;
        const std::unique_ptr<AspellPersonalLists> lists = AspellPersonalLists::open(code, LEXORN_ASPELL_LOG, error);
        // Several dictionaries can share a list: with "en_GB" and "en_US" both of language "en",
        // the second is skipped here.
        if (!lists || stored.contains(lists->language()))
            continue;
        const QString path = lists->words().path();
        // exists() follows links and is false for one whose target is missing; the second test
        // still counts such a link as a stored list.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            stored.append(lists->language());
    }
    return stored;
}

QString AspellClient::personalListOf(const QString &language, QString &errorString) const
{
    // An unserved code gives an empty name and leaves errorString as it was.
    if (!m_languages.contains(language))
        return QString();
    const std::unique_ptr<AspellPersonalLists> lists =
        AspellPersonalLists::open(language, LEXORN_ASPELL_LOG, errorString);
    return lists ? lists->language() : QString();
}

std::unique_ptr<AspellPersonalLists> AspellClient::openList(const QString &list, QString &errorString) const
{
    // Tries the codes in order. For the list "en" with "de_DE", "en_GB" and "en_US", it opens and
    // drops "de_DE", then returns "en_GB". Success is told by the pointer, not by errorString,
    // which may hold the message of a dictionary that failed earlier.
    for (const QString &code : m_languages) {
        std::unique_ptr<AspellPersonalLists> lists = AspellPersonalLists::open(code, LEXORN_ASPELL_LOG, errorString);
        if (lists && lists->language() == list)
            return lists;
    }
    if (errorString.isEmpty())
        errorString = tr("no dictionary of the language \"%1\"").arg(list);
    return nullptr;
}

QString AspellClient::personalListFile(const QString &list) const
{
    QString error;
    const std::unique_ptr<AspellPersonalLists> lists = openList(list, error);
    return lists ? lists->words().path() : QString();
}

bool AspellClient::personalWords(const QString &list, QStringList &words, QString &errorString) const
{
    const std::unique_ptr<AspellPersonalLists> lists = openList(list, errorString);
    if (!lists)
        return false;
    if (!lists->words().read(words)) {
        errorString = lists->words().errorString();
        return false;
    }
    // Case-blind, and words differing in case only in a fixed order.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        // "bear", "apple", "Apple" become "Apple", "apple", "bear": the first two tie when case is
        // ignored, and then "A" sorts before "a".
        const int blind = a.compare(b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
    return true;
}

bool AspellClient::removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                                       QString &errorString)
{
    removed.clear();
    const std::unique_ptr<AspellPersonalLists> lists = openList(list, errorString);
    if (!lists)
        return false;
    QStringList kept;
    const bool updated = lists->words().update(
        [&words, &removed](QStringList &current) {
            removed.clear();
            for (const QString &word : words) {
                // Matching is case-sensitive and drops duplicate entries too. A word given twice
                // is reported once, since the second pass finds nothing left to remove.
                if (current.removeAll(word) > 0)
                    removed.append(word);
            }
            return !removed.isEmpty();
        },
        kept);
    if (!updated) {
        // The edit may have filled this before the write failed; nothing must be reported as
        // removed then.
        removed.clear();
        errorString = lists->words().errorString();
    }
    return updated;
}

QStringList AspellClient::personalListLocations() const
{
    QStringList locations;
    for (const QString &code : m_languages) {
        QString error;
        const std::unique_ptr<AspellPersonalLists> lists = AspellPersonalLists::open(code, LEXORN_ASPELL_LOG, error);
        // Unlike storedPersonalLists(), this does not ask whether the file exists.
        if (lists && !locations.contains(lists->words().path()))
            locations.append(lists->words().path());
    }
    return locations;
}

} // namespace Lexorn
