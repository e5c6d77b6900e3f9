/*
 * Runs the built lexorn tool as a separate process and checks what its "personal" command does
 * with word lists: naming their folders, showing them and taking words out. A test passes its
 * arguments through expect(), which runs the tool and records a failure on a wrong exit code, and
 * then compares the captured output or the list file on disk with literal text. The tests keep no
 * members in common; they share the process environment, which the tool inherits, and the folders
 * it names. init() clears those folders before each test and each data row, so a test has to add
 * the words and settings it needs itself.
 */
#include <lexorntest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>

namespace {

struct Run {
    // Stays -1 unless the tool ended normally within the time limit, so a crash or a timeout can
    // never match the 0, 1 or 2 a test expects.
    int exitCode = -1;
    QString out;
    QString err;
};

// The tool with @p arguments; its environment is this test's, so it works in
// the isolated home and sees the fixtures through DICPATH.
Run lexorn(const QStringList &arguments)
{
    QProcess process;
    // Program and arguments are passed apart, with no shell between them, so words reach the tool
    // exactly as written.
    process.start(QStringLiteral(LEXORN_TOOL), arguments);
    Run run;
    // A tool that cannot start, one that runs longer than two minutes and one that crashes all end
    // here, with the untouched Run.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Reads the variable at each call. An unset one gives an empty string, which initTestCase() turns
// into a failure before a path built on it is used.
QString dataHome()
{
    return QFile::decodeName(qgetenv("XDG_DATA_HOME"));
}

// For "lx_UTF8" this is lexorn/personal/lx_UTF8.dic under the data home. One file serves both
// Hunspell and Nuspell, which is why the expected headings name the two together.
QString sharedList(const QString &code)
{
    return dataHome() + QStringLiteral("/lexorn/personal/") + code + QStringLiteral(".dic");
}

// numbered("alt", 3) gives alt0, alt1 and alt2. The words of one call are all different, so counts
// of words and of output lines can be compared directly.
QStringList numbered(const QString &prefix, int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(prefix + QString::number(i));
    return words;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot whose name ends in
// _data fills the table for the test of the same name.
class tst_LexornPersonal : public QObject
{
    Q_OBJECT

private:
    // The output of a run, which fails the test unless it ends with
    // @p expectedExit.
    static Run expect(const QStringList &arguments, int expectedExit);
    static bool aspellServes(const QString &code);

private Q_SLOTS:
    void initTestCase();
    void init();

    void pathNamesTheFolders();
    void listShowsEveryListOrOne();
    void removeTakesWordsOut();
    void removeWithoutLanguageUsesTheDefault();
    void removingWhileAnotherProcessAddsLosesNothing();
    void aspellListIsRewrittenWithoutTheWords();
    void badUsageFails_data();
    void badUsageFails();
    void listThatIsNoFileFailsByName_data();
    void listThatIsNoFileFailsByName();
};

Run tst_LexornPersonal::expect(const QStringList &arguments, int expectedExit)
{
    const Run run = lexorn(arguments);
    if (run.exitCode != expectedExit) {
        // The last arg() call fills %4 and %5 in one pass, so a percent sign followed by a digit
        // in the tool's standard output is not taken for a marker.
        const QString message = QStringLiteral("lexorn %1: exit %2, expected %3\n%4%5")
                                    .arg(arguments.join(QLatin1Char(' ')))
                                    .arg(run.exitCode)
                                    .arg(expectedExit)
                                    .arg(run.out, run.err);
        // qFail() is called directly because QFAIL holds a plain return, which does not compile in
        // a function that returns a Run. It records the failure without leaving the test, which
        // goes on with the returned output.
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    return run;
}

// Looks for a line of "lexorn list" that starts with @p code and mentions Aspell. It runs the tool
// without expect(), so a failing "list" reads as "not served" and the caller skips its Aspell
// part.
bool tst_LexornPersonal::aspellServes(const QString &code)
{
    const Run run = lexorn({QStringLiteral("list")});
    for (const QString &line : run.out.split(QLatin1Char('\n'))) {
        // The first two characters are the marker column: "* en_US ..." becomes "en_US ...", whose
        // first field is the code. Shorter lines leave no fields, and value(0) then gives an empty
        // string instead of reading past the end.
        const QStringList fields = line.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.value(0) == code && line.contains(QLatin1String("Aspell")))
            return true;
    }
    return false;
}

void tst_LexornPersonal::initTestCase()
{
    // Without the tool, every later run would end with exit code -1, which says less than a
    // failure here.
    QVERIFY(QFile::exists(QStringLiteral(LEXORN_TOOL)));
    // Has to be set before the first run, since a child process gets the environment as it is when
    // it starts.
    qputenv("DICPATH", LEXORN_HUNSPELL_FIXTURES);
    // init() deletes folders below the data home recursively, so that home has to lie in the
    // isolated one. When this check fails, Qt Test runs none of the tests, and init() with them.
    QVERIFY(dataHome().startsWith(QDir::homePath()));
}

void tst_LexornPersonal::init()
{
    // Every test starts without lists or settings.
    QDir(dataHome() + QStringLiteral("/lexorn")).removeRecursively();
    // Settings go too, so a defaultLanguage or defaultClient stored by one test does not decide
    // the outcome of the next.
    QDir(QFile::decodeName(qgetenv("XDG_CONFIG_HOME"))).removeRecursively();
    // Aspell's files lie directly in the home folder, outside the data home. Their names start
    // with a dot, so without QDir::Hidden entryList() would leave them out.
    for (const QString &file : QDir::home().entryList({QStringLiteral(".aspell.*")}, QDir::Files | QDir::Hidden))
        QFile::remove(QDir::home().filePath(file));
}

void tst_LexornPersonal::pathNamesTheFolders()
{
    const Run run = expect({QStringLiteral("personal"), QStringLiteral("path")}, 0);
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line per folder or file, in the order the backends were loaded.
    QVERIFY2(lines.contains(dataHome() + QStringLiteral("/lexorn/personal\tHunspell, Nuspell")), qPrintable(run.out));
    // removeDuplicates() returns how many entries it took out, so 0 means that no folder was
    // printed twice, even though two backends share one.
    QCOMPARE(lines.removeDuplicates(), 0);
    // Aspell's file is named after the language without its region: en_US is kept in
    // .aspell.en.pws.
    if (aspellServes(QStringLiteral("en_US")))
        QVERIFY2(lines.contains(QDir::homePath() + QStringLiteral("/.aspell.en.pws\tAspell")), qPrintable(run.out));
}

void tst_LexornPersonal::listShowsEveryListOrOne()
{
    // The words are added against the alphabet, so the text expected below shows that a list keeps
    // the order of adding.
    expect({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("lx_UTF8"), QStringLiteral("zweiwort"),
            QStringLiteral("erstwort")},
           0);
    expect({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("lx_SHARED"), QStringLiteral("teilwort")}, 0);

    const QString utf8List = QStringLiteral("lx_UTF8 (Hunspell, Nuspell): ") + sharedList(QStringLiteral("lx_UTF8"))
        + QStringLiteral("\n  zweiwort\n  erstwort\n");
    const QString sharedListText = QStringLiteral("lx_SHARED (Hunspell, Nuspell): ")
        + sharedList(QStringLiteral("lx_SHARED")) + QStringLiteral("\n  teilwort\n");
    Run run = expect({QStringLiteral("personal"), QStringLiteral("list")}, 0);
    // lx_SHARED has to come before lx_UTF8 although its word was added later. startsWith() leaves
    // room for lists of other backends further down.
    QVERIFY2(run.out.startsWith(sharedListText + utf8List), qPrintable(run.out));

    // Uses the long form of the option; the other runs of this test use -l.
    run = expect(
        {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("--language"), QStringLiteral("lx_UTF8")},
        0);
    QVERIFY2(run.out.startsWith(utf8List), qPrintable(run.out));
    QVERIFY(!run.out.contains(QLatin1String("teilwort")));

    // A dictionary without a list yet has an empty one.
    run = expect(
        {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"), QStringLiteral("lx_LATIN1")}, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("lx_LATIN1 (Hunspell, Nuspell): ")
                                + sharedList(QStringLiteral("lx_LATIN1")) + QStringLiteral("\n  (no words)\n")),
             qPrintable(run.out));
}

void tst_LexornPersonal::removeTakesWordsOut()
{
    const QString code = QStringLiteral("lx_UTF8");
    expect({QStringLiteral("add"), QStringLiteral("-l"), code, QStringLiteral("eins"), QStringLiteral("zwei"),
            QStringLiteral("drei"), QStringLiteral("Zwei")},
           0);
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("zwei")}, 0);

    // "vier" was never added and stands between two words that were. Exit code 1 reports it, while
    // "eins" after it still has to be removed.
    const Run run = expect({QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), code,
                            QStringLiteral("zwei"), QStringLiteral("vier"), QStringLiteral("eins")},
                           1);
    QVERIFY2(run.out.contains(QStringLiteral("removed \"zwei\" from lx_UTF8 (Hunspell, Nuspell)")),
             qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("removed \"eins\" from lx_UTF8")), qPrintable(run.out));
    QVERIFY2(run.err.contains(QStringLiteral("\"vier\" is in no personal word list of lx_UTF8")), qPrintable(run.err));

    QFile list(sharedList(code));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The list was eins, zwei, drei, Zwei. What is left keeps its order, and "Zwei" stays because
    // words are matched with their case.
    QCOMPARE(list.readAll(), QByteArray("drei\nZwei\n"));
    // The dictionaries no longer take the removed word, but its other case.
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("zwei")}, 1);
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("Zwei"), QStringLiteral("drei")},
           0);

    // Every word found: success.
    expect({QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), code, QStringLiteral("drei")},
           0);
}

