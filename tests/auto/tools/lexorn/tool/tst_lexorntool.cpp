// The lexorn command-line tool, run as a user runs it, against the test backend.

#include <lexorntest.h>
#include <qtcompat_p.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct Run {
    // Stays -1 when the tool could not be started. The order of the fields matters, since lexorn()
    // fills them by position.
    int status = -1;
    QString out;
    QString err;
};

Run lexorn(const QStringList &arguments, const QByteArray &input = QByteArray(),
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // The default environment is evaluated at each call, so changes made with qputenv() before a
    // run reach it. Tests that need other settings pass a copy of their own and leave this process
    // alone.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LEXORN_TOOL), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Gives the tool the end of its input once everything is written. Without it, a command that
    // reads standard input would wait for more until the time limit, even when @p input is empty.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs with standard output and error on the pseudo-terminal @p terminal.
class TerminalProcess : public QtCompat::ChildSetupProcess
{
public:
    // The function is for the child process, between its creation and the start of the tool, so it
    // does nothing but plain system calls. dup2() clears the close-on-exec flag on the copies: the
    // two output descriptors outlive the start of the tool, while @p terminal itself, opened with
    // O_CLOEXEC, does not.
    explicit TerminalProcess(int terminal)
        : ChildSetupProcess([terminal] {
            ::dup2(terminal, STDOUT_FILENO);
            ::dup2(terminal, STDERR_FILENO);
        })
    {
    }
};

// Runs the tool with a terminal as both its standard output and its standard
// error; @p output receives everything it writes there, in the order the
// terminal gets it. False, with the reason in @p missing, where the machine
// has no pseudo-terminal to give (a minimal root without /dev/pts).
bool lexornOnTerminal(const QStringList &arguments, QByteArray &output, QString &missing)
{
    // Reads errno, so it has to be called right after the call that failed, before anything else
    // can change it.
    const auto fail = [&missing](const char *what) {
        missing = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail("cannot open a pseudo-terminal");
    const auto closeMaster = qScopeGuard([&] { ::close(master); });
    // The master side must not be inherited by the tool. grantpt() and unlockpt() have to come
    // before the device is opened; the chain stops at the first failure, so errno still belongs to
    // that call.
    if (::fcntl(master, F_SETFD, FD_CLOEXEC) < 0 || ::grantpt(master) < 0 || ::unlockpt(master) < 0)
        return fail("cannot set up a pseudo-terminal");
    const char *name = ::ptsname(master);
    // ptsname() may return null, which is treated like a device that cannot be opened. The name
    // lies in storage a later call may overwrite, so it is used at once.
    const int terminal = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (terminal < 0)
        return fail("cannot open the pseudo-terminal's device");
    TerminalProcess process(terminal);
    // The child has its own copies of the descriptor from here on, which is what lets the parent
    // close its one below.
    process.start(QStringLiteral(LEXORN_TOOL), arguments);
    // Once the tool has ended, the terminal has no writer left and the reads
    // below end.
    ::close(terminal);
    char buffer[4096];
    // Reads while the tool is still running. A terminal buffers little, so waiting for the end
    // first would leave the tool blocked in a write and both sides stuck.
    for (;;) {
        const ssize_t count = ::read(master, buffer, sizeof buffer);
        // The end of the tool's process may interrupt a read, not end it.
        if (count < 0 && errno == EINTR)
            continue;
        // On Linux, reading from the master fails with EIO once the last writer has closed the
        // terminal. An error is therefore the usual end of the output and not a failure.
        if (count <= 0)
            break;
        output.append(buffer, int(count));
    }
    process.waitForFinished(60000);
    // True says that there was a terminal to run on, not that the tool succeeded; the caller
    // judges that by the output.
    return true;
}

// The lines a terminal shows for @p output, where a carriage return goes
// back to the start of the line and what follows writes over it.
QStringList shownLines(const QByteArray &output)
{
    QStringList shown;
    QString line;
    // The cursor, kept apart from the length of the line: after a carriage return it is 0 while
    // the old text is still there. "abc", a carriage return and "X" therefore show as "Xbc".
    int column = 0;
    const auto endLine = [&] {
        // A bar is wiped by writing blanks over it, which leaves them in the line. "50%", a
        // return, three blanks and another return end up as an empty line, as on a screen.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        shown.append(line);
        line.clear();
        column = 0;
    };
    for (const QChar c : QString::fromUtf8(output)) {
        // A terminal normally turns a line feed into a carriage return and a line feed. The return
        // just moves the cursor to 0, and the line feed then stores the line whole.
        if (c == QLatin1Char('\r')) {
            column = 0;
        } else if (c == QLatin1Char('\n')) {
            endLine();
        } else {
            // The cursor never stands beyond the end of the line, so a character either replaces
            // the one below it or is appended exactly at the cursor.
            if (column < line.size())
                line[column] = c;
            else
                line.append(c);
            ++column;
        }
    }
    // What follows the last line feed counts as a line too, even when it is empty. Output that
    // ends with a line feed therefore has an empty last entry, which
    // checkProgressLeavesFindingsWhole() expects.
    endLine();
    return shown;
}

// Drops empty lines, so tests that compare through this function do not notice blank lines in the
// output.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The test backend serving the word lists of @p words ("code" -> words)
// instead of its own.
QProcessEnvironment withWordLists(const QTemporaryDir &folder, const QMap<QString, QStringList> &words)
{
    for (auto list = words.cbegin(); list != words.cend(); ++list) {
        QFile file(folder.filePath(list.key() + QStringLiteral(".words")));
        // The words go one to a line, with a line feed after the last. A plain function cannot use
        // QVERIFY to stop the test, so a failed write ends the whole program.
        if (!file.open(QIODevice::WriteOnly)
            || file.write((list.value().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0)
            qFatal("cannot write the word list %s", qPrintable(file.fileName()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment carries just the path, so the caller has to keep the QTemporaryDir alive
    // until its last run; its destructor deletes the lists.
    environment.insert(QStringLiteral("LEXORN_TESTBACKEND_WORDS"), folder.path());
    return environment;
}

// Each finding of a run as "LINE:COLUMN: WORD", the file name left out.
QStringList findings(const Run &run)
{
    QStringList result;
    // Cuts at the first colon: "-:1:5: wrold" becomes "1:5: wrold". This works because the
    // fixtures have no colon in their names.
    for (const QString &line : lines(run.out))
        result.append(line.section(QLatin1Char(':'), 1));
    return result;
}

// The file of the test backend's personal words of @p code, where the tool,
// which runs without the test mode, keeps it.
QString testBackendList(const QString &code)
{
    // For "de_DE" this is lexorn-testbackend/Test/de_DE.personal under the data home.
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/lexorn-testbackend/Test/") + code
        + QStringLiteral(".personal");
}

// A file that cannot be opened gives the same empty result as an empty one, so callers should
// compare with content that is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies a T out of @p data at @p offset. It returns false and leaves @p value alone when the T
// does not fit completely.
template<typename T>
bool readAt(const QByteArray &data, quint64 offset, T *value)
{
    // Written with a subtraction because offset + sizeof(T) could wrap around for a huge offset
    // taken from the file; the first test keeps the subtraction from going below zero. With 100
    // bytes and offset 90, a 16-byte entry is refused because 16 is more than the 10 left.
    if (offset > quint64(data.size()) || sizeof(T) > quint64(data.size()) - offset)
        return false;
    // The offset need not be aligned for T, so the bytes are copied rather than read through a
    // cast pointer.
    std::memcpy(value, data.constData() + offset, sizeof(T));
    return true;
}

// The DT_NEEDED entries of the 64-bit ELF file @p path, read from its
// dynamic section and the string table that section links to; empty when
// the file is no such ELF file.
QStringList neededLibraries(const QString &path)
{
    const QByteArray data = readFile(path);
    Elf64_Ehdr header;
    // The identification bytes are looked at before any other field: the structures used below
    // have the layout of 64-bit files and would misread a 32-bit one.
    if (!readAt(data, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    // Fetches a section header by its index. The distance between headers comes from the file and
    // not from sizeof, and an index outside the table fails like a header that lies beyond the
    // data.
    const auto section = [&](quint64 index, Elf64_Shdr *found) {
        return index < header.e_shnum && readAt(data, header.e_shoff + index * header.e_shentsize, found);
    };
    QStringList needed;
    for (quint64 index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr dynamic;
        Elf64_Shdr strings;
        // For a dynamic section, sh_link is the index of the string table that holds its names. A
        // section whose table cannot be read is passed over.
        if (!section(index, &dynamic) || dynamic.sh_type != SHT_DYNAMIC || !section(dynamic.sh_link, &strings))
            continue;
        // Goes on while a complete entry still fits into the section. DT_NULL marks the end of the
        // entries, so whatever stands behind it is not looked at.
        for (quint64 offset = 0; offset + sizeof(Elf64_Dyn) <= dynamic.sh_size; offset += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!readAt(data, dynamic.sh_offset + offset, &entry) || entry.d_tag == DT_NULL)
                break;
            // The value of an entry counts from the start of the string table, so the table's own
            // position is added to get a place in the file.
            const quint64 name = strings.sh_offset + entry.d_un.d_val;
            // The name is read up to its terminating zero. QByteArray keeps a zero behind its
            // data, which ends even a name that runs up to the last byte of the file.
            if (entry.d_tag == DT_NEEDED && name < quint64(data.size()))
                needed.append(QString::fromLatin1(data.constData() + name));
        }
    }
    return needed;
}

} // namespace

// There is no init() here, so settings and personal words stay in place from one test to the next.
// A test that changes a setting puts it back at its end, and one that needs an empty personal list
// removes the file first.
class tst_LexornTool : public QObject
{
    Q_OBJECT

private:
    QString writeFile(const QString &name, const QByteArray &content);
    // Holds the fixture files of all tests and is deleted with the test object. Writing a name
    // again replaces the earlier content, as the two "notes.txt" rows of checkModes() do.
    QTemporaryDir m_files;

private Q_SLOTS:
    void initTestCase();

    void checkWordsExitStatus_data();
    void checkWordsExitStatus();
    void languageCodesAsTyped_data();
    void languageCodesAsTyped();
    void ambiguousLanguageCodes();
    void configSetTakesCodesAsTyped();
    void defaultLanguageShownAsResolved();

    void checkReportsFileLineAndColumn();
    void checkReadsStandardInput();
    void checkCountsColumnsInCharacters();
    void checkWritesJsonLines();
    void checkGoesOnAfterAnUnreadableFile();
    void checkSkipsBinaryFiles();
    void checkReportsInvalidUtf8Once();
    void checkProgressLeavesFindingsWhole();
    void checkKeepsWrappedSentencesTogether();
    void checkWordsAfterAddresses_data();
    void checkWordsAfterAddresses();
    void checkModes_data();
    void checkModes();
    void longDocumentsAreCutWhereTheirMarkupAllows_data();
    void longDocumentsAreCutWhereTheirMarkupAllows();
    void unknownModeIsAnError();
    void ignoreListHonoured();
    void wordsThatTouchAndLettersOutsideTheBmp_data();
    void wordsThatTouchAndLettersOutsideTheBmp();
    void thaiWithTheRealDictionary();
    void aspellAddOnListsNotOffered();

    void addMakesWordsCorrect();
    void suggestListsReplacements();

    void configSetValidates_data();
    void configSetValidates();
    void configSetStores();
    void configShowsWhatWasSet_data();
    void configShowsWhatWasSet();

    void personalListsOfAThirdPartyBackend();
    void personalRemoveFromAThirdPartyBackend_data();
    void personalRemoveFromAThirdPartyBackend();
    void personalListThatIsNoFileFailsByName_data();
    void personalListThatIsNoFileFailsByName();
    void toolLinksNoBackendLibrary();

    void everyCommandHasHelp_data();
    void everyCommandHasHelp();
};

// Returns the full path, ready to be passed to the tool. The file is closed on return, so the tool
// sees all of it.
QString tst_LexornTool::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    // A short write counts as a failure as well, since a truncated fixture would make the expected
    // positions wrong.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void tst_LexornTool::initTestCase()
{
    QVERIFY(m_files.isValid());
    // Many runs below name no language and rely on this default. The call also creates the
    // settings file that configSetValidates() has to be able to open.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"),
                     QStringLiteral("en_US")})
                 .status,
             0);
}

void tst_LexornTool::checkWordsExitStatus_data()
{
    // The exit status is 0 when each word is correct, 1 when one is misspelled and 2 when the
    // command cannot be carried out.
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
    // Standard output has to stay empty here; the text of the error is not compared.
    QTest::newRow("no words") << QStringList {} << 2 << QString();
}

// The whole output is compared, so there has to be one line per word, in the order given, and
// suggestions just for the misspelled one.
void tst_LexornTool::checkWordsExitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    const Run run = lexorn(QStringList {QStringLiteral("check-words")} + arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, output);
}

void tst_LexornTool::languageCodesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // An empty message stands for a run without errors. All four commands can end with 0 on these
    // rows because "hello" is a correct word.
    QTest::newRow("exact code") << QStringLiteral("en_US") << 0 << QString();
    QTest::newRow("dash for the underscore") << QStringLiteral("en-US") << 0 << QString();
    QTest::newRow("lower case region") << QStringLiteral("en_us") << 0 << QString();
    QTest::newRow("upper case language") << QStringLiteral("EN-us") << 0 << QString();
    // The bare language works because the test backend leaves just one choice for it;
    // ambiguousLanguageCodes() covers several.
    QTest::newRow("language alone") << QStringLiteral("en") << 0 << QString();
    // One letter away from en_US, which is close enough for a suggestion, but the code is still
    // refused and not silently replaced.
    QTest::newRow("close misspelling") << QStringLiteral("en_UX") << 2
                                       << QStringLiteral("unknown language \"en_UX\"; did you mean en_US?");
    QTest::newRow("nothing close") << QStringLiteral(
        "xx_XX") << 2 << QStringLiteral("unknown language \"xx_XX\"; \"lexorn list\" shows the dictionaries");
}

// Every command that takes --language resolves it the same way, and an
// unknown code names a few close ones rather than every code there is.
void tst_LexornTool::languageCodesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, status);
    QFETCH(QString, message);

    // check reads the word from standard input; personal list takes none.
    const QList<QStringList> commands {
        {QStringLiteral("check-words"), QStringLiteral("hello")},
        {QStringLiteral("check"), QStringLiteral("-")},
        {QStringLiteral("suggest"), QStringLiteral("hello")},
        {QStringLiteral("personal"), QStringLiteral("list")},
    };
    for (const QStringList &command : commands) {
        // The option goes right after the first word of the command, so "personal" gets it before
        // its action: personal --language en_US list. Each command is given the same standard
        // input, whether it reads it or not.
        const Run run =
            lexorn(QStringList {command.first(), QStringLiteral("--language"), typed} + command.mid(1), "hello\n");
        QCOMPARE(run.status, status);
        // Standard error has to be empty then: taking "EN-us" for en_US is done without a notice.
        if (message.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QCOMPARE(run.err.trimmed(), QStringLiteral("lexorn: ") + message);
    }
}

void tst_LexornTool::ambiguousLanguageCodes()
{
    // Four dictionaries, two for each of two languages, replace the backend's own, so the outcome
    // does not depend on what else it offers.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList words {QStringLiteral("hello")};
    const QProcessEnvironment environment = withWordLists(folder,
                                                          {{QStringLiteral("en_AU"), words},
                                                           {QStringLiteral("en_GB"), words},
                                                           {QStringLiteral("pt_BR"), words},
                                                           {QStringLiteral("pt_PT"), words}});

    const Run english =
        lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("en"), QStringLiteral("hello")},
               QByteArray(), environment);
    // The likely region for English would be the United States, which has no list in this folder.
    // With no way to choose between the two, the tool names both and fails.
    QCOMPARE(english.status, 2);
    QCOMPARE(english.err.trimmed(), QStringLiteral("lexorn: language \"en\" is ambiguous; did you mean en_AU, en_GB?"));

    // Where the language's most likely region has a dictionary, that one is meant.
    const Run portuguese =
        lexorn({QStringLiteral("check"), QStringLiteral("-l"), QStringLiteral("pt"), QStringLiteral("--json")},
               "wrold\n", environment);
    // Status 1 comes from "wrold", which is misspelled on purpose: a finding is needed, because
    // its JSON object is what tells the language that was chosen.
    QCOMPARE(portuguese.status, 1);
    // There is a single finding, so the whole output is one JSON object and can be parsed as it
    // is.
    QCOMPARE(QJsonDocument::fromJson(portuguese.out.toUtf8()).object().value(QLatin1String("language")).toString(),
             QStringLiteral("pt_BR"));
}

