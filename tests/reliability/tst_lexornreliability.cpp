// The lexorn tool and the backends it drives, treated as a hostile
// environment treats them: killed while writing, run side by side, on a full
// disk, on read-only files, on FIFOs and devices, without a home. The rounds
// are LEXORN_RELIABILITY_ROUNDS (default 3); the figures of each test are
// printed as INFO lines.
#include "childruns.h"

#include <lexorntest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// The limit where the duration is not what is tested. finish() kills a process that reaches it and
// reports finished as false.
constexpr int commandTimeoutMs = 60000;
// Far beyond what one command takes, well below what a hang would.
constexpr int hangTimeoutMs = 15000;

// How a run through QProcess ended. When finished is false the process was killed by finish() or
// did not start, so crashed and exitCode then say nothing about the tool's own end: look at
// finished first.
struct Run {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Unset, not a number, zero and negative values all give 3. The tests multiply it: 3 rounds make
// 30 kills of an add, 9 races of adds with a removal and 12 of two config sets.
int rounds()
{
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("LEXORN_RELIABILITY_ROUNDS", &ok);
    return ok && configured > 0 ? configured : 3;
}

using LexornTest::contentOf;
using LexornTest::writeFile;

// Dates the file that many seconds back, for both access and modification; a negative number dates
// it ahead, so -3600 is an hour from now. The check in here returns from this helper alone: a
// failure is recorded, but the caller goes on.
void setAge(const QString &path, int seconds)
{
    const time_t when = time(nullptr) - seconds;
    struct utimbuf times = {when, when};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Words of letters only, which every dictionary takes as words.
QStringList letterWords(const QString &prefix, int count)
{
    QStringList words;
    words.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString word = prefix;
        // Writes i in base 26 with the letters a to z as digits, lowest digit first and four
        // digits long: 0 gives "aaaa", 1 "baaa", 26 "abaa". The words are distinct up to a count
        // of 26^4, that is 456976, and are not in alphabetical order.
        for (int n = i, digit = 0; digit < 4; ++digit, n /= 26)
            word += QLatin1Char(char('a' + n % 26));
        words.append(word);
    }
    return words;
}

// A folder standing in for a user's home, and the environment that points
// every per-user folder into it.
class Home
{
public:
    // QTemporaryDir replaces the X's with characters that make the name unique, creates the folder
    // for its owner alone, and removes it with all it holds when the Home goes.
    Home()
        : m_dir(QDir::tempPath() + QStringLiteral("/lexorn-reliability-XXXXXX"))
    {
        // Traversable by the unprivileged user of the read-only cases.
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                  | QFileDevice::ExeGroup);
    }

    QString path() const
    {
        return m_dir.path();
    }
    // This path and the two below must agree with environment(): the settings lie under
    // XDG_CONFIG_HOME, the shared lists under XDG_DATA_HOME, and Aspell's list directly in HOME.
    // Change one side alone and the tests look at files the tool does not use.
    QString settingsFile() const
    {
        return path() + QStringLiteral("/.config/Orvel/Lexorn.conf");
    }
    QString sharedList(const QString &code) const
    {
        return path() + QStringLiteral("/.local/share/lexorn/personal/") + code + QStringLiteral(".dic");
    }
    QString aspellList() const
    {
        return path() + QStringLiteral("/.aspell.en.pws");
    }

    // Makes @p backend the default one, so that the words go to its list
    // whichever other backend serves the code too.
    void useBackend(const QString &backend) const
    {
        // The file is truncated, so any settings written before are lost. A test that needs
        // settings of its own writes them itself and does not call this.
        QDir().mkpath(QFileInfo(settingsFile()).path());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\ndefaultClient=" + backend.toUtf8() + '\n');
    }

    QProcessEnvironment environment() const
    {
        // Starts from the caller's environment, so that PATH and the like stay, and then redirects
        // the per-user folders. Each call returns a new object, which a test may change without
        // touching the Home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
        // A dictionary path set by whoever runs the tests would add dictionaries to those the
        // tests expect. Tests that want one set it again themselves.
        env.remove(QStringLiteral("DICPATH"));
        return env;
    }

private:
    QTemporaryDir m_dir;
};

// A 64 KiB tmpfs mounted over a home, so that writes there soon run out of
// room; unmounted again when it goes out of scope.
class SmallDisk
{
public:
    // The mount hides whatever the home held before, so files must be written after this. When it
    // is not possible, nothing is mounted, skipReason() says why, and the test is to skip.
    explicit SmallDisk(const Home &home)
        : m_path(QFile::encodeName(home.path()))
    {
        if (::geteuid() != 0) {
            m_skipReason = QStringLiteral("mounting a small tmpfs needs root");
            return;
        }
        if (::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            m_skipReason = QStringLiteral("cannot mount a 64 KiB tmpfs (%1): the full-disk case is not run here")
                               .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    // MNT_DETACH takes the mount out of the tree even while something in it is still open. This
    // must run before QTemporaryDir removes the folder, so a SmallDisk is declared after its Home:
    // locals are destroyed in reverse order.
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const
    {
        return m_mounted;
    }
    QString skipReason() const
    {
        return m_skipReason;
    }

private:
    QByteArray m_path;
    QString m_skipReason;
    bool m_mounted = false;
};

// Returns as soon as the start is requested, which lets tests run several tools side by side. The
// caller owns the process; deleting a QProcess that still runs kills it.
QProcess *startLexorn(const QStringList &arguments, const QProcessEnvironment &env, const QString &program = {})
{
    auto *process = new QProcess;
    process->setProcessEnvironment(env);
    if (program.isEmpty())
        process->start(QStringLiteral(LEXORN_TOOL), arguments);
    else
        process->start(program, arguments);
    return process;
}

// waitForFinished() is false at the timeout and also when the program could not be started. It
// collects both output channels while it waits, so a tool with much to say does not block on a
// full pipe. After the kill a second wait reaps the process before its state is read.
Run finish(QProcess &process, int timeoutMs = commandTimeoutMs)
{
    Run run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run lexorn(const QStringList &arguments, const QProcessEnvironment &env, int timeoutMs = commandTimeoutMs)
{
    std::unique_ptr<QProcess> process(startLexorn(arguments, env));
    return finish(*process, timeoutMs);
}

// The tool run through the shell, for redirections QProcess cannot make
// and arguments that are not valid UTF-8; "$L" is the tool.
Run shell(const QString &script, QProcessEnvironment env, int timeoutMs = commandTimeoutMs)
{
    // The environment is taken by value, so the variable added here does not reach the caller's.
    // Being an environment variable, the tool's path can hold spaces as long as scripts write it
    // in double quotes.
    env.insert(QStringLiteral("L"), QStringLiteral(LEXORN_TOOL));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    return finish(process, timeoutMs);
}

QString describe(const Run &run)
{
    // The two outputs go in through one arg() call, which replaces both markers in a single pass.
    // In separate calls, a "%5" within the standard output would be taken for the marker of the
    // standard error.
    return QStringLiteral("finished %1, crashed %2, exit %3\nstdout: %4\nstderr: %5")
        .arg(run.finished)
        .arg(run.crashed)
        .arg(run.exitCode)
        .arg(run.out, run.err);
}

// The words of an Aspell list, failing the test unless it is a whole list.
QStringList aspellWords(const QString &path)
{
    // Faults come back as entries in angle brackets, which no test word contains, so that a broken
    // list shows up in the callers' comparisons. A missing or wrong header gives one such entry in
    // place of all words.
    QList<QByteArray> lines = contentOf(path).split('\n');
    if (lines.isEmpty() || !lines.first().startsWith("personal_ws-1.1 en ")) {
        qWarning() << "not an Aspell list:" << path << lines.value(0);
        return {QStringLiteral("<not an Aspell list>")};
    }
    // simplified() drops the blank that ends a header without an encoding. "personal_ws-1.1 en 3
    // utf-8" splits into four fields, of which index 2 is the count.
    const QList<QByteArray> header = lines.takeFirst().simplified().split(' ');
    QStringList words;
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            words.append(QString::fromUtf8(line));
    }
    // The header's count must match the words found. With a count of 3 over two words, "<count 3
    // for 2 words>" is added, so the list has three entries and the callers' size checks see one
    // too many only if the words themselves are right.
    if (header.value(2).toInt() != words.size())
        words.append(
            QStringLiteral("<count %1 for %2 words>").arg(QString::fromLatin1(header.value(2))).arg(words.size()));
    return words;
}

// The shared list has no header and no count, so a list cut off at a line end looks whole here.
// The callers have to compare the words with those they expect.
QStringList sharedWords(const QString &path)
{
    QStringList words;
    for (const QByteArray &line : contentOf(path).split('\n')) {
        if (!line.isEmpty())
            words.append(QString::fromUtf8(line));
    }
    return words;
}

QByteArray aspellListOf(const QStringList &words)
{
    // As Aspell writes it: no encoding named, the language's own.
    QByteArray data = "personal_ws-1.1 en " + QByteArray::number(words.size()) + " \n";
    // One byte a letter, to agree with a header that names no encoding. The words the tests pass
    // are plain ASCII, the same bytes in either encoding.
    for (const QString &word : words)
        data += word.toLatin1() + '\n';
    return data;
}

QByteArray sharedListOf(const QStringList &words)
{
    QByteArray data;
    for (const QString &word : words)
        data += word.toUtf8() + '\n';
    return data;
}

// Words beyond those asked for are accepted, so the callers compare sizes too where extra entries
// matter. The set keeps this quick for the kill test, which looks up some 100000 words after each
// kill.
bool containsAll(const QStringList &list, const QStringList &words)
{
    const QSet<QString> present(list.cbegin(), list.cend());
    for (const QString &word : words) {
        if (!present.contains(word))
            return false;
    }
    return true;
}

// Runs @p arguments as the unprivileged "nobody", keeping the environment.
QStringList asNobody(const QStringList &arguments)
{
    // These are the arguments of setpriv, so the program to start is m_setpriv and not the tool.
    // Clearing the groups takes away root's supplementary ones, which could still open files to
    // it, and "--" ends setpriv's own options.
    return QStringList {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral(LEXORN_TOOL)}
    + arguments;
}

void chownTree(const QString &path, uid_t uid, gid_t gid)
{
    ::chown(QFile::encodeName(path).constData(), uid, gid);
    QDir dir(path);
    // Hidden entries have to be asked for: .config, .local and .aspell.en.pws all begin with a
    // dot, and without the flag they would stay root's.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Links are not entered and lchown() changes the link itself, so nothing outside the tree
        // changes its owner through a link in it.
        if (entry.isDir() && !entry.isSymLink())
            chownTree(entry.filePath(), uid, gid);
        else
            ::lchown(QFile::encodeName(entry.filePath()).constData(), uid, gid);
    }
}

} // namespace

