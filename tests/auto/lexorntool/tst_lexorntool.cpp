// The lexorn command-line tool, run as a user runs it, against the test backend.

#include <lexorntest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

struct Run {
    // Stays -1 when the tool could not be started, a value that no test expects.
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool once as a process of its own, hands it the input and collects its exit code and
// both output channels, decoded as UTF-8.
Run lexorn(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(LEXORN_TOOL), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // The tool sees the end of its standard input only once the channel is closed; a command that
    // reads it would otherwise wait until the time limit below.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList lines(const QString &text)
{
    // The output ends with a line break, which would give an empty last entry: "a\nb\n" becomes
    // two entries here, not three.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Every test starts the tool anew, so what one run leaves to the next is on disk: the settings,
// the added words and the files in m_files. Qt Test runs the slots in the order of their
// declaration, and a setting changed by one test is seen by those after it.
class tst_LexornTool : public QObject
{
    Q_OBJECT

private:
    QString writeFile(const QString &name, const QByteArray &content);
    // Holds the input files of the tests; the folder is removed together with the test object.
    QTemporaryDir m_files;

private Q_SLOTS:
    void initTestCase();

    void checkWordsExitStatus_data();
    void checkWordsExitStatus();
    void unknownLanguageNamesTheAvailableCodes();

    void checkReportsFileLineAndColumn();
    void checkReadsStandardInput();
    void checkCountsColumnsInCharacters();
    void checkWritesJsonLines();
    void checkGoesOnAfterAnUnreadableFile();
    void checkSkipsBinaryFiles();
    void checkReportsInvalidUtf8Once();
    void checkKeepsWrappedSentencesTogether();

    void addMakesWordsCorrect();
    void suggestListsReplacements();

    void configSetValidates_data();
    void configSetValidates();
    void configSetStores();

    void everyCommandHasHelp_data();
    void everyCommandHasHelp();
};

// Returns the full path, which the tool repeats in its reports. A failure ends the whole program,
// because QVERIFY returns without a value and cannot be used in a function that returns one. The
// file is closed when the function returns, so the tool finds the content complete.
QString tst_LexornTool::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void tst_LexornTool::initTestCase()
{
    QVERIFY(m_files.isValid());
    // Stored in the settings, from where each later run reads it: the tests that pass no language
    // count on English.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"),
                     QStringLiteral("en_US")})
                 .status,
             0);
}

// The rows tell the exit codes apart: 0 when all words are correct, 1 when at least one is
// misspelled, 2 when the call itself is unusable, here for want of a word.
void tst_LexornTool::checkWordsExitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");

    QTest::newRow("all correct") << QStringList {QStringLiteral("hello"), QStringLiteral("world")} << 0
                                 << QStringLiteral("hello: correct\nworld: correct\n");
    QTest::newRow("one misspelled") << QStringList {QStringLiteral("hello"), QStringLiteral("wrold")} << 1
                                    << QStringLiteral("hello: correct\nwrold: misspelled; suggestions: world\n");
    QTest::newRow("other language") << QStringList {QStringLiteral("--language"), QStringLiteral("de_DE"),
                                                    QStringLiteral("nicht")}
                                    << 0 << QStringLiteral("nicht: correct\n");
    QTest::newRow("no words") << QStringList {} << 2 << QString();
}

void tst_LexornTool::checkWordsExitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    const Run run = lexorn(QStringList {QStringLiteral("check-words")} + arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, output);
}

void tst_LexornTool::unknownLanguageNamesTheAvailableCodes()
{
    for (const QString &command : {QStringLiteral("check-words"), QStringLiteral("check")}) {
        const Run run =
            lexorn({command, QStringLiteral("--language"), QStringLiteral("xx_XX"), QStringLiteral("hello")});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QLatin1String("xx_XX")), qPrintable(run.err));
        // The codes are expected as one string, so their order and the separator count too.
        QVERIFY2(run.err.contains(QLatin1String("de_DE, en_US, fr_FR")), qPrintable(run.err));
    }
}

void tst_LexornTool::checkReportsFileLineAndColumn()
{
    const QString path = writeFile(QStringLiteral("two.txt"), "hello wrold.\n\nthe teh day.\n");
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), path});
    QCOMPARE(run.status, 1);
    QCOMPARE(lines(run.out), QStringList({path + QStringLiteral(":1:7: wrold"), path + QStringLiteral(":3:5: teh")}));

    const Run clean = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"),
                              writeFile(QStringLiteral("clean.txt"), "hello world.\n")});
    QCOMPARE(clean.status, 0);
    QCOMPARE(clean.out, QString());
}