void tst_LexornTool::configSetTakesCodesAsTyped()
{
    // What gets stored is the code of the dictionary and not the text typed: "fr-fr" is shown as
    // fr_FR below.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"),
                     QStringLiteral("fr-fr")})
                 .status,
             0);
    QVERIFY(lines(lexorn({QStringLiteral("config")}).out).contains(QStringLiteral("defaultLanguage=fr_FR")));
    const Run unknown = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"), QStringLiteral("fr_FX")});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err.trimmed(),
             QStringLiteral("lexorn: defaultLanguage: unknown language \"fr_FX\"; did you mean fr_FR?"));
    // Back to the default of initTestCase(), which later runs without a language option rely on.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultLanguage"),
                     QStringLiteral("en_US")})
                 .status,
             0);
}

// A stored "C" (a system without a locale) is checked in en_US; both
// commands that show the default language say which one is used, and why.
void tst_LexornTool::defaultLanguageShownAsResolved()
{
    // Uses a home of its own, so the odd setting stored below does not touch the settings the
    // other tests share.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Orvel")));
    // The file is written by hand because "config set" refuses a language that no dictionary
    // serves, as configSetValidates() checks.
    QFile stored(home.filePath(QStringLiteral("config/Orvel/Lexorn.conf")));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    stored.write("[General]\ndefaultLanguage=C\n");
    // Closed before the first run, so the content is in the file when the tool reads it.
    stored.close();

    const QString described = QStringLiteral("en_US (stored: \"C\", which no dictionary serves)");
    const Run config = lexorn({QStringLiteral("config")}, QByteArray(), environment);
    QCOMPARE(config.status, 0);
    QVERIFY2(lines(config.out).contains(QStringLiteral("defaultLanguage=") + described), qPrintable(config.out));

    const Run list = lexorn({QStringLiteral("list")}, QByteArray(), environment);
    QCOMPARE(list.status, 0);
    // Collects the codes of the marked lines. In "* en_US ..." the code is the second field,
    // number 1 when counting from 0.
    QStringList marked;
    for (const QString &line : lines(list.out)) {
        if (line.startsWith(QLatin1Char('*')))
            marked.append(line.section(QLatin1Char(' '), 1, 1));
    }
    // Comparing the complete list also shows that no second dictionary carries the mark.
    QCOMPARE(marked, QStringList {QStringLiteral("en_US")});
    QVERIFY2(lines(list.out).contains(QStringLiteral("Default language: ") + described), qPrintable(list.out));
}