// Puts the same word into two lists, so that the choice of language alone decides which one loses
// it. The stored default has to win, and the list of lx_UTF8 has to stay as it was.
void tst_LexornPersonal::removeWithoutLanguageUsesTheDefault()
{
    expect({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"),
            QStringLiteral("lx_SHARED")},
           0);
    expect({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("lx_SHARED"), QStringLiteral("standard")}, 0);
    expect({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("lx_UTF8"), QStringLiteral("standard")}, 0);
    const Run run = expect({QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("standard")}, 0);
    QVERIFY2(run.out.contains(QLatin1String("from lx_SHARED")), qPrintable(run.out));
    QFile other(sharedList(QStringLiteral("lx_UTF8")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("standard\n"));
}

void tst_LexornPersonal::removingWhileAnotherProcessAddsLosesNothing()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    const QString code = QStringLiteral("lx_UTF8");
    // More words give the two processes more chances to overlap. The final comparison holds as
    // well when they happen to run one after the other.
    const int count = 150;
    const QStringList old = numbered(QStringLiteral("alt"), count);
    const QStringList added = numbered(QStringLiteral("neu"), count);
    expect(QStringList {QStringLiteral("add"), QStringLiteral("-l"), code} + old, 0);

    // Each word is its own locked change, so the two interleave.
    QProcess adder;
    // start() returns at once, so this process adds its words while the removal below runs.
    adder.start(QStringLiteral(LEXORN_TOOL), QStringList {QStringLiteral("add"), QStringLiteral("-l"), code} + added);
    // Blocks until the removal has ended. Exit code 0 also means that each of the 150 old words
    // was still found in the list.
    const Run removal =
        expect(QStringList {QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), code} + old, 0);
    // The list may be read only after the adder has ended too, or words it has yet to write would
    // look lost.
    QVERIFY(adder.waitForFinished(120000));
    QCOMPARE(adder.exitCode(), 0);
    QCOMPARE(removal.out.count(QLatin1String("removed")), count);

    const Run run = expect({QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"), code}, 0);
    QStringList listed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line is the heading with the language and the path, not a word.
    listed.removeFirst();
    QStringList words;
    for (const QString &line : qAsConst(listed)) {
        // Words are indented by two spaces, and so is the "(no words)" note, which the test for a
        // parenthesis keeps out.
        if (line.startsWith(QLatin1String("  ")) && !line.contains(QLatin1Char('(')))
            words.append(line.mid(2));
    }
    // Both sides are sorted as text, which puts neu10 before neu2, so the list made by numbered()
    // needs sorting as well.
    words.sort();
    QStringList expected = added;
    expected.sort();
    // Equal lists rule out a lost new word, an old word that came back and a word written twice.
    QCOMPARE(words, expected);
}

void tst_LexornPersonal::aspellListIsRewrittenWithoutTheWords()
{
    const QString code = QStringLiteral("en_US");
    if (!aspellServes(code))
        QSKIP("the Aspell backend or its English dictionary is not installed");
    // Makes Aspell the backend for the words below, where another one may have an en_US dictionary
    // too.
    expect({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultClient"), QStringLiteral("Aspell")},
           0);
    expect({QStringLiteral("add"), QStringLiteral("-l"), code, QStringLiteral("qwertyish"), QStringLiteral("café"),
            QStringLiteral("zyxwordy")},
           0);
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("qwertyish")}, 0);
    const QString file = QDir::homePath() + QStringLiteral("/.aspell.en.pws");

    Run run = expect({QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"), code}, 0);
    // The words were added as qwertyish, café, zyxwordy but are expected with café first: unlike
    // the shared lists, this one does not show the order of adding.
    QVERIFY2(run.out.contains(QStringLiteral("en_US (Aspell): ") + file
                              + QStringLiteral("\n  café\n  qwertyish\n  zyxwordy\n")),
             qPrintable(run.out));

    run = expect({QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), code,
                  QStringLiteral("qwertyish"), QStringLiteral("café")},
                 0);
    // The message names "en" although en_US was asked for, because the list belongs to the whole
    // language.
    QVERIFY2(run.out.contains(QStringLiteral("removed \"qwertyish\" from en (Aspell)")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("removed \"café\" from en (Aspell)")), qPrintable(run.out));

    // Aspell reads the rewritten list: the kept word is still known, the
    // removed ones are not, in every dictionary of the language.
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("zyxwordy")}, 0);
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("qwertyish")}, 1);
    expect({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("café")}, 1);
    run = expect({QStringLiteral("personal"), QStringLiteral("list")}, 0);
    // Without a language option the heading is "en"; with "-l en_US", as above, it is the code
    // that was asked for.
    QVERIFY2(run.out.contains(QStringLiteral("en (Aspell): ") + file + QStringLiteral("\n  zyxwordy\n")),
             qPrintable(run.out));
}

