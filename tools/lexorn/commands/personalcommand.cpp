/*
 * Prints, edits and locates the personal word lists that the backends keep. The actions collect
 * lists or locations from the backends and merge those with the same file into one SharedList;
 * list() and remove() then work through the first backend of each. A word in a file shared by two
 * backends is thus printed or removed once, under both names. A failure on one list is kept in the
 * status while the remaining lists are still worked through.
 */
#include "personalcommand.h"

#include <LexornCore/client.h>
#include <LexornCore/loader.h>
#include <LexornCore/personalwordlists.h>

#include <QtCore/QSet>

#include <vector>

using Lexorn::PersonalWordLists;

namespace {

// A backend's name with its word list interface. The pointer belongs to the loader's client, and
// nothing here deletes it.
struct Backend {
    QString name;
    PersonalWordLists *lists;
};

// One list file and the backends that keep it, named as its first backend
// names it.
struct SharedList {
    QString name;
    QString file;
    // Holds at least one backend: addList() creates a list together with its first one and later
    // only appends, which is why front() can be used without a test.
    std::vector<Backend> backends;

    QString backendNames() const
    {
        QStringList names;
        for (const Backend &backend : backends)
            names.append(backend.name);
        return names.join(QStringLiteral(", "));
    }
};

std::vector<Backend> backends()
{
    std::vector<Backend> offering;
    // The callers use the cast pointers directly, so this relies on personalWordListClients() to
    // return only clients that implement the interface.
    for (Lexorn::Client *client : Lexorn::Loader::openLoader()->personalWordListClients())
        offering.push_back({client->name(), qobject_cast<PersonalWordLists *>(client)});
    return offering;
}

// Lists are the same when their file paths are equal as text. The name given by the first backend
// stays, and a later backend's name for that file is dropped.
void addList(std::vector<SharedList> &lists, const Backend &backend, const QString &name, const QString &file)
{
    for (SharedList &list : lists) {
        if (list.file == file) {
            list.backends.push_back(backend);
            return;
        }
    }
    lists.push_back({name, file, {backend}});
}

// Every stored list, in the backends' order.
std::vector<SharedList> storedLists()
{
    std::vector<SharedList> lists;
    for (const Backend &backend : backends()) {
        for (const QString &name : backend.lists->storedPersonalLists())
            addList(lists, backend, name, backend.lists->personalListFile(name));
    }
    return lists;
}

// The lists taking the personal words of dictionary @p code; warns about
// backends that serve it but cannot open its list.
std::vector<SharedList> listsOf(const QString &code)
{
    std::vector<SharedList> lists;
    for (const Backend &backend : backends()) {
        QString error;
        // An empty name with an empty error means that the backend has nothing for this
        // dictionary, and it is passed over without a word; an empty name with a message leads to
        // the warning.
        const QString name = backend.lists->personalListOf(code, error);
        if (!name.isEmpty())
            addList(lists, backend, name, backend.lists->personalListFile(name));
        else if (!error.isEmpty())
            Command::warn(PersonalCommand::tr("lexorn: %1 cannot open %2: %3").arg(backend.name, code, error));
    }
    return lists;
}

// The comparison is exact, so "EN_us" does not find a stored "en_US" here and is left to the
// dictionary lookup in listCode().
bool isStoredList(const QString &code)
{
    for (const Backend &backend : backends()) {
        if (backend.lists->storedPersonalLists().contains(code))
            return true;
    }
    return false;
}

// Adds the colon and the reason only when the backend gave one, so that no message ends in a bare
// colon.
QString failure(const QString &message, const QString &error)
{
    return error.isEmpty() ? message : PersonalCommand::tr("%1: %2").arg(message, error);
}

void printWords(const QString &code, const SharedList &list, const QStringList &words)
{
    QTextStream &out = Command::out();
    out << Command::shown(code) << " (" << Command::shown(list.backendNames()) << "): " << Command::shown(list.file)
        << '\n';
    if (words.isEmpty())
        out << "  " << PersonalCommand::tr("(no words)") << '\n';
    for (const QString &word : words)
        out << "  " << Command::shown(word) << '\n';
}

} // namespace

QString PersonalCommand::name() const
{
    return QStringLiteral("personal");
}

QString PersonalCommand::summary() const
{
    return tr("Shows the personal word lists, removes words from them, or tells where they are kept.");
}