void tst_LexornTool::checkReportsFileLineAndColumn()
{
    const QString path = writeFile(QStringLiteral("two.txt"), "hello wrold.\n\nthe teh day.\n");
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), path});
    QCOMPARE(run.status, 1);
    QCOMPARE(lines(run.out), QStringList({path + QStringLiteral(":1:7: wrold"), path + QStringLiteral(":3:5: teh")}));

    const Run clean = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"),
                              writeFile(QStringLiteral("clean.txt"), "hello world.\n")});
    // Without findings the tool prints nothing at all and ends with 0.
    QCOMPARE(clean.status, 0);
    QCOMPARE(clean.out, QString());
}

void tst_LexornTool::checkReadsStandardInput()
{
    // No file name and "-" both mean standard input, and the findings name it "-" in either case.
    for (const QStringList &arguments : {QStringList {}, QStringList {QStringLiteral("-")}}) {
        const Run run = lexorn(QStringList {QStringLiteral("check"), QStringLiteral("--no-detect"),
                                            QStringLiteral("--suggest"), QStringLiteral("2")}
                                   + arguments,
                               "the wrold\n");
        QCOMPARE(run.status, 1);
        // Up to two suggestions were asked for; there is one for "wrold", so one is shown.
        QCOMPARE(run.out, QStringLiteral("-:1:5: wrold -> world\n"));
    }
}

void tst_LexornTool::checkCountsColumnsInCharacters()
{
    // A character outside the Basic Multilingual Plane is one column, not two.
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")},
                           QStringLiteral("the \U0001F600 über wrold\n").toUtf8());
    // The emoji takes column 5 alone, which puts "über" at 7 and "wrold" at 12. Counting UTF-16
    // units would give 8 and 13, counting bytes 10 and 16.
    QCOMPARE(run.out, QStringLiteral("-:1:7: über\n-:1:12: wrold\n"));
}

void tst_LexornTool::checkWritesJsonLines()
{
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("--json"),
                            QStringLiteral("--suggest"), QStringLiteral("1")},
                           "hello\nthe teh\n");
    QCOMPARE(run.status, 1);
    const QStringList objects = lines(run.out);
    // One object per finding on a line of its own; the correct line "hello" adds none.
    QCOMPARE(objects.size(), 1);
    const QJsonObject finding = QJsonDocument::fromJson(objects.first().toUtf8()).object();
    QCOMPARE(finding.value(QLatin1String("file")).toString(), QStringLiteral("-"));
    QCOMPARE(finding.value(QLatin1String("line")).toInt(), 2);
    QCOMPARE(finding.value(QLatin1String("column")).toInt(), 5);
    // Unlike line and column, the offset counts from 0 over the whole input: six characters for
    // "hello" and its line feed, then four for "the ", make 10.
    QCOMPARE(finding.value(QLatin1String("offset")).toInt(), 10);
    QCOMPARE(finding.value(QLatin1String("word")).toString(), QStringLiteral("teh"));
    QCOMPARE(finding.value(QLatin1String("language")).toString(), QStringLiteral("en_US"));
    // "teh" has two suggestions, as suggestListsReplacements() shows. The limit of 1 keeps the
    // first.
    QCOMPARE(finding.value(QLatin1String("suggestions")).toVariant().toStringList(),
             QStringList {QStringLiteral("the")});
}

void tst_LexornTool::checkGoesOnAfterAnUnreadableFile()
{
    // The file that does not exist is named first, so the finding in the second one proves that
    // the tool went on.
    const QString missing = m_files.filePath(QStringLiteral("missing.txt"));
    const QString present = writeFile(QStringLiteral("present.txt"), "wrold\n");
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), missing, present});
    // The error outweighs the finding: status 2, although a misspelling alone would give 1.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    QCOMPARE(run.out, present + QStringLiteral(":1:1: wrold\n"));
}

