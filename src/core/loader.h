#ifndef LEXORN_LOADER_H
#define LEXORN_LOADER_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Lexorn {

class AnswerBook;
class Client;
class LoaderPrivate;
class SettingsImpl;
class SpellerPlugin;

/**
 * The process-wide hub: owns the stored settings, loads the backend
 * plug-ins once, and creates and caches one dictionary per language.
 */
class LEXORNCORE_EXPORT Loader : public QObject
{
    Q_OBJECT
public:
    /// The instance, created on first use; null once destroyed at exit.
    static Loader *openLoader();

    Loader();
    ~Loader() override;

    SettingsImpl *settings() const;

    /// Names of the registered backends, in the order they were loaded.
    QStringList clients() const;
    /// Every code some backend serves, sorted.
    QStringList languages() const;
    /// Names of the backends serving @p language, the preferred one first.
    QStringList clientsForLanguage(const QString &language) const;
    /// The backends whose root object also offers PersonalWordLists, in
    /// the order they were loaded.
    QVector<Client *> personalWordListClients() const;
    /// A name for the word list the dictionary of @p language would check
    /// words with, the same for codes that share one: the serving backend's
    /// name for it when the backend offers SharedWordLists, else the code.
    QString wordListOf(const QString &language) const;
    /// Display names of languages(), in the same order.
    QStringList languageNames() const;
    QString languageNameForCode(const QString &langCode) const;

    /// A new dictionary; the caller owns it. Empty arguments mean the
    /// stored default language and backend. Where the chosen backend cannot
    /// make it, the others serving the language are tried in order, unless
    /// @p client names the backend; null, after loadingDictionaryFailed(),
    /// when none can.
    SpellerPlugin *createSpeller(const QString &language = QString(), const QString &client = QString()) const;
    /// The shared dictionary for @p language, made on first request. The
    /// cache holds at most heldInUse dictionaries, the least recently asked
    /// for going first, and none not asked for in a while; one that a
    /// Speller still holds is shared again, so memory is bounded by those
    /// plus the ones Speller objects hold.
    QSharedPointer<SpellerPlugin> cachedSpeller(const QString &language);
    void clearSpellerCache();

    /**
     * Looks every @p msec milliseconds (0, the default, stops) whether
     * another process changed the stored settings or a personal word list
     * of a backend that offers PersonalWordLists. On a change the settings
     * are read again, unless this process holds unsaved changes, the
     * dictionary cache is emptied, so that the dictionaries made next read
     * the lists again, and storageChanged() is emitted. What this process
     * writes through Speller and SettingsImpl is not reported. Runs in the
     * Loader's thread.
     */
    void setStorageWatchInterval(int msec);
    int storageWatchInterval() const;

    /// How many dictionaries in use the cache holds at most, and how many
    /// that only language identification asked for and that lost its votes.
    static constexpr int heldInUse = 12;
    static constexpr int heldForVotes = 2;

Q_SIGNALS:
    void configurationChanged();
    /// Another process changed the settings or a personal word list; a
    /// Speller made or switched to a language from now on sees the change.
    void storageChanged();
    /// @p word was added to the session or to the personal list of the
    /// dictionaries serving @p language, through any Speller of this
    /// process: words judged before may be correct now.
    void wordAccepted(const QString &language, const QString &word);
    void loadingDictionaryFailed(const QString &language) const;

protected:
    friend class SettingsImpl;
    friend class SettingsImplPrivate;
    void changed();
    /// The code a stored default language is checked in: @p stored itself,
    /// or the fallback dictionary where none serves it ("C" checks in
    /// "en_US").
    QString defaultLanguageInUse(const QString &stored) const;

private:
    friend class AnswerBook;
    friend class Speller;
    /// A dictionary for language identification's vote: the cache holds
    /// fewer of those than of others, unless keepSpeller() is called.
    QSharedPointer<SpellerPlugin> voteSpeller(const QString &language);
    /// Marks the dictionary of @p language, if held, as one that gave an answer.
    void keepSpeller(const QString &language);
    /// Releases the dictionary of @p language at once if only votes asked for it.
    void releaseVoteSpeller(const QString &language);
    QSharedPointer<SpellerPlugin> takeSpeller(const QString &language, bool forVote);
    void releaseIdleSpellers();
    void storageWatchChanged(bool settings);
    /// Adds @p word to the session of @p dictionary, one the cache made,
    /// and of every other dictionary serving its code, now and later.
    bool addToSession(SpellerPlugin *dictionary, const QString &word);
    /// Adds @p word to the personal list through @p dictionary; the other
    /// dictionaries alive for its code know it at once.
    bool addToPersonal(SpellerPlugin *dictionary, const QString &word);
    void loadPlugins();
    void loadPlugin(const QString &pluginPath);

    const QScopedPointer<LoaderPrivate> d;
};

} // namespace Lexorn

#endif