class tst_LexornReliability : public QObject
{
    Q_OBJECT

private:
    // Filled once by initTestCase() and read by the tests after that. They say what this machine
    // can run.
    bool m_haveAspell = false;
    QString m_setpriv;
    bool m_nobodyCanRun = false;
    uid_t m_nobodyUid = 0;
    gid_t m_nobodyGid = 0;

    void requireAspell()
    {
        if (!m_haveAspell)
            QSKIP("Aspell's English dictionary is not installed");
    }
    // The list of @p backend ("Aspell" or "Nuspell") in @p home.
    static QString listOf(const Home &home, const QString &backend)
    {
        // The backend's name settles the file, the code, and the format to read and write, in this
        // helper and the three below. Aspell is tested with "en" and a list with a header, the
        // other backend with "en_US" and the plain shared list. The four must agree, or a test
        // would write one list and examine another.
        return backend == QLatin1String("Aspell") ? home.aspellList() : home.sharedList(QStringLiteral("en_US"));
    }
    static QString codeOf(const QString &backend)
    {
        return backend == QLatin1String("Aspell") ? QStringLiteral("en") : QStringLiteral("en_US");
    }
    static QStringList wordsOf(const QString &backend, const QString &path)
    {
        return backend == QLatin1String("Aspell") ? aspellWords(path) : sharedWords(path);
    }
    static QByteArray listWith(const QString &backend, const QStringList &words)
    {
        return backend == QLatin1String("Aspell") ? aspellListOf(words) : sharedListOf(words);
    }
    void addBackendRows();
    void requireBackend(const QString &backend)
    {
        if (backend == QLatin1String("Aspell"))
            requireAspell();
    }
    // Root passes over permission bits, so a read-only file does not stop it and the cases need
    // another user. Becoming that user in turn needs root.
    void requireNobody()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to run the tool as the unprivileged user nobody");
        if (!m_nobodyCanRun)
            QSKIP("setpriv cannot run the built tool as nobody here");
    }

private Q_SLOTS:
    void initTestCase();

    void killedAddLeavesTheOldOrTheNewList_data();
    void killedAddLeavesTheOldOrTheNewList();
    void fullDiskFailsTheAddAndKeepsTheList_data();
    void fullDiskFailsTheAddAndKeepsTheList();
    void fullDiskFailsTheConfigSet();
    void concurrentAddsLoseNoWord_data();
    void concurrentAddsLoseNoWord();
    void addRacingRemoveLosesNothing_data();
    void addRacingRemoveLosesNothing();
    void removeFromAnUnwritableListReportsOnlyTheError_data();
    void removeFromAnUnwritableListReportsOnlyTheError();
    void readOnlyListIsLeftByteForByte_data();
    void readOnlyListIsLeftByteForByte();

    void concurrentConfigSetsKeepBothChanges();
    void configSetFailsWhenTheSettingsCannotBeSaved_data();
    void configSetFailsWhenTheSettingsCannotBeSaved();
    void readOnlySettingsFailTheConfigSet();
    void linkedSettingsFileIsWrittenThrough_data();
    void linkedSettingsFileIsWrittenThrough();
    void unparsableSettingsFileIsKept();
    void emptySettingsLockIsTakenOver_data();
    void emptySettingsLockIsTakenOver();
    void abandonedSettingsScratchFilesAreRemoved();

    void oddFilesAreRefusedByName_data();
    void oddFilesAreRefusedByName();
    void outputErrorsExitTwo_data();
    void outputErrorsExitTwo();
    void inputErrorsExitTwo_data();
    void inputErrorsExitTwo();
    void withoutHomeNoListIsWritten_data();
    void withoutHomeNoListIsWritten();
    void invalidUtf8WordIsRejected();
    void malformedDictionariesAreRefused_data();
    void malformedDictionariesAreRefused();

    void userFileFaultsAreHandled_data();
    void userFileFaultsAreHandled();
};

void tst_LexornReliability::initTestCase()
{
    Home home;
    const Run list = lexorn({QStringLiteral("list")}, home.environment());
    // The tool's list has a line for each code with its backends. One that starts with two blanks
    // and "en " and names Aspell means that Aspell serves plain English.
    for (const QString &line : list.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("  en ")) && line.contains(QLatin1String("Aspell")))
            m_haveAspell = true;
    }
    const Run nuspell =
        lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("hello")},
               home.environment());
    // The tests rely on an en_US dictionary. When a check fails in initTestCase(), Qt Test runs
    // none of the test functions, so a missing dictionary shows up once and not in each test.
    QVERIFY2(nuspell.exitCode == 0, qPrintable(describe(nuspell)));

    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() == 0 && !m_setpriv.isEmpty()) {
        // Runs the tool itself as nobody, not just setpriv, because the build folder may be closed
        // to other users. A probe that cannot start or ends with an error leaves m_nobodyCanRun
        // false.
        QProcess probe;
        probe.start(m_setpriv, asNobody({QStringLiteral("--version")}));
        m_nobodyCanRun = probe.waitForFinished(commandTimeoutMs) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0;
        QProcess id;
        // Asks for the numeric ids, which chown() needs. The same QProcess can be started again
        // once it has finished.
        id.start(QStringLiteral("id"), {QStringLiteral("-u"), QStringLiteral("nobody")});
        id.waitForFinished();
        m_nobodyUid = uid_t(id.readAllStandardOutput().trimmed().toUInt());
        id.start(QStringLiteral("id"), {QStringLiteral("-g"), QStringLiteral("nobody")});
        id.waitForFinished();
        m_nobodyGid = gid_t(id.readAllStandardOutput().trimmed().toUInt());
    }
    qInfo("rounds: %d, Aspell: %s, read-only cases as nobody: %s", rounds(), m_haveAspell ? "yes" : "no",
          m_nobodyCanRun ? "yes" : "no");
}

// The value is both what useBackend() writes as the default backend and what the helpers compare
// with "Aspell". The second row stands for the shared list, which is reached through Nuspell here.
void tst_LexornReliability::addBackendRows()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("Aspell's list") << QStringLiteral("Aspell");
    QTest::newRow("the shared Hunspell-format list") << QStringLiteral("Nuspell");
}

void tst_LexornReliability::killedAddLeavesTheOldOrTheNewList_data()
{
    addBackendRows();
}