void tst_LexornTool::checkReadsStandardInput()
{
    // No file argument and "-" both mean standard input, and both are reported under the name "-".
    // The 2 for the suggestions is an upper limit: "wrold" has just one.
    for (const QStringList &arguments : {QStringList {}, QStringList {QStringLiteral("-")}}) {
        const Run run = lexorn(QStringList {QStringLiteral("check"), QStringLiteral("--no-detect"),
                                            QStringLiteral("--suggest"), QStringLiteral("2")}
                                   + arguments,
                               "the wrold\n");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QStringLiteral("-:1:5: wrold -> world\n"));
    }
}

void tst_LexornTool::checkCountsColumnsInCharacters()
{
    // A character outside the Basic Multilingual Plane is one column, not two.
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")},
                           QStringLiteral("the \U0001F600 über wrold\n").toUtf8());
    // "the " fills columns 1 to 4, the emoji 5 and a space 6, so "über" starts at 7 and "wrold" at
    // 12. Counted in UTF-16 units, where the emoji takes two, they would be at 8 and 13.
    QCOMPARE(run.out, QStringLiteral("-:1:7: über\n-:1:12: wrold\n"));
}

void tst_LexornTool::checkWritesJsonLines()
{
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("--json"),
                            QStringLiteral("--suggest"), QStringLiteral("1")},
                           "hello\nthe teh\n");
    QCOMPARE(run.status, 1);
    const QStringList objects = lines(run.out);
    // One object for each finding, on a line of its own; the correct words give none.
    QCOMPARE(objects.size(), 1);
    const QJsonObject finding = QJsonDocument::fromJson(objects.first().toUtf8()).object();
    QCOMPARE(finding.value(QLatin1String("file")).toString(), QStringLiteral("-"));
    QCOMPARE(finding.value(QLatin1String("line")).toInt(), 2);
    QCOMPARE(finding.value(QLatin1String("column")).toInt(), 5);
    // The offset runs from the start of the whole input and begins at 0, while line and column
    // begin at 1: six characters for "hello" and its line break, four for "the ", together 10.
    QCOMPARE(finding.value(QLatin1String("offset")).toInt(), 10);
    QCOMPARE(finding.value(QLatin1String("word")).toString(), QStringLiteral("teh"));
    QCOMPARE(finding.value(QLatin1String("language")).toString(), QStringLiteral("en_US"));
    // The limit of 1 cuts the list: without it "teh" has a second suggestion, "tea", as
    // suggestListsReplacements() shows.
    QCOMPARE(finding.value(QLatin1String("suggestions")).toVariant().toStringList(),
             QStringList {QStringLiteral("the")});
}

void tst_LexornTool::checkGoesOnAfterAnUnreadableFile()
{
    const QString missing = m_files.filePath(QStringLiteral("missing.txt"));
    const QString present = writeFile(QStringLiteral("present.txt"), "wrold\n");
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), missing, present});
    // The unreadable file decides the exit code: 2, although the misspelling in the other file
    // would alone give 1. It comes first in the arguments, so the finding shows that the run went
    // on after it.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    QCOMPARE(run.out, present + QStringLiteral(":1:1: wrold\n"));
}

void tst_LexornTool::checkSkipsBinaryFiles()
{
    // The length is given because the text contains a null byte, at which QByteArray would
    // otherwise stop: 5 + 1 + 5 + 1 = 12 bytes.
    const QString binary = writeFile(QStringLiteral("binary.bin"), QByteArray("wrold\0wrold\n", 12));
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), binary});
    // A skipped file is neither an error nor a finding, although "wrold" stands in it; only the
    // error output mentions it.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(binary) && run.err.contains(QLatin1String("binary")), qPrintable(run.err));
}

void tst_LexornTool::checkReportsInvalidUtf8Once()
{
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "the\xff day \xfe wrold\n");
    QCOMPARE(run.status, 1);
    // Each invalid byte takes one column: "the" and the first one fill 1 to 4, " day " 5 to 9, the
    // second one 10 and a space 11, which leaves 12 for "wrold".
    QCOMPARE(run.out, QStringLiteral("-:1:12: wrold\n"));
    // Two invalid bytes, one message. It names the position of the first, counted from 0: the
    // three letters of "the" are bytes 0 to 2.
    QCOMPARE(run.err.count(QLatin1String("UTF-8")), 1);
    QVERIFY2(run.err.contains(QLatin1String("byte 3")), qPrintable(run.err));
}