void tst_LexornTool::checkSkipsBinaryFiles()
{
    // The length is given because the constructor would otherwise stop at the zero byte after five
    // characters. 5 + 1 + 5 + 1 makes 12.
    const QString binary = writeFile(QStringLiteral("binary.bin"), QByteArray("wrold\0wrold\n", 12));
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), binary});
    // Skipping is no error and no finding, so the status is 0 even though "wrold" is in the file.
    // The note about it goes to standard error and leaves standard output clean for other
    // programs.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(binary) && run.err.contains(QLatin1String("binary")), qPrintable(run.err));
}

void tst_LexornTool::checkReportsInvalidUtf8Once()
{
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "the\xff day \xfe wrold\n");
    QCOMPARE(run.status, 1);
    // Each of the two invalid bytes still takes one column: "the" and the first byte fill columns
    // 1 to 4, the second byte is column 10 and "wrold" starts at 12.
    QCOMPARE(run.out, QStringLiteral("-:1:12: wrold\n"));
    // Two bytes are invalid, but one message is enough. It gives the place of the first, counted
    // from 0.
    QCOMPARE(run.err.count(QLatin1String("UTF-8")), 1);
    QVERIFY2(run.err.contains(QLatin1String("byte 3")), qPrintable(run.err));
}

// On a terminal, a large file gets a progress bar on the line below the
// findings so far, and every finding is shown whole on a line of its own.
void tst_LexornTool::checkProgressLeavesFindingsWhole()
{
    QByteArray content;
    QStringList expected;
    const QString path = m_files.filePath(QStringLiteral("large.txt"));
    // Adds lines of 27 bytes until there are 5 MiB, about 194,000 lines. Every 50th has a
    // misspelling at column 22, which makes 3,883 findings spread over the whole run.
    for (int line = 1; content.size() < 5 << 20; ++line) {
        if (line % 50 == 0) {
            content += "the good day and the wrold\n";
            expected.append(QStringLiteral("%1:%2:22: wrold").arg(path).arg(line));
        } else {
            content += "the good day and the world\n";
        }
    }
    // Has the same name as the path taken above, which the expected lines already contain.
    writeFile(QStringLiteral("large.txt"), content);
    // The last line is where the bar was, cleared.
    expected.append(QString());

    QByteArray output;
    QString missing;
    if (!lexornOnTerminal({QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"),
                           QStringLiteral("en_US"), path},
                          output, missing))
        QSKIP(qPrintable(QStringLiteral("no pseudo-terminal on this machine (%1)").arg(missing)));
    // Without this check the test would also pass when no bar was drawn, since plain findings look
    // the same on the screen.
    QVERIFY2(output.contains("% "), "no progress bar was drawn");
    // Comparing what the screen shows, and not the raw bytes, catches remains of the bar behind a
    // finding as well as findings written over by it.
    QCOMPARE(shownLines(output), expected);
}

void tst_LexornTool::checkKeepsWrappedSentencesTogether()
{
    // Detection works per sentence: a line break inside a paragraph must not
    // cut the German sentence into pieces that look English.
    const Run run = lexorn({QStringLiteral("identify")},
                           "the day is good and the world is great.\nDas ist nicht gut und\nich bin noch hier.\n");
    QCOMPARE(run.status, 0);
    // Three lines of input, but two sentences: the German one has to come out as one entry despite
    // the line break in it.
    QCOMPARE(lines(run.out).size(), 2);
}

void tst_LexornTool::checkWordsAfterAddresses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // The full stop ends the sentence and does not belong to the address. The URL fills columns 5
    // to 24, which puts "Teh" at 27.
    QTest::newRow("URL at the end of a sentence")
        << QByteArray("See https://example.org/. Teh day is good.\n") << QStringList {QStringLiteral("1:27: Teh")};
    QTest::newRow("e-mail address at the end of a sentence")
        << QByteArray("Write to bob@example.org. Teh day is good.\n") << QStringList {QStringLiteral("1:27: Teh")};
    // An address at the end of a line must not swallow the text after the blank line.
    QTest::newRow("URL before a blank line")
        << QByteArray("See https://example.org/\n\nteh day\n") << QStringList {QStringLiteral("3:1: teh")};
    // No finding is expected, so the name parts around the dot must not be checked as words, and
    // the status has to be 0.
    QTest::newRow("dotted e-mail address") << QByteArray("Write to chet.ramey@case.edu now.\n") << QStringList {};
    // The mark is three bytes at the start of the input. It has to be dropped before columns are
    // counted, or "wrold" would not be at 1.
    QTest::newRow("byte-order mark is no column")
        << QByteArray("\xef\xbb\xbfwrold teh\n")
        << QStringList {QStringLiteral("1:1: wrold"), QStringLiteral("1:7: teh")};
    QTest::newRow("file paths skipped") << QByteArray(
        "the /usr/zorp/x, ~/.zorprc, ./zorp ../zorp C:\\Zorp\\x $HOME/zorp src/zorp/x.h and/or wrold\n")
                                        << QStringList {QStringLiteral("1:85: wrold")};
    // A dollar sign before a digit starts no variable name, unlike $HOME in the row above, so
    // "teh" behind the slash is checked.
    QTest::newRow("a price is no path") << QByteArray("the $5/teh day\n") << QStringList {QStringLiteral("1:8: teh")};
    // Underscores separate words here but keep their columns: "wrold" follows "the_" at 5, and
    // "teh" stands behind two underscores at 29.
    QTest::newRow("identifiers checked part by part")
        << QByteArray("the_wrold and THE_DAY and __teh__\n")
        << QStringList {QStringLiteral("1:5: wrold"), QStringLiteral("1:29: teh")};
}