// Each row is a command line the tool has to refuse and a part of the message it has to print. "no
// action" has no word to quote, so it expects just the start of the message.
void tst_LexornPersonal::badUsageFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString personal = QStringLiteral("personal");
    QTest::newRow("no action") << QStringList {personal} << QStringLiteral("unknown action");
    QTest::newRow("unknown action") << QStringList {personal, QStringLiteral("clear")}
                                    << QStringLiteral("unknown action \"clear\"");
    QTest::newRow("remove without words")
        << QStringList {personal, QStringLiteral("remove")} << QStringLiteral("no words given");
    QTest::newRow("list with words") << QStringList {personal, QStringLiteral("list"), QStringLiteral("word")}
                                     << QStringLiteral("takes no words");
    QTest::newRow("path with a language")
        << QStringList {personal, QStringLiteral("path"), QStringLiteral("-l"), QStringLiteral("lx_UTF8")}
        << QStringLiteral("takes no --language");
    QTest::newRow("unknown language") << QStringList {personal, QStringLiteral("remove"), QStringLiteral("-l"),
                                                      QStringLiteral("xx_NONE"), QStringLiteral("word")}
                                      << QStringLiteral("unknown language \"xx_NONE\"");
}

void tst_LexornPersonal::badUsageFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = expect(arguments, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refused command must not leave the folder for the lists behind. init() removed it before
    // this row, so a folder found here was made by this run.
    QVERIFY(!QFile::exists(dataHome() + QStringLiteral("/lexorn/personal")));
}

