/*
 * Presents the shared backend and the personal word files through the client interfaces. Language
 * requests go to m_backend, whose dictionary list was fixed when the client was made. The personal
 * list methods bypass it and open a short-lived PersonalStore, so they work on the files and not
 * on the words an open dictionary holds. Such a dictionary notices a removal when its own store
 * next reads the word file.
 */
#include "hunspellformatclient.h"

#include "personalstore.h"

namespace Lexorn {

HunspellFormatClient::HunspellFormatClient(const QString &name, int reliability, const EngineCache::Load &load,
                                           LockedLineFile::Log log, QObject *parent)
    : Client(parent)
    , m_name(name)
    , m_reliability(reliability)
    , m_log(log)
    , m_backend(load, log)
{
}

int HunspellFormatClient::reliability() const
{
    return m_reliability;
}

SpellerPlugin *HunspellFormatClient::createSpeller(const QString &language)
{
    return m_backend.createSpeller(language);
}

QStringList HunspellFormatClient::languages() const
{
    return m_backend.languages();
}

QString HunspellFormatClient::wordListOf(const QString &language) const
{
    return m_backend.wordListOf(language);
}

QString HunspellFormatClient::name() const
{
    return m_name;
}

QStringList HunspellFormatClient::storedPersonalLists() const
{
    return PersonalStore::codes(PersonalStore::defaultFolder());
}

// Any code has a list here, also one no dictionary serves yet, so that words
// stay removable after their dictionary is gone.
QString HunspellFormatClient::personalListOf(const QString &language, QString &) const
{
    return language;
}

QString HunspellFormatClient::personalListFile(const QString &list) const
{
    return PersonalStore(PersonalStore::defaultFolder(), list, m_log).wordFile();
}

bool HunspellFormatClient::personalWords(const QString &list, QStringList &words, QString &) const
{
    PersonalStore store(PersonalStore::defaultFolder(), list, m_log);
    // The constructor has read the files already but cannot report a failure, hence the second
    // read. It covers the replacements too, so a failure there also makes this call fail.
    if (!store.reload())
        return false;
    words = store.wordList();
    return true;
}

bool HunspellFormatClient::removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                                               QString &)
{
    removed.clear();
    PersonalStore store(PersonalStore::defaultFolder(), list, m_log);
    for (const QString &word : words) {
        // Each word is an update of its own. If the third of three words fails, the first two stay
        // removed and are listed in the output, so the caller can tell how far it got. An absent
        // word is passed over without an error.
        const PersonalStore::Removal removal = store.removeWord(word);
        if (removal == PersonalStore::Removal::Failed)
            return false;
        if (removal == PersonalStore::Removal::Removed)
            removed.append(word);
    }
    return true;
}

QStringList HunspellFormatClient::personalListLocations() const
{
    return {PersonalStore::defaultFolder()};
}

} // namespace Lexorn