void tst_LexornTool::checkWordsAfterAddresses()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);

    const Run run = lexorn(
        {QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"), QStringLiteral("en_US")}, input);
    QCOMPARE(findings(run), expected);
    QCOMPARE(run.status, expected.isEmpty() ? 0 : 1);
}

void tst_LexornTool::checkModes_data()
{
    // An empty file name sends the content through standard input. An empty mode leaves out
    // --mode, so the extension of the file decides, or plain text is used where there is none.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    // "zorp" marks what is not prose: it must never be reported.
    QTest::newRow("markdown fenced and indented code")
        << QStringLiteral("fenced.md") << QString()
        << QByteArray("The wrold.\n\n```sh\nzorp --zorp\n```\n\n    zorp indented\n\nteh day\n")
        << QStringList {QStringLiteral("1:5: wrold"), QStringLiteral("9:1: teh")};
    // Underscores around a word mark emphasis, while one inside a word just separates its parts.
    // The markers are not reported but keep their columns.
    QTest::newRow("markdown nested emphasis with underscores")
        << QStringLiteral("emphasis.markdown") << QString()
        << QByteArray("*very __good__ teh* and _the_ wrold in the_wrold\n")
        << QStringList {QStringLiteral("1:16: teh"), QStringLiteral("1:31: wrold"), QStringLiteral("1:44: wrold")};
    // A span opened by two backticks ends at the next two, so the single ones inside it neither
    // close it nor open another.
    QTest::newRow("markdown code spans") << QStringLiteral("spans.md") << QString()
                                         << QByteArray("Use `zorp` or ``zorp `zorp` `` teh\n")
                                         << QStringList {QStringLiteral("1:32: teh")};
    // The text in brackets is prose. The label behind it and the definition lines are not, so the
    // "teh" that starts the last line is not reported.
    QTest::newRow("markdown reference links")
        << QStringLiteral("links.md") << QString()
        << QByteArray("[the wrold][ref] and [teh][]\n\n[ref]: https://zorp.example/zorp \"zorp\"\n[teh]: /zorp\n")
        << QStringList {QStringLiteral("1:6: wrold"), QStringLiteral("1:23: teh")};
    // The link text is checked; the target and the quoted title are left out.
    QTest::newRow("markdown inline link target")
        << QStringLiteral("inline.md") << QString() << QByteArray("A [good wrold](zorp.html \"zorp\") day.\n")
        << QStringList {QStringLiteral("1:9: wrold")};
    QTest::newRow("markdown autolinks")
        << QStringLiteral("auto.md") << QString()
        << QByteArray("See <https://zorp.example/x>, <zorp@zorp.example>, www.zorp.example and teh\n")
        << QStringList {QStringLiteral("1:73: teh")};
    // "html" occurs twice, as link text and as the end of the target. The finding has to be the
    // one at column 2, and the target's copy must not be reported.
    QTest::newRow("markdown link text that ends its target")
        << QStringLiteral("suffix.md") << QString() << QByteArray("[html](page.html) teh\n")
        << QStringList {QStringLiteral("1:2: html"), QStringLiteral("1:19: teh")};
    // Cells are checked one by one, and their columns still count from the start of the source
    // line, bars included.
    QTest::newRow("markdown table") << QStringLiteral("table.md") << QString()
                                    << QByteArray("| word | the_wrold |\n|---|---|\n| teh | `zorp` |\n")
                                    << QStringList {QStringLiteral("1:14: wrold"), QStringLiteral("3:3: teh")};
    // The comment runs over two lines. Of the block, the attribute is left out and the text
    // between the tags is checked.
    QTest::newRow("markdown HTML comment and block")
        << QStringLiteral("html.md") << QString()
        << QByteArray("<!-- zorp\nzorp -->\n\nThe wrold.\n\n<div class=\"zorp\">teh</div>\n")
        << QStringList {QStringLiteral("4:5: wrold"), QStringLiteral("6:19: teh")};
    // The ">" inside the quoted attribute must not end the tag, or the rest of the attribute would
    // be taken for prose.
    QTest::newRow("HTML tags, attributes, references, scripts, comments, code")
        << QStringLiteral("page.html") << QString()
        << QByteArray("<p title=\"zorp > zorp\">The wrold &amp; <b>teh</b></p><script>zorp()</script>"
                      "<!-- zorp --><code>zorp</code><pre><i>zorp</i></pre>\n")
        << QStringList {QStringLiteral("1:28: wrold"), QStringLiteral("1:43: teh")};
    // The element name is unknown to HTML, and its attribute stands in single quotes. Character
    // data in a CDATA section is prose, so "wrold" is reported at its column behind the opening
    // marker.
    QTest::newRow("XML by its extension")
        << QStringLiteral("note.xml") << QString()
        << QByteArray("<?zorp version=\"1.0\"?>\n<zorp a='zorp'>teh<![CDATA[ wrold ]]></zorp>\n")
        << QStringList {QStringLiteral("2:16: teh"), QStringLiteral("2:29: wrold")};
    // The arguments of \\section and \\emph are prose, those of \\cite and \\ref are keys. Each
    // way of writing math in this row has to be left out.
    QTest::newRow("TeX math, commands and comments")
        << QStringLiteral("paper.tex") << QString()
        << QByteArray("\\section{The wrold} % zorp\nSee $zorp^2$ and \\cite{zorp} and \\emph{teh}.\n"
                      "\\begin{equation}zorp\\end{equation} \\[zorp\\] \\(zorp\\) $$zorp$$ \\zorp\\ref{zorp}\n")
        << QStringList {QStringLiteral("1:14: wrold"), QStringLiteral("2:40: teh")};
    // The argument of .B is prose, as "teh" shows. The font escape before "wrold" takes columns 5
    // to 7 and must not be joined to the word, which starts at 8.
    QTest::newRow("roff requests, macros and escapes")
        << QStringLiteral("tool.1") << QString()
        << QByteArray(".TH ZORP 1 \"zorp\"\n.SH WORD\n.B teh\nthe \\fIwrold\\fR \\(em day\\*(Zp\n.\\\" zorp\n"
                      ".EX\nzorp\n.EE\nthe \\-\\-help day \\\" zorp\n")
        << QStringList {QStringLiteral("3:4: teh"), QStringLiteral("4:8: wrold")};
    // Comment signs inside the string and the raw string open no comment, and the quote in the
    // character literal opens no string. The comment over two lines is reported by the line the
    // word is on.
    QTest::newRow("C++ comments")
        << QStringLiteral("main.cpp") << QString()
        << QByteArray("// The wrold\nint zorp = 1; /* teh\n * good */\nconst char *zorp = \"zorp // zorp\";\n"
                      "auto zorp = R\"x(zorp /* zorp)x\"; char zorp = '\"';\n")
        << QStringList {QStringLiteral("1:8: wrold"), QStringLiteral("2:18: teh")};
    // The apostrophe in 1'000 must not be taken for the start of a character literal, which would
    // hide the comment after it.
    QTest::newRow("C++ digit separators")
        << QStringLiteral("digits.cc") << QString() << QByteArray("int zorp = 1'000; // teh\n")
        << QStringList {QStringLiteral("1:22: teh")};
    // Docstrings count as prose, ordinary strings do not, and the "#" inside one starts no
    // comment.
    QTest::newRow("Python comments and docstrings")
        << QStringLiteral("tool.py") << QString()
        << QByteArray("\"\"\"The wrold.\"\"\"\nzorp = \"zorp # zorp\"  # teh\ndef zorp():\n    '''Good teh day.'''\n")
        << QStringList {QStringLiteral("1:8: wrold"), QStringLiteral("2:25: teh"), QStringLiteral("4:13: teh")};
    // The first line begins with "#" like a comment but names a program, so it is left out.
    QTest::newRow("Python interpreter line")
        << QStringLiteral("script.py") << QString() << QByteArray("#!/usr/bin/env zorp\n# The wrold\n")
        << QStringList {QStringLiteral("2:7: wrold")};
    // In "$#" the sign belongs to a variable. The comment starts at the next one, so "teh" is at
    // column 25.
    QTest::newRow("shell comments") << QStringLiteral("run.sh") << QString()
                                    << QByteArray("#!/bin/zorp\necho \"zorp # zorp\" $# # teh wrold\n")
                                    << QStringList {QStringLiteral("2:25: teh"), QStringLiteral("2:29: wrold")};
    // Text taken from a comment follows the same rules as plain text: the path is skipped, the
    // identifier is checked in parts.
    QTest::newRow("file paths skipped in comments")
        << QStringLiteral("paths.c") << QString() << QByteArray("/* see /usr/zorp and the_wrold */\n")
        << QStringList {QStringLiteral("1:26: wrold")};
    // The extension .txt would mean plain text; the option has to win, which shows in "zorp" not
    // being reported.
    QTest::newRow("mode given over the extension")
        << QStringLiteral("notes.txt") << QStringLiteral("markdown") << QByteArray("`zorp` teh\n")
        << QStringList {QStringLiteral("1:8: teh")};
    // Plain text has no code spans, so in this row and the next "zorp" is an ordinary misspelled
    // word and is expected.
    QTest::newRow("text for other files") << QStringLiteral("notes.txt") << QString() << QByteArray("`zorp` teh\n")
                                          << QStringList {QStringLiteral("1:2: zorp"), QStringLiteral("1:8: teh")};
    QTest::newRow("text for standard input") << QString() << QString() << QByteArray("`zorp` teh\n")
                                             << QStringList {QStringLiteral("1:2: zorp"), QStringLiteral("1:8: teh")};
    QTest::newRow("mode for standard input")
        << QString() << QStringLiteral("html") << QByteArray("<zorp>teh\n") << QStringList {QStringLiteral("1:7: teh")};
    // The emoji lies inside the code span that is left out. It still has to count as one column:
    // seven for the span and one blank put "wrold" at 9.
    QTest::newRow("blanked character outside the BMP is one column")
        << QStringLiteral("wide.md") << QString() << QByteArray("`\xf0\x9f\x98\x80zorp` wrold\n")
        << QStringList {QStringLiteral("1:9: wrold")};
}

// Each mode reports exactly the misspellings of the prose, at the lines
// and columns they have in the file.
void tst_LexornTool::checkModes()
{
    QFETCH(QString, fileName);
    QFETCH(QString, mode);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    QStringList arguments {QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"),
                           QStringLiteral("en_US")};
    if (!mode.isEmpty())
        arguments << QStringLiteral("--mode") << mode;
    // Stays empty when a file is named, so the tool cannot find the text on standard input by
    // mistake.
    QByteArray input;
    if (fileName.isEmpty())
        input = content;
    else
        arguments << writeFile(fileName, content);
    const Run run = lexorn(arguments, input);
    // None of the modes may print a warning for these well-formed samples.
    QCOMPARE(run.err, QString());
    QCOMPARE(findings(run), expected);
    QCOMPARE(run.status, expected.isEmpty() ? 0 : 1);
}

// A long document is filtered a few paragraphs at a time: markup that runs
// over blank lines (fences, comments, verbatim, definitions, raw strings)
// must never be cut, wherever the pieces end.
void tst_LexornTool::longDocumentsAreCutWhereTheirMarkupAllows_data()
{
    // "unit" is repeated until the document is long, and "end" follows once. Line and column give
    // the place of "teh" inside one unit, both counted from 1.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // In each unit "teh" is the one misspelling, at that line and column.
    QTest::newRow("markdown") << QStringLiteral("long.md")
                              << QByteArray(
                                     "The day is good.\n\n```\nzorp\n\nzorp zorp\n```\n\n<!-- zorp\n\nzorp -->\n\n"
                                     "See [the day][zorp] and teh.\n\n    zorp\n\n    zorp\n\n")
                              << QByteArray("[zorp]: https://zorp.example/zorp\n") << 13 << 25;
    // Three constructs here contain blank lines: the preformatted text, the comment and the
    // script. Their "zorp" would be reported if a piece started in the middle of one.
    QTest::newRow("html") << QStringLiteral("long.html")
                          << QByteArray("<p>The day.</p>\n\n<pre>zorp\n\nzorp</pre>\n\n<!-- zorp\n\nzorp -->\n\n"
                                        "<script>\nzorp\n\nzorp\n</script>\n\n<p>A teh day.</p>\n\n")
                          << QByteArray() << 17 << 6;
    QTest::newRow("tex") << QStringLiteral("long.tex")
                         << QByteArray(
                                "The day.\n\n\\begin{verbatim}\nzorp\n\nzorp\n\\end{verbatim}\n\nA teh day. % zorp\n\n")
                         << QByteArray() << 9 << 3;
    // Both the macro definition and the ignored block run to a line with two dots, over the blank
    // line inside.
    QTest::newRow("nroff") << QStringLiteral("long.1")
                           << QByteArray(".de ZZ\nzorp\n\nzorp\n..\nThe day.\n\n.ig\nzorp\n\nzorp\n..\nA teh day.\n\n")
                           << QByteArray() << 13 << 3;
    // Here the misspelling itself stands behind a blank line within the comment. A piece starting
    // there would take it for code and lose the finding.
    QTest::newRow("comments") << QStringLiteral("long.cpp")
                              << QByteArray(
                                     "int zorp = 1;\n\nconst char *zorp = R\"x(zorp\n\nzorp)x\";\n\n/* A good\n\n"
                                     "teh day. */\n\n")
                              << QByteArray() << 9 << 1;
}

void tst_LexornTool::longDocumentsAreCutWhereTheirMarkupAllows()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, end);
    QFETCH(int, line);
    QFETCH(int, column);

    // Far beyond what is filtered at once.
    const int units = (1 << 20) / unit.size() + 1;
    // The copies add up to a little over 1 MiB, whatever the length of the unit, so pieces end at
    // many different places in the markup.
    QByteArray content;
    QStringList expected;
    const int unitLines = unit.count('\n');
    for (int i = 0; i < units; ++i) {
        content += unit;
        expected.append(QStringLiteral("%1:%2: teh").arg(i * unitLines + line).arg(column));
    }
    content += end;
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"),
                            QStringLiteral("en_US"), writeFile(fileName, content)},
                           QByteArray());
    QCOMPARE(run.err, QString());
    // Compared as a complete list: a missed finding, one from cut markup and a wrong line number
    // all show.
    QCOMPARE(findings(run), expected);
}