void tst_LexornReliability::killedAddLeavesTheOldOrTheNewList()
{
    QFETCH(QString, backend);
    requireBackend(backend);
    Home home;
    home.useBackend(backend);
    const QString list = listOf(home, backend);
    // The length of the list stretches the time the tool spends on reading and writing it, so that
    // a kill has a chance of landing there.
    const QStringList old = letterWords(QStringLiteral("zq"), 100000);
    writeFile(list, listWith(backend, old));

    // How long an add takes when it is let finish, to kill it anywhere in it.
    QElapsedTimer clock;
    clock.start();
    const Run whole = lexorn({QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend), QStringLiteral("zzfirst")},
                             home.environment());
    QVERIFY2(whole.exitCode == 0, qPrintable(describe(whole)));
    // The kills are spread over this time. At least 20 ms are assumed, so the random range is not
    // empty or tiny when the add was very quick.
    const qint64 duration = qMax<qint64>(clock.elapsed(), 20);
    const QStringList before = wordsOf(backend, list);
    QCOMPARE(before.size(), old.size() + 1);

    const int kills = 10 * rounds();
    int killedBefore = 0;
    int killedAfter = 0;
    int killedWhileWriting = 0;
    const QDir folder = QFileInfo(list).dir();
    // The list's own name with ".lexorn-" and more behind it. Aspell's list begins with a dot, and
    // so do its scratch files, hence QDir::Hidden wherever this pattern is used.
    const QStringList scratchPattern {QFileInfo(list).fileName() + QStringLiteral(".lexorn-*")};
    for (int round = 0; round < kills; ++round) {
        // The last of round + 1 words is the one for the number round: round 0 adds "zzkillaaaa",
        // round 1 "zzkillbaaa". As each round has its own word, finding it shows that this round's
        // add got through.
        const QString word = QStringLiteral("zzkill") + letterWords(QString(), round + 1).constLast();
        std::unique_ptr<QProcess> process(
            startLexorn({QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend), word}, home.environment()));
        // The delay must count from the start of the program, not from the request to start it.
        QVERIFY(process->waitForStarted());
        // Every other kill lands near the end, where the list is written.
        const quint32 window = quint32(duration * 1000);
        // In microseconds. For an add of 200 ms, even rounds kill between 0 and 200 ms, odd ones
        // between 140 and 220 ms. The range runs past the measured time, so some kills may come
        // after the new list is in place.
        const quint32 delay = round % 2 == 0 ? QRandomGenerator::global()->bounded(window)
                                             : window * 7 / 10 + QRandomGenerator::global()->bounded(window * 4 / 10);
        QThread::usleep(delay);
        // On Unix this is SIGKILL, which a program cannot catch: the tool gets no chance to tidy
        // up, and what is on disk is what it had done by then.
        process->kill();
        process->waitForFinished();
        const QStringList after = wordsOf(backend, list);
        // The rule under test: the old words are all there after a kill at any moment. The next
        // check allows one more entry, and that must be the word of this round.
        QVERIFY2(containsAll(after, before),
                 qPrintable(
                     QStringLiteral("round %1: %2 words left of %3").arg(round).arg(after.size()).arg(before.size())));
        QVERIFY2(after.size() == before.size() || (after.size() == before.size() + 1 && after.contains(word)),
                 qPrintable(QStringLiteral("round %1: %2 words").arg(round).arg(after.size())));
        // A new list not yet renamed into place: killed while writing it.
        // It is removed here so that the next round counts its own.
        const QStringList scratch = folder.entryList(scratchPattern, QDir::Files | QDir::Hidden);
        // Adds 1 when at least one scratch file was found, so it counts kills and not files.
        killedWhileWriting += !scratch.isEmpty();
        for (const QString &name : scratch)
            QVERIFY(QFile::remove(folder.filePath(name)));
        if (after.size() == before.size()) {
            ++killedBefore;
        } else {
            // The new list had already replaced the old one. Putting the old words back keeps
            // "before" true for the next round, whose checks compare with it.
            ++killedAfter;
            // The next round starts from what the file holds.
            writeFile(list, listWith(backend, before));
        }
    }
    // After all the kills a plain add must still succeed, whatever the last killed process left
    // behind, and must leave no scratch file of its own.
    const Run last = lexorn({QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend), QStringLiteral("zzlast")},
                            home.environment());
    QVERIFY2(last.exitCode == 0, qPrintable(describe(last)));
    QCOMPARE(folder.entryList(scratchPattern, QDir::Files | QDir::Hidden), QStringList());
    qInfo("%s: %d kills of an add to a 100000-word list; %d before the new list was in place (%d of them while "
          "writing it), %d after; none lost a word",
          qPrintable(backend), kills, killedBefore, killedWhileWriting, killedAfter);
}

void tst_LexornReliability::fullDiskFailsTheAddAndKeepsTheList_data()
{
    addBackendRows();
}

void tst_LexornReliability::fullDiskFailsTheAddAndKeepsTheList()
{
    QFETCH(QString, backend);
    requireBackend(backend);
    Home home;
    const SmallDisk disk(home);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.skipReason()));
    // Written after the mount, or the tmpfs would hide it.
    home.useBackend(backend);

    const QString list = listOf(home, backend);
    // Each word takes 10 bytes with its line end, 25000 in all, so the old list fits on the 64 KiB
    // disk with room left.
    const QStringList old = letterWords(QStringLiteral("zqold"), 2500);
    writeFile(list, listWith(backend, old));
    // Each of these takes 43 bytes, 17200 in all. The complete new list would be about 42200
    // bytes, which fits by itself but not next to the old 25000, as both exist until the new one
    // is renamed into place: 67200 is more than 65536.
    const QStringList added = letterWords(QStringLiteral("zqnewwordthatisratherlongtofillthedisk"), 400);
    const Run run =
        lexorn(QStringList {QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend)} + added, home.environment());
    QVERIFY2(run.finished && !run.crashed, qPrintable(describe(run)));
    QCOMPARE(run.exitCode, 2);

    const QStringList after = wordsOf(backend, list);
    QVERIFY2(containsAll(after, old), qPrintable(QStringLiteral("%1 words left").arg(after.size())));
    // What the tool says and what the list holds are compared word by word: a word is either
    // reported and stored or neither. The closing quote in the pattern keeps a word from matching
    // a longer one.
    int reported = 0;
    for (const QString &word : added) {
        const bool said = run.out.contains(QStringLiteral("added \"%1\"").arg(word));
        reported += said;
        QVERIFY2(said == after.contains(word), qPrintable(word));
    }
    // Rules out entries that are neither old nor reported. The next check makes sure that at least
    // one word failed; if all had fitted, the disk was not full and the test would show nothing.
    QCOMPARE(after.size(), old.size() + reported);
    QVERIFY(reported < added.size());
    qInfo("%s on a full 64 KiB disk: %d of %d words added and reported, the other %d failed with exit 2; "
          "all %d old words kept",
          qPrintable(backend), reported, int(added.size()), int(added.size()) - reported, int(old.size()));
}

void tst_LexornReliability::fullDiskFailsTheConfigSet()
{
    Home home;
    const SmallDisk disk(home);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.skipReason()));
    const QByteArray settings = "[General]\ncheckUppercase=true\n";
    writeFile(home.settingsFile(), settings);
    // Whatever room is left goes to another file.
    QFile filler(home.path() + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    // QFile buffers what is written, so it is flush() that meets the full disk. The loop ends at
    // the first block that does not go through. The settings file has to be written before this,
    // while there is room.
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();

    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        home.environment());
    // The tool must fail, name the file it could not save and leave the old settings byte for
    // byte, not truncated or half written.
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(home.settingsFile()), qPrintable(run.err));
    QCOMPARE(contentOf(home.settingsFile()), settings);
}

void tst_LexornReliability::concurrentAddsLoseNoWord_data()
{
    addBackendRows();
}

void tst_LexornReliability::concurrentAddsLoseNoWord()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    QFETCH(QString, backend);
    requireBackend(backend);
    const int writers = 20;
    for (int round = 0; round < rounds(); ++round) {
        // A new home each round means that no list exists yet, so the writers also race to create
        // it.
        Home home;
        home.useBackend(backend);
        std::vector<std::unique_ptr<QProcess>> processes;
        QStringList expected;
        for (int writer = 0; writer < writers; ++writer) {
            // Each writer gets a prefix of its own: the first writes "zqwaaaa" and "aaaa", "baaa"
            // and so on behind it, the second "zqwbaaa". The 20 writers with 5 words each make 100
            // distinct words, so a missing one was lost and did not merely coincide with
            // another's.
            const QStringList words =
                letterWords(QStringLiteral("zqw") + letterWords(QString(), writer + 1).constLast(), 5);
            expected += words;
            processes.emplace_back(
                startLexorn(QStringList {QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend)} + words,
                            home.environment()));
        }
        // The waiting begins after all have been started; waiting within the loop above would run
        // them one after the other.
        for (auto &process : processes) {
            const Run run = finish(*process);
            QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
        }
        const QStringList after = wordsOf(backend, listOf(home, backend));
        QVERIFY2(
            containsAll(after, expected),
            qPrintable(QStringLiteral("round %1: %2 of %3 words").arg(round).arg(after.size()).arg(expected.size())));
        // With all expected words present, an equal size rules out duplicates and stray entries as
        // well.
        QCOMPARE(after.size(), expected.size());
    }
    qInfo("%s: %d rounds of %d concurrent adds of 5 words, no word lost", qPrintable(backend), rounds(), writers);
}

void tst_LexornReliability::addRacingRemoveLosesNothing_data()
{
    addBackendRows();
}