void tst_LexornTool::checkKeepsWrappedSentencesTogether()
{
    // Detection works per sentence: a line break inside a paragraph must not
    // cut the German sentence into pieces that look English.
    const Run run = lexorn({QStringLiteral("identify")},
                           "the day is good and the world is great.\nDas ist nicht gut und\nich bin noch hier.\n");
    QCOMPARE(run.status, 0);
    // Three lines of input but two of output, one for the English sentence and one for the German
    // sentence that runs over a line break.
    QCOMPARE(lines(run.out).size(), 2);
}

// The order of the calls matters: the word is first shown to be unknown, then added, then found
// correct by a new process, which can know it only from what was stored. The last call shows that
// the addition holds for the default language and not for German.
void tst_LexornTool::addMakesWordsCorrect()
{
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("Lexornish")}).status, 1);
    QCOMPARE(lexorn({QStringLiteral("add"), QStringLiteral("Lexornish")}).status, 0);
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("Lexornish")}).status, 0);
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("de_DE"),
                     QStringLiteral("Lexornish")})
                 .status,
             1);
}

void tst_LexornTool::suggestListsReplacements()
{
    const Run run = lexorn({QStringLiteral("suggest"), QStringLiteral("teh"), QStringLiteral("wrold")});
    // Misspelled words are what this command expects, so the exit code is 0 where check-words
    // would give 1.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("teh: the, tea\nwrold: world\n"));
}

// The first row fails on its key, the others on a value that is of the wrong type, out of range or
// not among those on offer.
void tst_LexornTool::configSetValidates_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown key") << QStringLiteral("spelling") << QStringLiteral("true");
    QTest::newRow("not a bool") << QStringLiteral("checkUppercase") << QStringLiteral("maybe");
    QTest::newRow("percentage over 100") << QStringLiteral("Lexorn_AsYouTypeDisablePercentage")
                                         << QStringLiteral("101");
    QTest::newRow("not a number") << QStringLiteral("Lexorn_AsYouTypeDisableWordCount") << QStringLiteral("many");
    QTest::newRow("unserved language") << QStringLiteral("defaultLanguage") << QStringLiteral("xx_XX");
    QTest::newRow("unknown backend") << QStringLiteral("defaultClient") << QStringLiteral("Nobody");
}

void tst_LexornTool::configSetValidates()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Where the tool, which runs without the test mode, keeps its settings.
    const QString settingsFile = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Orvel/Lexorn.conf");
    // The file exists by now, since initTestCase() has stored the default language in it.
    QFile before(settingsFile);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();

    const Run run = lexorn({QStringLiteral("config"), QStringLiteral("set"), key, value});
    QCOMPARE(run.status, 2);
    // The message has to name the key, also where the value is at fault.
    QVERIFY2(run.err.contains(key), qPrintable(run.err));

    QFile after(settingsFile);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compared byte by byte: a refused value must leave no trace in the file, not even in other
    // entries.
    QCOMPARE(after.readAll(), stored);
}

void tst_LexornTool::configSetStores()
{
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                     QStringLiteral("false")})
                 .status,
             0);
    // Without further arguments the command prints the settings, one key=value pair on each line.
    QVERIFY(lines(lexorn({QStringLiteral("config")}).out).contains(QStringLiteral("checkUppercase=false")));
    // With the option off, words in capitals are not checked.
    QCOMPARE(lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "WROLD wrold\n").out,
             QStringLiteral("-:1:7: wrold\n"));
    // The setting outlives this test, so it is switched on again for the runs that follow.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                     QStringLiteral("true")})
                 .status,
             0);
}

void tst_LexornTool::everyCommandHasHelp_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"list", "check", "check-words", "identify", "suggest", "add", "config"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void tst_LexornTool::everyCommandHasHelp()
{
    QFETCH(QString, command);
    const Run run = lexorn({command, QStringLiteral("--help")});
    // Help that was asked for is a success and goes to standard output, unlike the errors, which
    // give 2 and go to standard error.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: lexorn ") + command), qPrintable(run.out));
}

LEXORN_TEST_MAIN(tst_LexornTool)
#include "tst_lexorntool.moc"