void PersonalCommand::setUpParser(QCommandLineParser &parser)
{
    parser.addOption({{QStringLiteral("l"), QStringLiteral("language")},
                      tr("Dictionary whose lists to show or change (default: every list for list, the stored "
                         "default language for remove)."),
                      tr("CODE")});
    parser.addPositionalArgument(QStringLiteral("action"),
                                 tr("list: print the words of the lists. remove: take words out of them (exits "
                                    "with 1 when a word is in none). path: print where the lists are kept."),
                                 tr("list|remove|path"));
    parser.addPositionalArgument(QStringLiteral("words"), tr("Words to remove."), tr("[WORD...]"));
}

int PersonalCommand::run(const QCommandLineParser &parser)
{
    QStringList arguments = parser.positionalArguments();
    // Stays empty when no action is given, which matches none of the cases below and ends in the
    // unknown action error.
    const QString action = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const QString code = parser.value(QStringLiteral("language"));
    if (action == QLatin1String("list") || action == QLatin1String("path")) {
        if (!arguments.isEmpty())
            return fail(tr("personal %1 takes no words").arg(action));
        // Asks isSet() instead of looking at the code, so that an option given with an empty value
        // is refused too.
        if (action == QLatin1String("path"))
            return parser.isSet(QStringLiteral("language")) ? fail(tr("personal path takes no --language")) : path();
        return list(code);
    }
    if (action == QLatin1String("remove")) {
        if (arguments.isEmpty())
            return fail(tr("no words given; see lexorn personal --help"));
        // All the words are checked before the first list is opened for change, so one refused
        // word leaves every list as it was.
        if (!checkWords(arguments) || !checkHome())
            return Failure;
        return remove(code, arguments);
    }
    return fail(tr("unknown action \"%1\"; use list, remove or path").arg(action));
}

int PersonalCommand::list(const QString &requested)
{
    QString code;
    if (!requested.isEmpty()) {
        const std::optional<QString> resolved = listCode(requested);
        if (!resolved)
            return Failure;
        code = *resolved;
    }
    int status = Success;
    // Without a code, each stored list is shown under its own name; with one, the lists that take
    // that dictionary's words are shown under the code.
    for (const SharedList &list : code.isEmpty() ? storedLists() : listsOf(code)) {
        QStringList words;
        QString error;
        if (!list.backends.front().lists->personalWords(list.name, words, error))
            status = fail(failure(tr("cannot read the list %1").arg(list.file), error));
        else
            printWords(code.isEmpty() ? list.name : code, list, words);
    }
    return status;
}

int PersonalCommand::remove(const QString &requested, const QStringList &words)
{
    QString code = requested;
    // Without a requested code, a default speller chooses the dictionary, and its code then goes
    // through listCode() just as a typed one does.
    if (code.isEmpty()) {
        const Lexorn::Speller speller;
        if (!speller.isValid())
            return fail(
                tr("no dictionary is available for the default language \"%1\"").arg(speller.defaultLanguage()));
        code = speller.language();
    }
    const std::optional<QString> resolved = listCode(code);
    if (!resolved)
        return Failure;
    code = *resolved;

    int status = Success;
    QSet<QString> found;
    for (const SharedList &list : listsOf(code)) {
        QStringList removed;
        QString error;
        // The words in removed are reported whatever the call returns, so a change that fails
        // after taking some words out still shows them.
        const bool changed = list.backends.front().lists->removePersonalWords(list.name, words, removed, error);
        for (const QString &word : qAsConst(removed)) {
            found.insert(word);
            out() << shown(tr("removed \"%1\" from %2 (%3)").arg(word, list.name, list.backendNames())) << '\n';
        }
        // Nothing more is said about words whose lists could not be changed:
        // they may well be in them.
        if (!changed)
            status = fail(failure(tr("could not change the list %1").arg(list.file), error));
    }
    if (status == Failure)
        return status;
    for (const QString &word : words) {
        // A word is found once any list gave it up: with two lists, one that was only in the
        // second is not reported. The first missing word turns Success into Findings, which later
        // ones leave as it is.
        if (!found.contains(word)) {
            warn(tr("lexorn: \"%1\" is in no personal word list of %2").arg(word, code));
            if (status == Success)
                status = Findings;
        }
    }
    return status;
}

std::optional<QString> PersonalCommand::listCode(const QString &typed)
{
    if (isStoredList(typed))
        return typed;
    return resolveLanguage(typed);
}

int PersonalCommand::path()
{
    // Locations are merged as if they were lists without a name, only to group the backends: two
    // backends that give the same location share one line.
    std::vector<SharedList> locations;
    for (const Backend &backend : backends()) {
        for (const QString &location : backend.lists->personalListLocations())
            addList(locations, backend, QString(), location);
    }
    for (const SharedList &location : locations)
        out() << shown(location.file) << '\t' << shown(location.backendNames()) << '\n';
    return Success;
}