void tst_LexornReliability::addRacingRemoveLosesNothing()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    QFETCH(QString, backend);
    requireBackend(backend);
    for (int round = 0; round < rounds() * 3; ++round) {
        Home home;
        home.useBackend(backend);
        const QStringList kept = letterWords(QStringLiteral("zqkeep"), 200);
        const QStringList doomed = letterWords(QStringLiteral("zqgone"), 10);
        // Two groups stand in the file from the start: 200 words nobody touches and 10 that are to
        // go. A writer that worked from an outdated copy would bring back a removed word or drop
        // an added one.
        writeFile(listOf(home, backend), listWith(backend, kept + doomed));
        const QStringList added = letterWords(QStringLiteral("zqnew"), 10);

        std::unique_ptr<QProcess> remover(startLexorn(
            QStringList {QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), codeOf(backend)}
                + doomed,
            home.environment()));
        std::vector<std::unique_ptr<QProcess>> adders;
        // One process for each word, so ten adds compete with one removal for the same file.
        for (const QString &word : added)
            adders.emplace_back(
                startLexorn({QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend), word}, home.environment()));
        const Run removal = finish(*remover);
        for (auto &adder : adders)
            QCOMPARE(finish(*adder).exitCode, 0);

        QVERIFY2(removal.exitCode == 0, qPrintable(describe(removal)));
        // The doomed words were in the list from the beginning, so the removal must not claim
        // otherwise, however often the file was replaced under it.
        QVERIFY2(!removal.err.contains(QLatin1String("in no personal word list")), qPrintable(removal.err));
        const QStringList after = wordsOf(backend, listOf(home, backend));
        QVERIFY2(containsAll(after, kept + added), qPrintable(QStringLiteral("round %1").arg(round)));
        for (const QString &word : doomed) {
            QVERIFY(!after.contains(word));
            QVERIFY(removal.out.contains(QStringLiteral("removed \"%1\"").arg(word)));
        }
    }
    qInfo("%s: %d rounds of a removal of 10 words racing 10 adds, nothing lost or misreported", qPrintable(backend),
          rounds() * 3);
}

void tst_LexornReliability::removeFromAnUnwritableListReportsOnlyTheError_data()
{
    addBackendRows();
}

void tst_LexornReliability::removeFromAnUnwritableListReportsOnlyTheError()
{
    QFETCH(QString, backend);
    requireBackend(backend);
    requireNobody();
    Home home;
    home.useBackend(backend);
    const QString list = listOf(home, backend);
    const QByteArray content = listWith(backend, {QStringLiteral("zqalpha"), QStringLiteral("zqbeta")});
    writeFile(list, content);
    QDir().mkpath(home.path() + QStringLiteral("/.config"));
    chownTree(home.path(), m_nobodyUid, m_nobodyGid);
    // Neither the list nor its folder can be written.
    QVERIFY(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // Replacing a file by renaming needs write permission on its folder, not on the file. So the
    // folder is closed as well; a read-only list alone could still be replaced. For Aspell's list
    // that folder is the home itself.
    QVERIFY(QFile::setPermissions(QFileInfo(list).path(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));

    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(m_setpriv,
                  asNobody({QStringLiteral("personal"), QStringLiteral("remove"), QStringLiteral("-l"), codeOf(backend),
                            QStringLiteral("zqalpha")}));
    const Run run = finish(process);
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    // The error must be the one about writing. Saying that the word is in no list would be wrong,
    // since it is there, and nothing may be reported as removed.
    QVERIFY2(run.err.contains(QLatin1String("could not change")), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QLatin1String("in no personal word list")), qPrintable(run.err));
    QVERIFY2(!run.out.contains(QLatin1String("removed")), qPrintable(run.out));
    QCOMPARE(contentOf(list), content);
}

void tst_LexornReliability::readOnlyListIsLeftByteForByte_data()
{
    addBackendRows();
}

void tst_LexornReliability::readOnlyListIsLeftByteForByte()
{
    QFETCH(QString, backend);
    requireBackend(backend);
    requireNobody();
    Home home;
    home.useBackend(backend);
    const QString list = listOf(home, backend);
    const QByteArray content = listWith(backend, letterWords(QStringLiteral("zqro"), 50));
    writeFile(list, content);
    // The list has to belong to nobody before the folder is closed, so that the tool runs as the
    // owner of everything it meets and is stopped by the permission bits alone.
    chownTree(home.path(), m_nobodyUid, m_nobodyGid);
    // The folder loses its write bit while the list keeps its mode: no file can be created or
    // renamed in there. The tool has to fail with the list untouched and not claim an add.
    QVERIFY(QFile::setPermissions(QFileInfo(list).path(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));

    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(m_setpriv,
                  asNobody({QStringLiteral("add"), QStringLiteral("-l"), codeOf(backend), QStringLiteral("zqnever")}));
    const Run run = finish(process);
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(!run.out.contains(QLatin1String("added")), qPrintable(run.out));
    QCOMPARE(contentOf(list), content);
}

void tst_LexornReliability::concurrentConfigSetsKeepBothChanges()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    // The "::" is needed: within its own initializer the plain name would already mean this
    // variable and not the function.
    const int rounds = 4 * ::rounds();
    for (int round = 0; round < rounds; ++round) {
        Home home;
        // Two processes each change a different key of the same file, which does not exist yet. If
        // both read it before either wrote, the later one would save the file without the other's
        // key.
        std::unique_ptr<QProcess> first(startLexorn({QStringLiteral("config"), QStringLiteral("set"),
                                                     QStringLiteral("checkUppercase"), QStringLiteral("false")},
                                                    home.environment()));
        std::unique_ptr<QProcess> second(startLexorn({QStringLiteral("config"), QStringLiteral("set"),
                                                      QStringLiteral("autodetectLanguage"), QStringLiteral("false")},
                                                     home.environment()));
        QCOMPARE(finish(*first).exitCode, 0);
        QCOMPARE(finish(*second).exitCode, 0);
        // Read with QSettings and not as text, since the order of the keys depends on who wrote
        // first. Keys without a group are those of the [General] section.
        QSettings stored(home.settingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("checkUppercase")).toString(), QStringLiteral("false"));
        QCOMPARE(stored.value(QStringLiteral("autodetectLanguage")).toString(), QStringLiteral("false"));
    }
    qInfo("%d rounds of two concurrent config sets, both changes kept in each", rounds);
}

void tst_LexornReliability::configSetFailsWhenTheSettingsCannotBeSaved_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("XDG_CONFIG_HOME is a file") << QStringLiteral("config home is a file");
    QTest::newRow("the settings file is a folder") << QStringLiteral("folder");
}

void tst_LexornReliability::configSetFailsWhenTheSettingsCannotBeSaved()
{
    QFETCH(QString, obstacle);
    Home home;
    QProcessEnvironment env = home.environment();
    // The path the error message must contain. It differs between the two rows, because the tool
    // is pointed to another config folder in one of them.
    QString named = home.settingsFile();
    if (obstacle == QLatin1String("folder")) {
        // Makes a folder with the very name of the settings file, so the path exists but cannot be
        // opened as a file.
        QVERIFY(QDir().mkpath(home.settingsFile()));
    } else {
        // A regular file stands where the config folder should be, so no folder can be made below
        // it. This stops root too, unlike permission bits.
        writeFile(home.path() + QStringLiteral("/a-file"), "not a folder\n");
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/a-file"));
        named = home.path() + QStringLiteral("/a-file/Orvel/Lexorn.conf");
    }
    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        env);
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
}