void tst_LexornTool::unknownModeIsAnError()
{
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--mode"), QStringLiteral("rst")}, "wrold\n");
    QCOMPARE(run.status, 2);
    // Nothing may be checked in a fallback mode; "wrold" would otherwise appear here.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.trimmed(),
             QStringLiteral("lexorn: unknown mode \"rst\"; the modes are text, markdown, html, tex, "
                            "nroff, comments"));
}

// "Lexorn" is on the default ignore list.
void tst_LexornTool::ignoreListHonoured()
{
    const Run check = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "Lexorn wrold\n");
    QCOMPARE(check.out, QStringLiteral("-:1:8: wrold\n"));
    const Run words = lexorn({QStringLiteral("check-words"), QStringLiteral("Lexorn")});
    QCOMPARE(words.status, 0);
    QCOMPARE(words.out, QStringLiteral("Lexorn: correct\n"));

    // Setting the list replaces it. "wrold" is now ignored, and "Lexorn", no longer on the list,
    // becomes the one finding.
    QCOMPARE(
        lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("ignore"), QStringLiteral("wrold")})
            .status,
        0);
    QCOMPARE(lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "Lexorn wrold\n").out,
             QStringLiteral("-:1:1: Lexorn\n"));
    // Puts the default entry back for the tests that follow.
    QCOMPARE(
        lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("ignore"), QStringLiteral("Lexorn")})
            .status,
        0);
}

void tst_LexornTool::wordsThatTouchAndLettersOutsideTheBmp_data()
{
    // The lists are not the test backend's own: wordsThatTouchAndLettersOutsideTheBmp() supplies
    // them, so a word is known exactly when it is given there.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("expected");

    // The lists know "ผม ชอบ กิน ข้าว" and "the": every other word is reported.
    QTest::newRow("Thai without spaces") << QStringLiteral("th_TH") << QString::fromUtf8("ผมชอบกินข้าวมาก\nชอบกินข้าว\n")
                                         << QStringList {QString::fromUtf8("1:13: มาก")};
    // There is no space between the two scripts, so the change of script has to end the word:
    // "the" is correct and the rest starts at column 4.
    QTest::newRow("Latin then Katakana") << QStringLiteral("en_US") << QString::fromUtf8("theカタカナ\n")
                                         << QStringList {QString::fromUtf8("1:4: カタカナ")};
    QTest::newRow("Katakana then Latin") << QStringLiteral("en_US") << QString::fromUtf8("カタカナxyz the\n")
                                         << QStringList {QString::fromUtf8("1:1: カタカナ"),
                                                         QStringLiteral("1:5: xyz")};
    // Each of the four letters is a pair of UTF-16 units but one column. They fill columns 5 to 8,
    // which puts "wrold" at 10, not 14.
    QTest::newRow("Deseret word") << QStringLiteral("en_US") << QString::fromUtf8("the 𐐨𐐯𐑊𐐬 wrold\n")
                                  << QStringList {QString::fromUtf8("1:5: 𐐨𐐯𐑊𐐬"), QStringLiteral("1:10: wrold")};
    QTest::newRow("mathematical letters")
        << QStringLiteral("en_US") << QString::fromUtf8("𝐀𝐛𝐜 the\n") << QStringList {QString::fromUtf8("1:1: 𝐀𝐛𝐜")};
}