// The column "list" holds the code of a shared list, or "aspell" as a marker for Aspell's own
// file, which sharedList() cannot name.
void tst_LexornPersonal::listThatIsNoFileFailsByName_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("arguments");
    const QStringList listShared {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"),
                                  QStringLiteral("lx_UTF8")};
    const QStringList removeShared {QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"),
                                    QStringLiteral("lx_UTF8"), QStringLiteral("wort")};
    QTest::newRow("personal list of a shared list that is a folder") << QStringLiteral("lx_UTF8") << listShared;
    QTest::newRow("personal remove from a shared list that is a folder") << QStringLiteral("lx_UTF8") << removeShared;
    QTest::newRow("personal list of Aspell's list that is a folder")
        << QStringLiteral("aspell")
        << QStringList {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"),
                        QStringLiteral("en_US")};
}

void tst_LexornPersonal::listThatIsNoFileFailsByName()
{
    QFETCH(QString, list);
    QFETCH(QStringList, arguments);
    if (list == QLatin1String("aspell") && !aspellServes(QStringLiteral("en_US")))
        QSKIP("Aspell does not serve en_US here");
    const QString path =
        list == QLatin1String("aspell") ? QDir::homePath() + QStringLiteral("/.aspell.en.pws") : sharedList(list);
    // A folder where the list should be cannot be read or written as a file. That holds for root
    // too, whom missing permissions would not stop.
    QVERIFY(QDir().mkpath(path));
    // Removes the folder even when a check below returns early. For Aspell's path init() would not
    // do it, since it looks for plain files there.
    const auto removeFolder = qScopeGuard([&] { QDir(path).removeRecursively(); });
    const Run run = expect(arguments, 2);
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    // An unreadable list must not be reported as one that lacks the word, which is a different
    // error with exit code 1.
    QVERIFY2(!run.err.contains(QLatin1String("in no personal word list")), qPrintable(run.err));
    QVERIFY2(!run.out.contains(QLatin1String("removed")), qPrintable(run.out));
    // The tool must not have replaced or deleted what stood in the way.
    QVERIFY(QFileInfo(path).isDir());
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
LEXORN_TEST_MAIN(tst_LexornPersonal)
#include "tst_lexornpersonal.moc"