void tst_LexornReliability::readOnlySettingsFailTheConfigSet()
{
    requireNobody();
    Home home;
    writeFile(home.settingsFile(), "[General]\ncheckUppercase=true\n");
    chownTree(home.path(), m_nobodyUid, m_nobodyGid);
    const QString folder = QFileInfo(home.settingsFile()).path();
    // Both the folder and the file are closed, so neither replacing the file nor writing into it
    // is possible for its owner.
    QVERIFY(QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(home.settingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(m_setpriv,
                  asNobody({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                            QStringLiteral("false")}));
    const Run run = finish(process);
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(home.settingsFile()), qPrintable(run.err));
    QCOMPARE(contentOf(home.settingsFile()), QByteArray("[General]\ncheckUppercase=true\n"));
}

void tst_LexornReliability::linkedSettingsFileIsWrittenThrough_data()
{
    QTest::addColumn<bool>("linkOfAnother");
    QTest::addColumn<bool>("fileOfAnother");
    QTest::newRow("link and file of the user") << false << false;
    // Root, running in a user's home, must not follow the user's link
    // into a file of the link's choosing.
    QTest::newRow("link to a file of another user") << false << true;
    QTest::newRow("link of another user") << true << false;
}

void tst_LexornReliability::linkedSettingsFileIsWrittenThrough()
{
    QFETCH(bool, linkOfAnother);
    QFETCH(bool, fileOfAnother);
    const bool refused = linkOfAnother || fileOfAnother;
    if (refused && ::geteuid() != 0)
        QSKIP("needs root, to give a link or a file to another user");
    Home home;
    const QString target = home.path() + QStringLiteral("/dotfiles/lexorn.conf");
    const QByteArray old = "[General]\ncheckUppercase=true\n";
    writeFile(target, old);
    // Readable by the owner and the group and writable by the owner alone. The success case
    // compares this mode again at the end, as a newly created file would usually have another one.
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QDir().mkpath(QFileInfo(home.settingsFile()).path());
    QVERIFY(QFile::link(target, home.settingsFile()));
    // chown() gives away the file behind the link and lchown() the link itself, so each row
    // changes just one of the two owners.
    if (fileOfAnother)
        QCOMPARE(::chown(QFile::encodeName(target).constData(), m_nobodyUid, m_nobodyGid), 0);
    if (linkOfAnother)
        QCOMPARE(::lchown(QFile::encodeName(home.settingsFile()).constData(), m_nobodyUid, m_nobodyGid), 0);

    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        home.environment());
    // Holds for all rows: writing by renaming over the settings path would have put a regular file
    // in place of the link.
    QVERIFY(QFileInfo(home.settingsFile()).isSymLink());
    if (refused) {
        QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
        QVERIFY2(run.err.contains(QLatin1String("symbolic link")) && run.err.contains(home.settingsFile()),
                 qPrintable(run.err));
        QCOMPARE(contentOf(target), old);
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QVERIFY(contentOf(target).contains("checkUppercase=false"));
    // In Qt's permission bits the digits stand for owner, current user, group and others. The mask
    // 0x7077 drops the second one, which depends on who runs the test.
    QCOMPARE(QFile::permissions(target) & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

// The link and its target belong to the user who runs the test, so it is the content that has to
// make the tool refuse. Saving anyway would replace the notes with settings.
void tst_LexornReliability::unparsableSettingsFileIsKept()
{
    Home home;
    const QString target = home.path() + QStringLiteral("/notes.txt");
    const QByteArray notes = "# my notes\nthis is not a settings file\n";
    writeFile(target, notes);
    QDir().mkpath(QFileInfo(home.settingsFile()).path());
    QVERIFY(QFile::link(target, home.settingsFile()));
    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        home.environment());
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(home.settingsFile()), qPrintable(run.err));
    QCOMPARE(contentOf(target), notes);
}

void tst_LexornReliability::emptySettingsLockIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lockContent");
    QTest::addColumn<bool>("emptyTakeOverLock");
    // Seconds into the past, as setAge() takes them; -3600 dates the lock an hour ahead.
    QTest::addColumn<int>("age");
    // What a writer killed right after creating its lock leaves.
    QTest::newRow("empty lock") << QByteArray() << false << 5;
    // The clock was set back after the writer died.
    QTest::newRow("empty lock dated an hour ahead") << QByteArray() << false << -3600;
    // A dead writer's lock, and the lock QLockFile takes while removing
    // it, left empty by a process killed right then.
    QTest::newRow("dead owner's lock, empty take-over lock")
        << QByteArray("999999999\nlexorn\n" + QSysInfo::machineHostName().toUtf8() + '\n') << true << 5;
}

// Leftover locks must not block the tool for good. The owner 999999999 in the last row lies above
// the highest process id Linux gives out, so no such process can be running. The shorter hang
// limit is used because waiting for a dead owner is the failure looked for.
void tst_LexornReliability::emptySettingsLockIsTakenOver()
{
    QFETCH(QByteArray, lockContent);
    QFETCH(bool, emptyTakeOverLock);
    QFETCH(int, age);
    Home home;
    writeFile(home.settingsFile(), "[General]\ncheckUppercase=true\n");
    const QString lock = home.settingsFile() + QStringLiteral(".lock");
    writeFile(lock, lockContent);
    setAge(lock, age);
    if (emptyTakeOverLock) {
        writeFile(lock + QStringLiteral(".rmlock"), QByteArray());
        setAge(lock + QStringLiteral(".rmlock"), age);
    }
    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        home.environment(), hangTimeoutMs);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(describe(run)));
    QVERIFY(contentOf(home.settingsFile()).contains("checkUppercase=false"));
}

void tst_LexornReliability::abandonedSettingsScratchFilesAreRemoved()
{
    Home home;
    writeFile(home.settingsFile(), "[General]\ncheckUppercase=true\n");
    const QString abandoned = home.settingsFile() + QStringLiteral(".AbqCdx");
    // Same form and content as the abandoned file but just written. The age is what sets the two
    // apart: 600 seconds against none.
    const QString fresh = home.settingsFile() + QStringLiteral(".EfrGhy");
    writeFile(abandoned, "[General]\nche");
    setAge(abandoned, 600);
    writeFile(fresh, "[General]\nche");
    QStringList usersOwn;
    // These endings have six characters, like those of the two scratch files, and the files are
    // just as old as the abandoned one. Neither length nor age is enough to delete a file: the
    // user's own copies must stay.
    for (const char *suffix : {".backup", ".Backup", ".BACKUP", ".240115"}) {
        usersOwn.append(home.settingsFile() + QLatin1String(suffix));
        writeFile(usersOwn.last(), "[General]\ncheckUppercase=true\n");
        setAge(usersOwn.last(), 600);
    }
    const Run run = lexorn(
        {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"), QStringLiteral("false")},
        home.environment());
    QVERIFY2(run.exitCode == 0, qPrintable(describe(run)));
    QVERIFY(!QFile::exists(abandoned));
    // It may be a live writer's.
    QVERIFY(QFile::exists(fresh));
    for (const QString &file : usersOwn)
        QVERIFY2(QFile::exists(file), qPrintable(file));
}

void tst_LexornReliability::oddFilesAreRefusedByName_data()
{
    // The place and the kind of file, joined by a colon, as in "shared:FIFO"; the test takes it
    // apart again.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QStringList setOption {QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("checkUppercase"),
                                 QStringLiteral("false")};
    const QStringList addShared {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en_US"),
                                 QStringLiteral("zqfifo")};
    const QStringList addAspell {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en"),
                                 QStringLiteral("zqfifo")};
    for (const char *kind : {"FIFO", "device"}) {
        const QString type = QLatin1String(kind);
        QTest::addRow("settings file is a %s: config set", kind)
            << QStringLiteral("settings:") + type << setOption << 2;
        // Commands that can do without the file go on and exit with 0, but still have to name it
        // in a message. Those that must write it, or were asked for its content, exit with 2.
        QTest::addRow("settings file is a %s: config", kind)
            << QStringLiteral("settings:") + type << QStringList {QStringLiteral("config")} << 0;
        QTest::addRow("shared list is a %s: add", kind) << QStringLiteral("shared:") + type << addShared << 2;
        QTest::addRow("shared list is a %s: personal list", kind)
            << QStringLiteral("shared:") + type
            << QStringList {QStringLiteral("personal"), QStringLiteral("list"), QStringLiteral("-l"),
                            QStringLiteral("en_US")}
            << 2;
        QTest::addRow("Aspell's list is a %s: add", kind) << QStringLiteral("aspell:") + type << addAspell << 2;
        QTest::addRow("Aspell's list is a %s: check-words", kind)
            << QStringLiteral("aspell:") + type
            << QStringList {QStringLiteral("check-words"), QStringLiteral("-l"), QStringLiteral("en"),
                            QStringLiteral("hello")}
            << 0;
    }
}

void tst_LexornReliability::oddFilesAreRefusedByName()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString where = file.section(QLatin1Char(':'), 0, 0);
    if (where == QLatin1String("aspell"))
        requireAspell();
    Home home;
    // For the settings rows this is left out, because it would create a regular file at the path
    // the test needs for the FIFO or the link.
    if (where != QLatin1String("settings"))
        home.useBackend(where == QLatin1String("aspell") ? QStringLiteral("Aspell") : QStringLiteral("Nuspell"));
    const QString path = where == QLatin1String("settings") ? home.settingsFile()
        : where == QLatin1String("shared")                  ? home.sharedList(QStringLiteral("en_US"))
                                                            : home.aspellList();
    QDir().mkpath(QFileInfo(path).path());
    // Opening a FIFO for reading waits until somebody writes, and /dev/zero has no end. A tool
    // that simply reads the path would hang or fill its memory, which is why the run below has the
    // hang limit.
    if (file.endsWith(QLatin1String("FIFO")))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    const Run run = lexorn(arguments, home.environment(), hangTimeoutMs);
    QVERIFY2(run.finished && !run.crashed, qPrintable(describe(run)));
    QVERIFY2(run.exitCode == exitCode, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    // The odd file must not have been replaced by a regular one. isFile() follows links, so a link
    // to the device still counts as not a file.
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_LexornReliability::outputErrorsExitTwo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("list") << QStringLiteral("list");
    QTest::newRow("check-words") << QStringLiteral("check-words -l en_US hello");
    QTest::newRow("check") << QStringLiteral("check -l en_US --no-detect");
    QTest::newRow("identify") << QStringLiteral("identify 'This is an English sentence.'");
    QTest::newRow("suggest") << QStringLiteral("suggest -l en_US helo");
    QTest::newRow("config") << QStringLiteral("config");
    QTest::newRow("personal path") << QStringLiteral("personal path");
    QTest::newRow("help") << QStringLiteral("--help");
}

void tst_LexornReliability::outputErrorsExitTwo()
{
    QFETCH(QString, command);
    Home home;
    // Writing to /dev/full fails as on a full disk. The text piped in has a misspelling, so that
    // check has something to print; commands that read no input ignore it. The exit code of a
    // pipeline is that of its last command, here the tool.
    const Run run =
        shell(QStringLiteral("echo 'Some txet to check.' | \"$L\" %1 > /dev/full").arg(command), home.environment());
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(QLatin1String("write error")), qPrintable(run.err));
}