void tst_LexornTool::wordsThatTouchAndLettersOutsideTheBmp()
{
    QFETCH(QString, language);
    QFETCH(QString, input);
    QFETCH(QStringList, expected);

    // Lives until the end of the test, since the tool reads the lists from it during the run.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QProcessEnvironment environment = withWordLists(
        folder,
        {{QStringLiteral("en_US"), {QStringLiteral("the")}},
         {QStringLiteral("th_TH"),
          {QString::fromUtf8("ผม"), QString::fromUtf8("ชอบ"), QString::fromUtf8("กิน"), QString::fromUtf8("ข้าว")}}});
    const Run run = lexorn({QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"), language},
                           input.toUtf8(), environment);
    QCOMPARE(run.err, QString());
    QCOMPARE(findings(run), expected);
}

void tst_LexornTool::thaiWithTheRealDictionary()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the plugin search of the tool at the real backends. The change is made in a copy of
    // the environment, so the other tests keep using the test backend.
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(LEXORN_REAL_BACKENDS));
    if (!lexorn({QStringLiteral("list")}, QByteArray(), environment).out.contains(QLatin1String("th_TH")))
        QSKIP("no Thai dictionary is installed (Debian: hunspell-th)");

    const QStringList arguments {QStringLiteral("check"), QStringLiteral("--no-detect"), QStringLiteral("-l"),
                                 QStringLiteral("th_TH")};
    // "มาก" is a finding with the small list of the previous test but correct here, as a real
    // dictionary knows it.
    const Run correct = lexorn(arguments, QString::fromUtf8("ผมชอบกินข้าวมาก\n").toUtf8(), environment);
    QCOMPARE(correct.out, QString());
    QCOMPARE(correct.status, 0);

    // The misspelled second word of a sentence is found.
    const Run misspelled = lexorn(arguments, QString::fromUtf8("ผมมกาข้าว\n").toUtf8(), environment);
    QCOMPARE(misspelled.status, 1);
    // Just the start of the output is compared. The first word takes two columns, so the
    // misspelled one has to be found at 3.
    QVERIFY2(misspelled.out.startsWith(QString::fromUtf8("-:1:3: มกา")), qPrintable(misspelled.out));
}

// "en_US-variant_1" holds a few hundred variant spellings, meant to be
// added to a dictionary: on its own it flags "The" and "of".
void tst_LexornTool::aspellAddOnListsNotOffered()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(LEXORN_REAL_BACKENDS));
    const Run list = lexorn({QStringLiteral("list")}, QByteArray(), environment);
    // Both conditions are needed: the list has to be on the disk, and the Aspell backend has to be
    // loaded. Otherwise its absence from the output would prove nothing.
    if (!QFile::exists(QStringLiteral("/usr/lib/aspell/en_US-variant_1.multi"))
        || !list.out.contains(QLatin1String("Aspell]")))
        QSKIP("Aspell's English dictionaries are not installed (Debian: aspell-en)");

    QVERIFY2(!list.out.contains(QLatin1String("variant")), qPrintable(list.out));
    // A hyphen in the name alone must not hide a dictionary: this one is complete and has to be
    // offered exactly once. The first dot in the expression stands for the marker column.
    QVERIFY2(lines(list.out).filter(QRegularExpression(QStringLiteral("^. en_US-w_accents .*Aspell"))).size() == 1,
             qPrintable(list.out));
    const Run check = lexorn({QStringLiteral("check"), QStringLiteral("-l"), QStringLiteral("en_US-variant_1")},
                             "The house of the sun\n", environment);
    // Asking for the list by name is refused like an unknown language, before any text is checked.
    QCOMPARE(check.status, 2);
    QCOMPARE(check.out, QString());
}

void tst_LexornTool::addMakesWordsCorrect()
{
    // Shows that the word is unknown at first; without this the success after adding it would mean
    // nothing.
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("Lexornish")}).status, 1);
    QCOMPARE(lexorn({QStringLiteral("add"), QStringLiteral("Lexornish")}).status, 0);
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("Lexornish")}).status, 0);
    // Words are added for one language, here the default en_US, so German still does not know it.
    QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("de_DE"),
                     QStringLiteral("Lexornish")})
                 .status,
             1);
}

void tst_LexornTool::suggestListsReplacements()
{
    const Run run = lexorn({QStringLiteral("suggest"), QStringLiteral("teh"), QStringLiteral("wrold")});
    // The status is 0 although both words are misspelled: suggesting is a success in itself,
    // unlike check-words, which returns 1.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("teh: the, tea\nwrold: world\n"));
}

void tst_LexornTool::configSetValidates_data()
{
    // Every row has to be refused for a reason of its own: the name of the key, the type of the
    // value, its range, or a language or backend that does not exist.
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
    // The file exists because initTestCase() has stored a setting.
    QFile before(settingsFile);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();

    const Run run = lexorn({QStringLiteral("config"), QStringLiteral("set"), key, value});
    QCOMPARE(run.status, 2);
    // The message has to name the key, so that a user can tell which setting was refused.
    QVERIFY2(run.err.contains(key), qPrintable(run.err));

    QFile after(settingsFile);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compared byte by byte: a refused value must change neither its own entry nor another one in
    // the file.
    QCOMPARE(after.readAll(), stored);
}

void tst_LexornTool::configSetStores()
{
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                     QStringLiteral("false")})
                 .status,
             0);
    QVERIFY(lines(lexorn({QStringLiteral("config")}).out).contains(QStringLiteral("checkUppercase=false")));
    // With the option off, words in capitals are not checked.
    QCOMPARE(lexorn({QStringLiteral("check"), QStringLiteral("--no-detect")}, "WROLD wrold\n").out,
             QStringLiteral("-:1:7: wrold\n"));
    // Back to true, since later tests share this setting.
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                     QStringLiteral("true")})
                 .status,
             0);
}

void tst_LexornTool::configShowsWhatWasSet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // What "config" prints may differ from what was typed: the blank after a comma goes away, and
    // the ignore list "Zwei,Eins" comes back sorted as "Eins,Zwei".
    QTest::addColumn<QString>("shown");
    // The value set at the end of the row, because the settings outlive it. An empty one empties
    // the list.
    QTest::addColumn<QString>("restored");

    QTest::newRow("threshold") << "Lexorn_AsYouTypeDisableWordCount"
                               << "250"
                               << "250"
                               << "100";
    QTest::newRow("list") << "preferredLanguages"
                          << "de_DE, fr_FR"
                          << "de_DE,fr_FR"
                          << "";
    QTest::newRow("ignore list") << "ignore"
                                 << "Zwei,Eins"
                                 << "Eins,Zwei"
                                 << "";
}

void tst_LexornTool::configShowsWhatWasSet()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, restored);

    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), key, value}).status, 0);
    // This variable hides the function shownLines() for the rest of the test.
    const QStringList shownLines = lines(lexorn({QStringLiteral("config")}).out);
    QVERIFY2(shownLines.contains(key + QLatin1Char('=') + shown), qPrintable(shownLines.join(QLatin1Char('\n'))));
    // Every setting once, the ignore list last.
    QCOMPARE(shownLines.size(), 11);
    QVERIFY(shownLines.last().startsWith(QLatin1String("ignore=")));
    QCOMPARE(lexorn({QStringLiteral("config"), QStringLiteral("set"), key, restored}).status, 0);
}

