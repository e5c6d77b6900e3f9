/*
 * Carries out the "personal" command, which prints personal word lists, removes words from them or
 * prints where they are kept. run() checks the arguments and hands over to list(), remove() or
 * path(). Each of these goes first to the PersonalStore shared by Hunspell and Nuspell and then,
 * when built with Aspell support, to Aspell's own lists, found through aspellCodes() and
 * aspellLists(). In list() and remove() the result of both steps is gathered in one exit status,
 * so trouble with one list does not keep the other backend from being tried.
 */
#include "personalcommand.h"

#include "personalstore.h"

#ifdef LEXORN_TOOL_HAVE_ASPELL
#include "aspellpersonallist.h"
#endif

#include <LexornCore/loader.h>

#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>

#include <memory>
#include <vector>

using Lexorn::PersonalStore;

// Handed to each PersonalStore made here. Debug messages are off unless logging rules turn them
// on.
Q_LOGGING_CATEGORY(LEXORN_TOOL_LOG, "tavik.lexorn.tool", QtInfoMsg)

namespace {

// The backends that keep their lists in PersonalStore::defaultFolder().
const QString sharedBackends = QStringLiteral("Hunspell, Nuspell");
// Not only printed: aspellCodes() looks for this very string among the loader's client names, so
// it must match them and stay untranslated.
const QString aspell = QStringLiteral("Aspell");

// Prints a heading with code, backends and file, then one word per line, indented by two spaces.
void printWords(const QString &code, const QString &backends, const QString &file, const QStringList &words)
{
    QTextStream &out = Command::out();
    out << code << " (" << backends << "): " << file << '\n';
    // An empty list gets a line of its own, so that it can be told from a heading whose words went
    // astray.
    if (words.isEmpty())
        out << "  " << PersonalCommand::tr("(no words)") << '\n';
    for (const QString &word : words)
        out << "  " << word << '\n';
}

#ifdef LEXORN_TOOL_HAVE_ASPELL
// Aspell's list for each of the given codes, one per file; warns about
// dictionaries Aspell cannot open.
std::vector<std::unique_ptr<AspellPersonalList>> aspellLists(const QStringList &codes)
{
    std::vector<std::unique_ptr<AspellPersonalList>> lists;
    // Different codes can lead to the same file. It is kept once, under the first code that names
    // it, so that its words are not printed or removed twice.
    QSet<QString> files;
    for (const QString &code : codes) {
        auto list = std::make_unique<AspellPersonalList>(code);
        if (!list->isValid()) {
            // Only a warning: the dictionary is left out and the exit status does not change.
            Command::err() << PersonalCommand::tr("lexorn: Aspell cannot open %1: %2").arg(code, list->errorString())
                           << '\n';
        } else if (!files.contains(list->path())) {
            // The path has to be noted before the move, which leaves the pointer null.
            files.insert(list->path());
            lists.push_back(std::move(list));
        }
    }
    return lists;
}
#endif

// The codes Aspell serves, or only @p code when Aspell serves it.
QStringList aspellCodes(const QString &code)
{
    const Lexorn::Loader *loader = Lexorn::Loader::openLoader();
    QStringList codes;
    // An empty code stands for every language of the loader. A code Aspell does not serve gives an
    // empty result, and the callers' loops over Aspell's lists then do nothing.
    for (const QString &candidate : code.isEmpty() ? loader->languages() : QStringList {code}) {
        if (loader->clientsForLanguage(candidate).contains(aspell))
            codes.append(candidate);
    }
    return codes;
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
    // The parser uses positional arguments only for the help text; run() has to check their number
    // and values itself.
    parser.addPositionalArgument(QStringLiteral("action"),
                                 tr("list: print the words of the lists. remove: take words out of them (exits "
                                    "with 1 when a word is in none). path: print where the lists are kept."),
                                 tr("list|remove|path"));
    parser.addPositionalArgument(QStringLiteral("words"), tr("Words to remove."), tr("[WORD...]"));
}

int PersonalCommand::run(const QCommandLineParser &parser)
{
    QStringList arguments = parser.positionalArguments();
    // What remains in arguments after this are the words. Without any argument the action is empty
    // and ends at the "unknown action" message.
    const QString action = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const QString code = parser.value(QStringLiteral("language"));
    if (action == QLatin1String("list") || action == QLatin1String("path")) {
        if (!arguments.isEmpty())
            return fail(tr("personal %1 takes no words").arg(action));
        // isSet() rather than the value is tested, so that even an empty --language is refused.
        if (action == QLatin1String("path"))
            return parser.isSet(QStringLiteral("language")) ? fail(tr("personal path takes no --language")) : path();
        return list(code);
    }
    if (action == QLatin1String("remove")) {
        if (arguments.isEmpty())
            return fail(tr("no words given; see lexorn personal --help"));
        // Both checks come before remove(), so that one unacceptable word stops the run while all
        // lists are still unchanged.
        if (!checkWords(arguments) || !checkHome())
            return Failure;
        return remove(code, arguments);
    }
    return fail(tr("unknown action \"%1\"; use list, remove or path").arg(action));
}

int PersonalCommand::list(const QString &code)
{
    const QString folder = PersonalStore::defaultFolder();
    const QStringList storedCodes = PersonalStore::codes(folder);
    // A code that has a stored list is accepted without asking checkLanguage(), so its words can
    // be shown whatever that check would say.
    if (!code.isEmpty() && !storedCodes.contains(code) && !checkLanguage(code))
        return Failure;
    int status = Success;
    for (const QString &listed : code.isEmpty() ? storedCodes : QStringList {code}) {
        PersonalStore store(folder, listed, LEXORN_TOOL_LOG);
        // A list that cannot be read sets the status, but the remaining ones are still printed.
        if (!store.reload())
            status = fail(tr("cannot read the list %1").arg(store.wordFile()));
        else
            printWords(listed, sharedBackends, store.wordFile(), store.wordList());
    }
#ifdef LEXORN_TOOL_HAVE_ASPELL
    // QFileInfo::exists() follows links and is false when the target is gone. The isSymLink() test
    // keeps such a link from being passed over as a list not yet written.
    for (const auto &list : aspellLists(aspellCodes(code))) {
        // Without a code, only the lists Aspell has written.
        if (code.isEmpty() && !QFileInfo::exists(list->path()) && !QFileInfo(list->path()).isSymLink())
            continue;
        // The heading shows the requested code as it was given, or the list's own language when
        // all are listed.
        QStringList words;
        if (!list->words(words))
            status = fail(tr("cannot read Aspell's list: %1").arg(list->errorString()));
        else
            printWords(code.isEmpty() ? list->language() : code, aspell, list->path(), words);
    }
#endif
    return status;
}

int PersonalCommand::remove(const QString &requested, const QStringList &words)
{
    QString code = requested;
    if (code.isEmpty()) {
        // Without a code, the dictionary chosen by a default-constructed Speller decides which
        // lists are changed.
        const Lexorn::Speller speller;
        if (!speller.isValid())
            return fail(
                tr("no dictionary is available for the default language \"%1\"").arg(speller.defaultLanguage()));
        code = speller.language();
    }
    const QString folder = PersonalStore::defaultFolder();
    if (!PersonalStore::codes(folder).contains(code) && !checkLanguage(code))
        return Failure;

    int status = Success;
    // Gathers words removed from either backend, so a word counts as missing only when none of
    // them had it. A word given twice is not reported as missing after its first removal.
    QSet<QString> found;
    PersonalStore store(folder, code, LEXORN_TOOL_LOG);
    for (const QString &word : words) {
        const PersonalStore::Removal removal = store.removeWord(word);
        if (removal == PersonalStore::Removal::Failed) {
            // Nothing more is said about words whose lists could not be
            // changed: they may well be in them.
            status = fail(tr("could not change the list %1").arg(store.wordFile()));
            // Gives up the shared list only. Aspell's lists are still tried below, and words
            // removed before the failure stay removed.
            break;
        }
        if (removal == PersonalStore::Removal::Removed) {
            found.insert(word);
            out() << tr("removed \"%1\" from %2 (%3)").arg(word, code, sharedBackends) << '\n';
        }
    }
#ifdef LEXORN_TOOL_HAVE_ASPELL
    // Gets all the words again, including those just removed from the shared list, since Aspell
    // may hold them as well.
    for (const auto &list : aspellLists(aspellCodes(code))) {
        QStringList removed;
        if (!list->remove(words, removed)) {
            status = fail(tr("could not change Aspell's list %1: %2").arg(list->path(), list->errorString()));
            continue;
        }
        for (const QString &word : qAsConst(removed)) {
            found.insert(word);
            out() << tr("removed \"%1\" from %2 (%3)").arg(word, list->language(), aspell) << '\n';
        }
    }
#endif
    // A failure takes precedence over Findings.
    if (status == Failure)
        return status;
    // With "foo" removed and "bar" in no list, only "bar" is reported here and the result is
    // Findings.
    for (const QString &word : words) {
        if (!found.contains(word)) {
            err() << tr("lexorn: \"%1\" is in no personal word list of %2").arg(word, code) << '\n';
            if (status == Success)
                status = Findings;
        }
    }
    return status;
}

int PersonalCommand::path()
{
    // One place per line, the path first and its backends after a tab.
    out() << PersonalStore::defaultFolder() << '\t' << sharedBackends << '\n';
#ifdef LEXORN_TOOL_HAVE_ASPELL
    // Unlike list(), this also prints paths of lists that do not exist yet.
    for (const auto &list : aspellLists(aspellCodes(QString())))
        out() << list->path() << '\t' << aspell << '\n';
#endif
    return Success;
}