void tst_LexornReliability::inputErrorsExitTwo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // This file can be opened, but reading it from the start fails, because no memory is mapped
    // there. So the error comes from the read and not from the open.
    QTest::newRow("check of a file that fails to read")
        << QStringLiteral("\"$L\" check -l en_US /proc/self/mem") << QStringLiteral("read error");
    // The shell can open a folder for reading, and the first read then fails. The tool gets a
    // valid descriptor and must not take the failure for empty input.
    QTest::newRow("identify with a folder on standard input")
        << QStringLiteral("\"$L\" identify < /tmp") << QStringLiteral("cannot read standard input");
    QTest::newRow("check with a folder on standard input")
        << QStringLiteral("\"$L\" check -l en_US < /tmp") << QStringLiteral("read error");
}

void tst_LexornReliability::inputErrorsExitTwo()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    Home home;
    const Run run = shell(command, home.environment());
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

void tst_LexornReliability::withoutHomeNoListIsWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("add to the shared list")
        << QStringList {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en_US"), QStringLiteral("zqword")};
    QTest::newRow("add to Aspell's list")
        << QStringList {QStringLiteral("add"), QStringLiteral("-l"), QStringLiteral("en"), QStringLiteral("zqword")};
    QTest::newRow("personal remove") << QStringList {QStringLiteral("personal"), QStringLiteral("remove"),
                                                     QStringLiteral("-l"), QStringLiteral("en_US"),
                                                     QStringLiteral("zqword")};
}

void tst_LexornReliability::withoutHomeNoListIsWritten()
{
    QFETCH(QStringList, arguments);
    Home home;
    QProcessEnvironment env = home.environment();
    // Both have to go, since either one is enough to find the data folder. XDG_CONFIG_HOME stays
    // set, so only the place of the lists is in question.
    env.remove(QStringLiteral("HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    QProcess process;
    process.setProcessEnvironment(env);
    // A list path built from an empty home could turn out relative to the current folder. The
    // empty home serves as that folder, so anything written there is noticed. For the same reason
    // useBackend() is not called: it would create a file.
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(LEXORN_TOOL), arguments);
    const Run run = finish(process);
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(QLatin1String("HOME is not set")), qPrintable(run.err));
    // Neither the current folder nor "/" got a list.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/.local/share/lexorn/personal/en_US.dic")));
}

void tst_LexornReliability::invalidUtf8WordIsRejected()
{
    Home home;
    // The shell's printf turns \377 into the byte 0xFF, which does not occur in UTF-8. The tool
    // must refuse the argument and not store a replaced or shortened word; the list is not even to
    // be created.
    const Run run = shell(QStringLiteral("exec \"$L\" add -l en_US \"$(printf 'bad\\377word')\""), home.environment());
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(QLatin1String("not valid UTF-8")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(home.sharedList(QStringLiteral("en_US"))));
}

void tst_LexornReliability::malformedDictionariesAreRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("message");
    // The same broken dictionaries go through both backends, which have to refuse them with the
    // same message.
    for (const char *backend : {"Nuspell", "Hunspell"}) {
        QTest::addRow("unknown character set, then a line: %s", backend)
            << QStringLiteral("lx_SETTRY") << QString::fromLatin1(backend) << QStringLiteral("Unknown character set");
        QTest::addRow("unknown character set: %s", backend)
            << QStringLiteral("lx_BADSET") << QString::fromLatin1(backend) << QStringLiteral("Unknown character set");
        QTest::addRow("TRY line that is not valid UTF-8: %s", backend)
            << QStringLiteral("lx_BADTRY") << QString::fromLatin1(backend) << QStringLiteral("Not valid UTF-8");
        QTest::addRow("PHONE table shorter than its count: %s", backend)
            << QStringLiteral("lx_BADPHONE") << QString::fromLatin1(backend)
            << QStringLiteral("Incomplete PHONE table");
        QTest::addRow("flag that is not valid UTF-8: %s", backend)
            << QStringLiteral("lx_BADFLAG") << QString::fromLatin1(backend) << QStringLiteral("Not valid UTF-8");
    }
}

void tst_LexornReliability::malformedDictionariesAreRefused()
{
    QFETCH(QString, code);
    QFETCH(QString, backend);
    QFETCH(QString, message);
    Home home;
    QProcessEnvironment env = home.environment();
    // environment() took this variable out; here it leads to the folder with the broken
    // dictionaries, for both runs below.
    env.insert(QStringLiteral("DICPATH"), QStringLiteral(LEXORN_HUNSPELL_FIXTURES));
    // The backend is chosen through the tool itself, and its success is checked, so a failure
    // below comes from the dictionary and not from the settings.
    QVERIFY(lexorn({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("defaultClient"), backend}, env)
                .exitCode
            == 0);
    const Run run = lexorn({QStringLiteral("check-words"), QStringLiteral("-l"), code, QStringLiteral("hello")}, env);
    QVERIFY2(run.finished && !run.crashed, qPrintable(describe(run)));
    QVERIFY2(run.exitCode == 2, qPrintable(describe(run)));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // The failure names the dictionary asked for.
    QVERIFY2(run.err.contains(QStringLiteral("lexorn: the dictionary \"%1\"").arg(code)), qPrintable(run.err));
}