void tst_LexornTool::personalListsOfAThirdPartyBackend()
{
    // Words left by other runs would change the expected text, so both lists are removed and then
    // rebuilt as far as the test needs them.
    QFile::remove(testBackendList(QStringLiteral("de_DE")));
    QFile::remove(testBackendList(QStringLiteral("fr_FR")));
    QCOMPARE(lexorn({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("de_DE"),
                     QStringLiteral("Zwiebelkuchen"), QStringLiteral("Apfelwein")})
                 .status,
             0);
    const QString german = QStringLiteral("de_DE (Test): ") + testBackendList(QStringLiteral("de_DE"))
        + QStringLiteral("\n  Zwiebelkuchen\n  Apfelwein\n");

    Run run = lexorn({QStringLiteral("personal"), QStringLiteral("list")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(german), qPrintable(run.out));
    // Without a language option, a list that holds no words is not mentioned.
    QVERIFY2(!run.out.contains(QLatin1String("fr_FR")), qPrintable(run.out));

    run = lexorn({QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"), QStringLiteral("fr_FR")});
    QCOMPARE(run.status, 0);
    // Asked for by its language, the same empty list is shown with its path, so a user can see
    // where it would be.
    QCOMPARE(run.out,
             QStringLiteral("fr_FR (Test): ") + testBackendList(QStringLiteral("fr_FR"))
                 + QStringLiteral("\n  (no words)\n"));

    run = lexorn({QStringLiteral("personal"), QStringLiteral("path")});
    QCOMPARE(run.status, 0);
    // "personal path" prints the folder of the lists, not a file, then a tab and the name of the
    // backend. path() gives that folder.
    QVERIFY2(
        lines(run.out).contains(QFileInfo(testBackendList(QStringLiteral("de_DE"))).path() + QStringLiteral("\tTest")),
        qPrintable(run.out));
}

void tst_LexornTool::personalRemoveFromAThirdPartyBackend_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("status");
    // The exact content of the list file afterwards, which also fixes the order of the words that
    // stay.
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("error");

    QTest::newRow("every word found") << QStringLiteral("de_DE")
                                      << QStringList {QStringLiteral("Apfelwein"), QStringLiteral("Handkäse")} << 0
                                      << QByteArray("Zwiebelkuchen\n") << QString();
    // The word that is found has to be removed even though the other one makes the run end with 1.
    QTest::newRow("one word in no list") << QStringLiteral("de_DE")
                                         << QStringList {QStringLiteral("Apfelwein"), QStringLiteral("Brezel")} << 1
                                         << QByteArray("Zwiebelkuchen\nHandkäse\n")
                                         << QStringLiteral("\"Brezel\" is in no personal word list of de_DE");
    // Words are matched with their case, so nothing is removed and the file stays complete.
    QTest::newRow("only the exact case") << QStringLiteral("de_DE") << QStringList {QStringLiteral("apfelwein")} << 1
                                         << QByteArray("Zwiebelkuchen\nApfelwein\nHandkäse\n")
                                         << QStringLiteral("\"apfelwein\" is in no personal word list");
    // The typed form is resolved first: the messages name de_DE, and it is that list which loses
    // the word.
    QTest::newRow("code as typed") << QStringLiteral("de-de")
                                   << QStringList {QStringLiteral("Apfelwein"), QStringLiteral("Brezel")} << 1
                                   << QByteArray("Zwiebelkuchen\nHandkäse\n")
                                   << QStringLiteral("\"Brezel\" is in no personal word list of de_DE");
}

void tst_LexornTool::personalRemoveFromAThirdPartyBackend()
{
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QFETCH(int, status);
    QFETCH(QByteArray, kept);
    QFETCH(QString, error);

    const QString list = testBackendList(QStringLiteral("de_DE"));
    // Each row starts from a fresh file, because the row before has taken words out of it.
    QFile::remove(list);
    // What the file holds after the add command below: the words in the order given, one to a
    // line.
    const QByteArray stored = QByteArray("Zwiebelkuchen\nApfelwein\nHandkäse\n");
    QCOMPARE(lexorn({QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("de_DE"),
                     QStringLiteral("Zwiebelkuchen"), QStringLiteral("Apfelwein"), QStringLiteral("Handkäse")})
                 .status,
             0);

    const Run run = lexorn(
        QStringList {QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), language} + words);
    QCOMPARE(run.status, status);
    QCOMPARE(readFile(list), kept);
    if (!error.isEmpty())
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
    // Works out which words should have been reported as removed: those that were in the list and
    // are not kept. For "Brezel", which was never stored, the message has to be absent.
    for (const QString &word : qAsConst(words)) {
        // The line feed makes the comparison run to the end of a line, so "Apfel" would not be
        // found in "Apfelwein".
        const QByteArray line = word.toUtf8() + '\n';
        const bool removed = stored.contains(line) && !kept.contains(line);
        QCOMPARE(run.out.contains(QStringLiteral("removed \"%1\" from de_DE (Test)").arg(word)), removed);
    }
    // The dictionaries no longer take what was removed.
    QCOMPARE(lexorn(QStringList {QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("de_DE")}
                    + QStringList {QStringLiteral("Zwiebelkuchen")})
                 .status,
             0);
    // Not every row removes this word; where it stays, there is nothing to check.
    if (!kept.contains("Apfelwein"))
        QCOMPARE(lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("de_DE"),
                         QStringLiteral("Apfelwein")})
                     .status,
                 1);
}

void tst_LexornTool::personalListThatIsNoFileFailsByName_data()
{
    // Reading and changing a list take different paths through the tool, so both commands are
    // tried on the same obstacle.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"),
                                          QStringLiteral("fr_FR")};
    QTest::newRow("remove") << QStringList {QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"),
                                            QStringLiteral("fr_FR"), QStringLiteral("mot")};
}

void tst_LexornTool::personalListThatIsNoFileFailsByName()
{
    QFETCH(QStringList, arguments);
    const QString list = testBackendList(QStringLiteral("fr_FR"));
    // mkpath() fails when a file already has this name, so a list left behind has to go first.
    QFile::remove(list);
    QVERIFY(QDir().mkpath(list));
    // The folder would break later runs for fr_FR, so it goes away on every way out of the test,
    // failed checks included.
    const auto removeFolder = qScopeGuard([&] { QDir(list).removeRecursively(); });

    const Run run = lexorn(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(list), qPrintable(run.err));
    // The tool could not read the list, so it must not claim that the word is not in it.
    QVERIFY2(!run.err.contains(QLatin1String("in no personal word list")), qPrintable(run.err));
    QVERIFY(QFileInfo(list).isDir());
}

void tst_LexornTool::toolLinksNoBackendLibrary()
{
    // Backends are plugins loaded at run time, so the tool itself must not depend on a spelling
    // engine. The entries read here are the direct dependencies, not those of the libraries it
    // links.
    const QStringList needed = neededLibraries(QStringLiteral(LEXORN_TOOL));
    // The tool does need the core library: the entries were read.
    QVERIFY2(needed.contains(QStringLiteral(LEXORN_CORE_SONAME)), qPrintable(needed.join(QLatin1Char(' '))));
    for (const QString &library : needed) {
        // The core library is in the list as well, so its name must not contain one of these
        // parts, "lexorn_" included.
        for (const char *engine : {"aspell", "hunspell", "nuspell", "lexorn_"})
            QVERIFY2(!library.contains(QLatin1String(engine)), qPrintable(library));
    }
}

void tst_LexornTool::everyCommandHasHelp_data()
{
    QTest::addColumn<QString>("command");
    // A new command has to be added here by hand; the row takes its name from the command.
    for (const char *command : {"list", "check", "check-words", "identify", "suggest", "add", "config", "personal"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void tst_LexornTool::everyCommandHasHelp()
{
    QFETCH(QString, command);
    const Run run = lexorn({command, QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    // The usage line has to go on with the name of the command, so the general help of the tool
    // does not pass for it.
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: lexorn ") + command), qPrintable(run.out));
}

// As the class is declared in this source file, its moc output has to be included here too.
LEXORN_TEST_MAIN(tst_LexornTool)
#include "tst_lexorntool.moc"