void tst_LexornReliability::userFileFaultsAreHandled_data()
{
    // Empty, "aspell" or "root": what the machine must offer for the row. The scripts that follow
    // are setup, which must succeed, then command, which is measured, and after, which must exit
    // with 0 for what is left behind to be right.
    QTest::addColumn<QString>("needs");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("command");
    // -1: 0 or 1, a check that ran.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errHas");
    QTest::addColumn<QStringList>("outHas");
    // Texts that may appear in neither output, while errHas and outHas each look at one. The last
    // two columns limit the command; a peak of 0 means no memory limit.
    QTest::addColumn<QStringList>("lacks");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("maxPeakMiB");

    // Each a file of the user's that crashed, hung or misled the tool; the
    // scripts run in the home "$H", "$L" is the tool.
    const QString longAspellLine = QStringLiteral("printf 'personal_ws-1.1 en 2 utf-8\\n%s\\nzeta\\n' \"$(head -c 1014 "
                                                  "/dev/zero | tr '\\0' x)\" > .aspell.en.pws");
    QTest::newRow("Aspell list line of 1014 bytes: suggest")
        << QString() << longAspellLine << QStringLiteral("\"$L\" suggest -l en_US wrold") << 0
        << QStringList {QStringLiteral(".aspell.en.pws"), QStringLiteral("Line 2")}
        << QStringList {QStringLiteral("wrold: world")} << QStringList() << QString() << hangTimeoutMs << 0;
    // "zeta" stands below the long line, so this row looks at what follows the line that could not
    // be used.
    QTest::newRow("Aspell list line of 1014 bytes: the rest counts")
        << QStringLiteral("aspell") << longAspellLine + QStringLiteral(" && \"$L\" config set defaultClient Aspell")
        << QStringLiteral("\"$L\" check-words -l en zeta") << 0 << QStringList {QStringLiteral("Line 2")}
        << QStringList {QStringLiteral("zeta: correct")} << QStringList() << QString() << hangTimeoutMs << 0;

    // The affix file defines one flag alias and one morphology alias, while the word list refers
    // to number 5 of the first kind and number 7 of the second. An index taken on trust would read
    // beyond the table.
    const QString aliases =
        QStringLiteral("mkdir d && printf 'SET UTF-8\\nAF 1\\nAF A\\nAM 1\\nAM po:noun\\n' > d/xx_XX.aff "
                       "&& printf '2\\nword/5\\nother\\t7\\n' > d/xx_XX.dic");
    // Any run of a's can be put together from these four words in a great many ways: four letters
    // in 8 ways, five in 15, nearly twice as many with each further letter. A "b" at the end fits
    // none of them, so a search without a bound would try them all.
    const QString compound =
        QStringLiteral("mkdir d && printf 'SET UTF-8\\nCOMPOUNDFLAG Z\\nCOMPOUNDMIN 1\\n' > d/xx_XX.aff "
                       "&& printf '4\\na/Z\\naa/Z\\naaa/Z\\naaaa/Z\\n' > d/xx_XX.dic");
    for (const char *backend : {"Lexorn", "Nuspell", "Hunspell"}) {
        // Joined to the end of each setup, so the same dictionary is tried with each of the three
        // backends.
        const QString use = QStringLiteral(" && \"$L\" config set defaultClient %1").arg(QLatin1String(backend));
        QTest::addRow("alias index out of range: %s", backend)
            << QString() << aliases + use << QStringLiteral("DICPATH=\"$H/d\" \"$L\" check-words -l xx_XX word") << 2
            << QStringList {QStringLiteral("alias index out of range")} << QStringList() << QStringList() << QString()
            << hangTimeoutMs << 0;
        // Minutes before, for one word.
        QTest::addRow("compound search: check of 36 letters with %s", backend)
            << QString() << compound + use
            << QStringLiteral("DICPATH=\"$H/d\" \"$L\" check-words -l xx_XX \"$(printf 'a%.0s' $(seq 35))b\"") << 1
            << QStringList() << QStringList {QStringLiteral(": misspelled")} << QStringList() << QString() << 8000 << 0;
        // 20 a's and a "b". Which suggestions come is left open; the row asks for a normal end
        // within 8 seconds.
        QTest::addRow("compound search: suggestions for 21 letters with %s", backend)
            << QString() << compound + use
            << QStringLiteral("DICPATH=\"$H/d\" \"$L\" suggest -l xx_XX \"$(printf 'a%.0s' $(seq 20))b\"") << 0
            << QStringList() << QStringList() << QStringList() << QString() << 8000 << 0;
    }
    // The broken dictionary lies in the user's data folder and the second line of the text is
    // Hungarian, so that detection leads the check to it. The check must name hu_HU and finish;
    // whether it finds misspellings is left open, hence -1.
    QTest::newRow("alias index out of range, placed as hu_HU: check --detect")
        << QString()
        << QStringLiteral("mkdir -p .local/share/hunspell && printf 'SET UTF-8\\nAF 1\\nAF A\\nAM 1\\nAM po:noun\\n' > "
                          ".local/share/hunspell/hu_HU.aff && printf '2\\nword/5\\nother\\t7\\n' > "
                          ".local/share/hunspell/hu_HU.dic && printf 'The dog runs over the street.\\nA kutya gyorsan "
                          "fut az utc\\303\\241n \\303\\251s hangosan ugat.\\n' > text.txt")
        << QStringLiteral("\"$L\" check --detect text.txt") << -1 << QStringList {QStringLiteral("hu_HU")}
        << QStringList() << QStringList() << QString() << hangTimeoutMs << 0;
    // With these settings Aspell may join up to 100 words of as little as one letter, so 90 a's
    // leave a vast number of combinations. The tool is expected to give up in time, say so and
    // still exit with 0.
    QTest::newRow("Aspell suggestions under the user's run-together settings")
        << QStringLiteral("aspell")
        << QStringLiteral(
               "printf 'run-together true\\nrun-together-limit 100\\nrun-together-min 1\\n' > .aspell.conf && "
               "\"$L\" config set defaultClient Aspell")
        << QStringLiteral("\"$L\" suggest -l en \"$(printf 'a%.0s' $(seq 90))\"") << 0
        << QStringList {QStringLiteral("took more than")} << QStringList() << QStringList() << QString() << 8000 << 0;

    // Before, a FIFO hung every command, a folder slowed it by 13 to 20 s.
    const QString settingsFolder = QStringLiteral("mkdir -p .config/Orvel && ");
    for (const char *kind : {"mkfifo", "mkdir"}) {
        // The kind is also the shell command that makes it; the path of the lock is put behind it
        // in each setup.
        const QString make = QLatin1String(kind);
        const char *what = make == QLatin1String("mkfifo") ? "FIFO" : "folder";
        // Listing does not need to change the settings, so a lock that cannot be used is worth a
        // message and no failure. The next row writes them and has to fail.
        QTest::addRow("settings lock is a %s: list", what)
            << QString() << settingsFolder + make + QStringLiteral(" .config/Orvel/Lexorn.conf.sync-lock")
            << QStringLiteral("\"$L\" list") << 0 << QStringList {QStringLiteral("Lexorn.conf.sync-lock")}
            << QStringList() << QStringList() << QString() << 5000 << 0;
        QTest::addRow("QSettings' lock is a %s: config set", what)
            << QString() << settingsFolder + make + QStringLiteral(" .config/Orvel/Lexorn.conf.lock")
            << QStringLiteral("\"$L\" config set checkUppercase false") << 2
            << QStringList {QStringLiteral("Lexorn.conf.lock"), QStringLiteral("not a regular file")} << QStringList()
            << QStringList() << QString() << 5000 << 0;
        // The message must name the odd file as the cause. Saying that another process holds the
        // lock would send the user looking for one that does not exist.
        QTest::addRow("word list lock is a %s: add", what)
            << QString()
            << QStringLiteral("\"$L\" config set defaultClient Nuspell && mkdir -p .local/share/lexorn/personal && ")
                + make + QStringLiteral(" .local/share/lexorn/personal/en_US.dic.lock")
            << QStringLiteral("\"$L\" add -l en_US zqword") << 2
            << QStringList {QStringLiteral("en_US.dic.lock"), QStringLiteral("not a regular file")} << QStringList()
            << QStringList {QStringLiteral("another process holds")} << QString() << 5000 << 0;
        QTest::addRow("Aspell list lock is a %s: add", what)
            << QStringLiteral("aspell")
            << QStringLiteral("\"$L\" config set defaultClient Aspell && ") + make
                + QStringLiteral(" .aspell.en.pws.lock")
            << QStringLiteral("\"$L\" add -l en zqword") << 2 << QStringList {QStringLiteral(".aspell.en.pws.lock")}
            << QStringList() << QStringList {QStringLiteral("another process holds")} << QString() << 5000 << 0;
    }

    // "<&-" closes descriptor 0. The next file opened gets the lowest free number, so clean.txt or
    // some other file could end up as 0 and be read in place of "-". The tool must report the
    // closed descriptor.
    QTest::newRow("closed standard input read as -")
        << QString() << QStringLiteral("echo hello > clean.txt")
        << QStringLiteral("\"$L\" check -l en_US clean.txt - <&-") << 2
        << QStringList {QStringLiteral("Bad file descriptor")} << QStringList()
        << QStringList {QStringLiteral("binary")} << QString() << hangTimeoutMs << 0;
    // The counterpart for descriptor 1: output that cannot be delivered must end in exit code 2,
    // not in the result of the check.
    QTest::newRow("closed standard output")
        << QString() << QString() << QStringLiteral("echo wrold | \"$L\" check -l en_US >&-") << 2
        << QStringList {QStringLiteral("write error: Bad file descriptor")} << QStringList() << QStringList()
        << QString() << hangTimeoutMs << 0;

    // Nothing may land below "/" or the current folder.
    const QString nothingWritten = QStringLiteral("test -z \"$(ls -A empty)\" && test ! -e /.config/Orvel");
    QTest::newRow("no HOME: config set")
        << QString() << QStringLiteral("mkdir empty")
        << QStringLiteral("cd empty && env -u HOME -u XDG_CONFIG_HOME \"$L\" config set checkUppercase false") << 2
        << QStringList {QStringLiteral("HOME is not set")} << QStringList() << QStringList() << nothingWritten
        << hangTimeoutMs << 0;
    // A relative HOME must count as none. Otherwise the settings would land in "relhome" below
    // whatever folder the tool is run in, which the check for an empty folder would show.
    QTest::newRow("relative HOME: config set")
        << QString() << QStringLiteral("mkdir empty")
        << QStringLiteral("cd empty && HOME=relhome env -u XDG_CONFIG_HOME \"$L\" config set checkUppercase false") << 2
        << QStringList {QStringLiteral("HOME is not set")} << QStringList() << QStringList() << nothingWritten
        << hangTimeoutMs << 0;
    // Reading needs no home, so the same environment that fails a config set lets the list
    // through.
    QTest::newRow("no HOME: list") << QString() << QStringLiteral("mkdir empty")
                                   << QStringLiteral("cd empty && env -u HOME -u XDG_CONFIG_HOME \"$L\" list") << 0
                                   << QStringList() << QStringList() << QStringList() << nothingWritten << hangTimeoutMs
                                   << 0;

    QTest::newRow("comment in the settings file")
        << QString()
        << settingsFolder
            + QStringLiteral("printf '[General]\\ncheckUppercase=true\\n# my note\\n' > .config/Orvel/Lexorn.conf && "
                             "cp .config/Orvel/Lexorn.conf kept")
        << QStringLiteral("\"$L\" config set checkUppercase false") << 2
        << QStringList {QStringLiteral("line 3"), QStringLiteral("Lexorn.conf")} << QStringList()
        << QStringList {QStringLiteral("damaged")} << QStringLiteral("cmp kept .config/Orvel/Lexorn.conf")
        << hangTimeoutMs << 0;
    // \303\244 are the two UTF-8 bytes of an a with diaeresis, as an editor would write them. The
    // word must be printed correctly after another key was changed, and grep makes sure that the
    // file still holds the same two bytes.
    QTest::newRow("UTF-8 typed into the settings file")
        << QString()
        << settingsFolder
            + QStringLiteral("printf '[General]\\ndefaultLanguage=de_DE\\nignore_de_DE=Qwertz\\303\\244\\n' > "
                             ".config/Orvel/Lexorn.conf")
        << QStringLiteral("\"$L\" config set checkUppercase false && \"$L\" config") << 0 << QStringList()
        << QStringList {QStringLiteral("ignore=Qwertz\u00e4")} << QStringList()
        << QStringLiteral("grep -q \"ignore_de_DE=Qwertz$(printf '\\303\\244')$\" .config/Orvel/Lexorn.conf")
        << hangTimeoutMs << 0;
    // truncate makes the file long without writing any data, so it takes hardly any disk space but
    // reads as 200 MB of zero bytes. The peak limit of 100 MiB catches a tool that loads it whole
    // before looking at its size.
    QTest::newRow("settings file of 200 MB: list")
        << QString()
        << settingsFolder
            + QStringLiteral("printf '[General]\\ncheckUppercase=false\\n' > .config/Orvel/Lexorn.conf && "
                             "truncate -s 200M .config/Orvel/Lexorn.conf")
        << QStringLiteral("\"$L\" list") << 0 << QStringList {QStringLiteral("larger than 4 MiB")} << QStringList()
        << QStringList() << QString() << 5000 << 100;
    // 200M means 200 times 1024 times 1024, that is 209715200 bytes: the size must be the same
    // afterwards, so the file was not rewritten.
    QTest::newRow("settings file of 200 MB: config set")
        << QString()
        << settingsFolder
            + QStringLiteral("printf '[General]\\ncheckUppercase=false\\n' > .config/Orvel/Lexorn.conf && "
                             "truncate -s 200M .config/Orvel/Lexorn.conf")
        << QStringLiteral("\"$L\" config set checkUppercase false") << 2
        << QStringList {QStringLiteral("larger than 4 MiB")} << QStringList() << QStringList()
        << QStringLiteral("test \"$(stat -c %s .config/Orvel/Lexorn.conf)\" = 209715200") << 5000 << 100;

    // Printed as it is, the line break would make the rest of the name look like another entry of
    // the list, and the escape could colour the terminal. Both must come out as visible codes, and
    // neither may appear raw. The files are copies of a working dictionary, so that the name alone
    // is odd.
    QTest::newRow("dictionary named with a line break and an escape")
        << QString()
        << QStringLiteral(
               "mkdir d && name=\"$(printf 'evil\\n* xx_FORGED \\033[31m')\" && "
               "cp /usr/share/hunspell/en_US.aff \"d/$name.aff\" && cp /usr/share/hunspell/en_US.dic \"d/$name.dic\"")
        << QStringLiteral("DICPATH=\"$H/d\" \"$L\" list") << 0 << QStringList()
        << QStringList {QStringLiteral("evil\\x0a* xx_FORGED \\x1b[31m")}
        << QStringList {QStringLiteral("\n* xx_FORGED"), QStringLiteral("\x1b")} << QString() << hangTimeoutMs << 0;
    QTest::newRow("debug line of the loader at exit")
        << QString()
        << QStringLiteral("mkdir -p .local/share/lexorn/personal && printf 'a\\001b\\n' > "
                          ".local/share/lexorn/personal/en_US.dic")
        << QStringLiteral("QT_LOGGING_RULES='tavik.lexorn.core.debug=false' \"$L\" personal list") << 0 << QStringList()
        << QStringList() << QStringList {QStringLiteral("Removing loader")} << QString() << hangTimeoutMs << 0;
    // The input has no end, so the tool has to stop by itself once it sees that this is no text.
    // Nothing may be written to the output, which test ! -s checks.
    QTest::newRow("identify of binary input")
        << QString() << QString() << QStringLiteral("\"$L\" identify < /dev/zero > out.txt") << 0
        << QStringList {QStringLiteral("binary file")} << QStringList() << QStringList()
        << QStringLiteral("test ! -s out.txt") << 5000 << 0;
    QTest::newRow("could not add, and why")
        << QStringLiteral("aspell") << QStringLiteral("\"$L\" config set defaultClient Aspell")
        << QStringLiteral("\"$L\" add -l en abc1") << 2
        << QStringList {QStringLiteral("could not add \"abc1\""), QStringLiteral("may not appear")} << QStringList()
        << QStringList() << QString() << hangTimeoutMs << 0;
    // The tool runs as root while the target belongs to nobody. The word must not be written
    // through the link, so the target has to keep its one old line.
    QTest::newRow("word list linked to a file of another user")
        << QStringLiteral("root")
        << QStringLiteral("\"$L\" config set defaultClient Nuspell && mkdir -p .local/share/lexorn/personal && "
                          "echo old > target && chown nobody target && "
                          "ln -s \"$H/target\" .local/share/lexorn/personal/en_US.dic")
        << QStringLiteral("\"$L\" add -l en_US zqword") << 2 << QStringList {QStringLiteral("symbolic link")}
        << QStringList() << QStringList() << QStringLiteral("test \"$(cat target)\" = old") << hangTimeoutMs << 0;

    // Memory in proportion to the largest paragraph, not the file (before:
    // ten times the file for markup).
    QTest::newRow("markup: Markdown of 20 MB on one line")
        << QString()
        << QStringLiteral(
               "yes 'the good day and the world' | head -c 20000000 | tr '\\n' ' ' > one.md && echo >> one.md")
        << QStringLiteral("\"$L\" check --no-detect -l en_US one.md") << 0 << QStringList() << QStringList()
        << QStringList() << QString() << commandTimeoutMs << 120;
    // "sed G" puts a blank line after each line, so each sentence is a paragraph. A line has 28
    // bytes, so the cut at 20000000 comes 20 bytes into the last one, behind "The good day and
    // the". No word is split, and the check can exit with 0.
    QTest::newRow("markup: Markdown of 20 MB in paragraphs")
        << QString() << QStringLiteral("yes 'The good day and the world.' | head -c 20000000 | sed G > many.md")
        << QStringLiteral("\"$L\" check --no-detect -l en_US many.md") << 0 << QStringList() << QStringList()
        << QStringList() << QString() << commandTimeoutMs << 60;
}

void tst_LexornReliability::userFileFaultsAreHandled()
{
    QFETCH(QString, needs);
    QFETCH(QString, setup);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errHas);
    QFETCH(QStringList, outHas);
    QFETCH(QStringList, lacks);
    QFETCH(QString, after);
    QFETCH(int, timeoutMs);
    QFETCH(int, maxPeakMiB);
    if (needs == QLatin1String("aspell"))
        requireAspell();
    if (needs == QLatin1String("root") && ::geteuid() != 0)
        QSKIP("needs root, to give a file to another user");

    // An emulated run takes many times as long and the emulator's own
    // memory: the limits say nothing there, the outcome does.
    const bool emulated = qEnvironmentVariableIsSet("LEXORN_TEST_EMULATED");
    // A limit of 8000 ms becomes 160000, and a peak of 0 switches the memory check off below.
    if (emulated) {
        timeoutMs *= 20;
        maxPeakMiB = 0;
    }
    Home home;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("L"), QStringLiteral(LEXORN_TOOL));
    env.insert(QStringLiteral("H"), home.path());
    // The shell is given by its full path because ChildRuns uses execve(), which does not search
    // PATH. Path and script go in through one arg() call, so the percent signs of the scripts' own
    // printf formats are left alone.
    const auto inHome = [&home](const QString &script) {
        return QStringList {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                            QStringLiteral("cd \"%1\" && %2").arg(home.path(), script)};
    };
    // The preparation has the general time limit and its own result, so neither its time nor its
    // memory counts towards the limits of the row.
    if (!setup.isEmpty()) {
        const ChildRuns::Result prepared = ChildRuns::run(inHome(setup), env, commandTimeoutMs);
        QVERIFY2(prepared.exitCode == 0, prepared.err.constData());
    }

    // Time and memory are those of the shell with the commands it waited for; of their peaks the
    // largest counts, not the sum.
    const ChildRuns::Result run = ChildRuns::run(inHome(command), env, timeoutMs);
    const QString out = QString::fromUtf8(run.out);
    const QString err = QString::fromUtf8(run.err);
    const QString described = QStringLiteral("finished %1, signal %2, exit %3, %4 ms, %5 KiB\nstdout: %6\nstderr: %7")
                                  .arg(run.finished)
                                  .arg(run.signal)
                                  .arg(run.exitCode)
                                  .arg(run.elapsedMs)
                                  .arg(run.peakKiB)
                                  .arg(out.left(2000), err.left(2000));
    // A tool that dies of a signal below the shell usually shows as exit code 128 plus the signal,
    // such as 139 for a segmentation fault. That is caught by the comparison of exit codes that
    // follows.
    QVERIFY2(run.finished && !run.crashed, qPrintable(described));
    if (exitCode < 0)
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(described));
    else
        QVERIFY2(run.exitCode == exitCode, qPrintable(described));
    for (const QString &text : errHas)
        QVERIFY2(err.contains(text), qPrintable(described));
    for (const QString &text : outHas)
        QVERIFY2(out.contains(text), qPrintable(described));
    for (const QString &text : lacks)
        QVERIFY2(!out.contains(text) && !err.contains(text), qPrintable(described));
    // The measured value is in KiB, the limit in MiB: 100 becomes 102400. The figures are printed
    // for the rows that have a limit.
    if (maxPeakMiB > 0) {
        QVERIFY2(run.peakKiB < maxPeakMiB * 1024L, qPrintable(described));
        qInfo("%ld KiB at the most, in %lld ms", run.peakKiB, run.elapsedMs);
    }
    // Runs last and in the same home, as it looks at the files the command left there.
    if (!after.isEmpty()) {
        const ChildRuns::Result checked = ChildRuns::run(inHome(after), env, commandTimeoutMs);
        QVERIFY2(checked.exitCode == 0, qPrintable(QStringLiteral("%1 failed after: %2").arg(after, described)));
    }
}

LEXORN_TEST_MAIN(tst_LexornReliability)

#include "tst_lexornreliability.moc"
