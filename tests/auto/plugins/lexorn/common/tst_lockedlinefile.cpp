/*
 * Checks a list of lines that several processes may rewrite: how its bytes are read, what a
 * rewrite keeps, and how it recovers from writers that were killed. Each test gets a path in a new
 * temporary folder from init(), puts a file or a crash's leftovers there, calls read() or
 * update(), mostly through appendLine(), and then looks at the raw bytes on disk. The kill test
 * runs the separate linefilerewriter program and judges its output with tornListError(). Expected
 * warnings are announced with ignoreMessage() before the call that logs them, or counted with
 * WarningCount.
 */
#include "lockedlinefile.h"

#include <lexorntest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <sys/stat.h>

using Lexorn::LockedLineFile;

Q_LOGGING_CATEGORY(TEST_LOG, "tavik.lexorn.test", QtInfoMsg)

namespace {

using LexornTest::contentOf;
using LexornTest::writeFile;

// A file left by a writer, last changed secondsAgo seconds ago (ahead of
// now when negative).
void writeAgedFile(const QString &path, const QByteArray &content, int secondsAgo)
{
    writeFile(path, content);
    QFile file(path);
    // setFileTime() needs an open file, and ReadWrite opens it without cutting off the content
    // just written. A failed QVERIFY returns from this helper only, so the calling test runs on
    // although it is already marked as failed.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// The callback gets the current lines and returns true to have them written back; afterwards lines
// holds the resulting list. The result is false when the file could not be locked or read.
bool appendLine(LockedLineFile &file, const QString &line, QStringList &lines)
{
    return file.update(
        [&line](QStringList &current) {
            current.append(line);
            return true;
        },
        lines);
}

// Counts the warnings of TEST_LOG while it exists.
class WarningCount
{
public:
    // Qt's message handler is a plain function without user data, so the count has to be static.
    // It starts again at 0 with each object, and two objects alive at once would share it.
    WarningCount()
        : m_previous(qInstallMessageHandler(handle))
    {
        s_count = 0;
    }
    ~WarningCount()
    {
        // Hands messages back to the handler found at construction, which under Qt Test is the one
        // that ignoreMessage() works through.
        qInstallMessageHandler(m_previous);
    }
    int value() const
    {
        return s_count;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &)
    {
        // Nothing is passed on to the previous handler, so messages of every kind stay out of the
        // test log while the object lives.
        if (type == QtWarningMsg && qstrcmp(context.category, TEST_LOG().categoryName()) == 0)
            ++s_count;
    }

    static int s_count;
    const QtMessageHandler m_previous;
};

int WarningCount::s_count = 0;

// What is wrong with @p content as one whole list of linefilerewriter, or
// an empty string when it is one: @p count lines of one round, in order.
QString tornListError(const QByteArray &content, int count)
{
    // An empty file ends here too, as it has no final newline.
    if (!content.endsWith('\n'))
        return QStringLiteral("no newline at the end");
    // Without cutting the final newline first, split() would add an empty item and the number of
    // lines would be one too high.
    const QList<QByteArray> lines = content.chopped(1).split('\n');
    if (lines.size() != count)
        return QStringLiteral("%1 lines").arg(lines.size());
    const QByteArray prefix = lines.first().left(lines.first().indexOf('w') + 1);
    for (int i = 0; i < count; ++i) {
        if (lines.at(i) != prefix + QByteArray::number(i))
            return QStringLiteral("line %1 is %2").arg(i).arg(QString::fromLatin1(lines.at(i)));
    }
    return QString();
}

} // namespace

class tst_LockedLineFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readsLines_data();
    void readsLines();
    void unreadableLinesSurviveAWrite();
    void createsTheFileAndItsFolder();
    void unchangedLinesAreNotWritten();
    void unreadableFileIsNotOverwritten_data();
    void unreadableFileIsNotOverwritten();
    void linkedListIsWrittenThroughKeepingItsMode();
    void killedWritersScratchFileIsRemoved();
    void latin1ListKeepsItsLines();
    void killedWriterLeavesACompleteList();
    void staleLockOfADeadProcessIsTakenOver();
    void emptyLockOfAKilledProcessIsTakenOver_data();
    void emptyLockOfAKilledProcessIsTakenOver();
    void staleLockWithAKilledTakeOverIsTakenOver();
    void heldLockMakesTheUpdateFail();
    void storable_data();
    void storable();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_LockedLineFile::init()
{
    // Qt Test calls init() before each test function and each data row. Resetting the pointer
    // deletes the previous folder with everything in it, so no lock or scratch file leaks into the
    // next run, and m_path names a file that does not exist yet.
    m_dir.reset(new QTemporaryDir);
    m_path = m_dir->filePath(QStringLiteral("words.dic"));
}

void tst_LockedLineFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("warns");

    const QStringList two = {QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("newline at the end") << QByteArray("alpha\nbeta\n") << two << false;
    QTest::newRow("no newline at the end") << QByteArray("alpha\nbeta") << two << false;
    QTest::newRow("CRLF") << QByteArray("alpha\r\nbeta\r\n") << two << false;
    // The mark is joined to the text with + because a hex escape takes every hex digit that
    // follows: written as one literal, the "a" of "alpha" would become part of the last escape.
    QTest::newRow("byte order mark") << (QByteArray("\xef\xbb\xbf") + "alpha\nbeta\n") << two << false;
    QTest::newRow("blank lines") << QByteArray("\nalpha\n\n\r\nbeta\n") << two << false;
    QTest::newRow("non-ASCII") << QByteArray("caf\xc3\xa9\n\xf0\x9d\x90\x80\n")
                               << QStringList({QStringLiteral("café"), QStringLiteral("\U0001D400")}) << false;
    QTest::newRow("tab kept") << QByteArray("bad\tgood\n") << QStringList {QStringLiteral("bad\tgood")} << false;
    // In Latin-1 this byte is "é"; in UTF-8 it opens a three-byte sequence that the newline cuts
    // short. Only this line may be lost, not the ones around it.
    QTest::newRow("invalid UTF-8") << QByteArray("alpha\ncaf\xe9\nbeta\n") << two << true;
    QTest::newRow("truncated sequence") << QByteArray("alpha\nbeta\ncaf\xc3") << two << true;
    QTest::newRow("encoded surrogate") << QByteArray("alpha\n\xed\xa0\x80x\nbeta\n") << two << true;
    QTest::newRow("overlong") << QByteArray("alpha\n\xc0\xafx\nbeta\n") << two << true;
    // The length is given because the constructor would otherwise stop at the NUL: 6 bytes for
    // "alpha", 11 for the middle line and 5 for "beta", newlines included, make 22.
    QTest::newRow("NUL") << QByteArray("alpha\nnul\0inside\nbeta\n", 22) << two << true;
    QTest::newRow("control character") << QByteArray("alpha\nbell\x07\nbeta\n") << two << true;
    QTest::newRow("empty file") << QByteArray() << QStringList() << false;
}

void tst_LockedLineFile::readsLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QFETCH(bool, warns);
    writeFile(m_path, content);
    // The number at the end is how many lines were skipped, not where they are: it is 1 in each of
    // these rows although the bad line stands at different places.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipped unreadable lines in .* 1$")));
    QStringList read;
    QVERIFY(LockedLineFile(m_path, TEST_LOG).read(read));
    QCOMPARE(read, lines);
}

void tst_LockedLineFile::unreadableLinesSurviveAWrite()
{
    const QByteArray garbage[] = {QByteArray("caf\xe9"), QByteArray("nul\0inside", 10), QByteArray("bell\x07")};
    QByteArray content = "alpha\n";
    for (const QByteArray &line : garbage)
        content += line + '\n';
    content += "beta\n";
    writeFile(m_path, content);

    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("gamma"), lines));
    // The caller sees only the readable lines; the three others are carried along in the file
    // without being reported here.
    QCOMPARE(lines, QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));

    const QByteArray written = contentOf(m_path);
    // Accepts each line at the very start of the file or after another line, but whole and byte
    // for byte. The message shows hex because the bytes are not printable.
    for (const QByteArray &line : garbage)
        QVERIFY2(written.contains('\n' + line + '\n') || written.startsWith(line + '\n'), line.toHex().constData());
    QVERIFY(written.endsWith("alpha\nbeta\ngamma\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipped unreadable lines in .* 3$")));
    QVERIFY(file.read(lines));
    QCOMPARE(lines.size(), 3);
}

void tst_LockedLineFile::createsTheFileAndItsFolder()
{
    const QString path = m_dir->filePath(QStringLiteral("a/b/list.dic"));
    LockedLineFile file(path, TEST_LOG);
    QStringList lines;
    // A missing file reads as an empty list and counts as success, unlike a path that holds
    // something other than a regular file.
    QVERIFY(file.read(lines));
    QVERIFY(lines.isEmpty());
    QVERIFY(appendLine(file, QStringLiteral("straße"), lines));
    QCOMPARE(contentOf(path), QStringLiteral("straße\n").toUtf8());
    // The lock file sits beside the list and must be gone once the update is over.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void tst_LockedLineFile::unchangedLinesAreNotWritten()
{
    writeFile(m_path, "alpha\r\n");
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(file.update([](QStringList &) { return false; }, lines));
    // The lines are handed out even though the callback declined the write.
    QCOMPARE(lines, QStringList {QStringLiteral("alpha")});
    // The CRLF is the witness: reading strips it, so finding it still there shows that the bytes
    // were left alone.
    QCOMPARE(contentOf(m_path), QByteArray("alpha\r\n"));
}

void tst_LockedLineFile::unreadableFileIsNotOverwritten_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("folder in its place") << false;
    // Opened as a file, a FIFO would block every reader for good.
    QTest::newRow("FIFO in its place") << true;
}

void tst_LockedLineFile::unreadableFileIsNotOverwritten()
{
    QFETCH(bool, fifo);
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(m_path));
    const QRegularExpression warning(QStringLiteral("^Not a regular file, not read: .*/words\\.dic$"));
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!file.read(lines));
    QVERIFY(file.errorString().contains(m_path));
    // Each ignoreMessage() covers one message, so it is repeated for the update, which has to meet
    // the same obstacle while reading.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!appendLine(file, QStringLiteral("alpha"), lines));
    QVERIFY(!QFileInfo(m_path).isFile());
    // The path must still hold what was put there: a folder in the first row, and in the other
    // neither a folder nor a regular file.
    QCOMPARE(QFileInfo(m_path).isDir(), !fifo);
}

void tst_LockedLineFile::linkedListIsWrittenThroughKeepingItsMode()
{
    // As a dotfile manager leaves it: the list is a link into its own tree.
    const QString target = m_dir->filePath(QStringLiteral("dotfiles/words.dic"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    writeFile(target, "alpha\n");
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    // The link text is relative, so it is resolved from the folder that holds the link, which is
    // the temporary folder.
    QVERIFY(QFile::link(QStringLiteral("dotfiles/words.dic"), m_path));

    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("beta"), lines));
    // Renaming a new file onto m_path would put a regular file in place of the link; the new
    // content has to arrive at the target instead.
    QVERIFY(QFileInfo(m_path).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("alpha\nbeta\n"));
    // The mask keeps the owner, group and other bits and leaves out 0x0700, the rights of the
    // current user, which depend on who runs the test.
    QCOMPARE(QFile::permissions(target) & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

void tst_LockedLineFile::killedWritersScratchFileIsRemoved()
{
    writeFile(m_path, "alpha\n");
    // Named as the writer names its new file; a similar name of the user's
    // own is left alone.
    const QString scratch = m_path + QStringLiteral(".lexorn-Ab12Cd");
    const QString usersOwn = m_path + QStringLiteral(".lexorn-backup-copy");
    writeFile(scratch, "alp");
    writeFile(usersOwn, "alpha\n");
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("beta"), lines));
    QVERIFY(!QFile::exists(scratch));
    QVERIFY(QFile::exists(usersOwn));
    // The pattern wants exactly six characters after the dash, so it finds the planted file as
    // well as one the update itself might leave, but not the user's longer name.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("words.dic.lexorn-??????")}, QDir::Files), QStringList());
}

void tst_LockedLineFile::latin1ListKeepsItsLines()
{
    // Written in Latin-1 by some other program: only its ASCII lines are UTF-8.
    const QByteArray latin1Lines = QStringLiteral("M\u00fcller\nStra\u00dfe\nGr\u00fc\u00dfe\n").toLatin1();
    writeFile(m_path, "Haus\n" + latin1Lines + "Baum\n");
    LockedLineFile file(m_path, TEST_LOG);
    WarningCount warnings;
    QStringList lines;
    QVERIFY(file.read(lines));
    QCOMPARE(lines, QStringList({QStringLiteral("Haus"), QStringLiteral("Baum")}));
    // Three lines are skipped with a single warning.
    QCOMPARE(warnings.value(), 1);

    QVERIFY(appendLine(file, QStringLiteral("Zug"), lines));
    // The update through the same object must not warn again about lines already reported.
    QCOMPARE(warnings.value(), 1);
    // The unreadable lines move to the front in their old order and the readable ones follow, so
    // "Haus" is no longer first though no line is lost.
    QCOMPARE(contentOf(m_path), latin1Lines + "Haus\nBaum\nZug\n");
}

void tst_LockedLineFile::killedWriterLeavesACompleteList()
{
    // A list this long takes tens of milliseconds to rewrite, and the writer
    // does nothing else, so many of the kills land inside a write.
    const int count = 50000;
    const int rounds = 40;
    // The folder lasts for all rounds, so each new writer starts with whatever the killed one
    // left, a lock or scratch file included, and has to get past it.
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(LINEFILEREWRITER), {m_path, QString::number(count)});
        QVERIFY(writer.waitForStarted());
        // From its first complete list on the writer rewrites the file
        // without a pause, so a kill may come at any point of a write.
        QVERIFY(writer.waitForReadyRead(60000));
        // Gives 0 to 49 ms, so that the kills are spread over different moments of a rewrite.
        const int delay = QRandomGenerator::global()->bounded(50);
        QThread::msleep(ulong(delay));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // Shows that the writer died from the kill. Had it given up by itself with an exit code,
        // this would be a normal exit.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Looks at the raw bytes first, since read() skips bad lines and could hide where a list
        // was torn.
        const QString error = tornListError(contentOf(m_path), count);
        QVERIFY2(error.isEmpty(),
                 qPrintable(QStringLiteral("round %1, killed after %2 ms: %3").arg(round).arg(delay).arg(error)));
        QStringList lines;
        QVERIFY(LockedLineFile(m_path, TEST_LOG).read(lines));
        QCOMPARE(lines.size(), count);
    }
}

void tst_LockedLineFile::staleLockOfADeadProcessIsTakenOver()
{
    // What a crashed writer leaves behind: its PID, name and host name.
    writeFile(m_path + QStringLiteral(".lock"), "999999999\nwriter\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("alpha"), lines));
    QCOMPARE(contentOf(m_path), QByteArray("alpha\n"));
}

void tst_LockedLineFile::emptyLockOfAKilledProcessIsTakenOver_data()
{
    QTest::addColumn<int>("secondsAgo");
    // QLockFile takes a lock over by itself once it is 30 s old; before
    // that, LockedLineFile's own rule must.
    QTest::newRow("a minute ago") << 60;
    QTest::newRow("ten seconds ago") << 10;
    // The clock was set back after the writer died.
    QTest::newRow("twenty seconds ahead") << -20;
}

void tst_LockedLineFile::emptyLockOfAKilledProcessIsTakenOver()
{
    QFETCH(int, secondsAgo);
    // A writer killed between creating its lock file and filling it in.
    writeAgedFile(m_path + QStringLiteral(".lock"), QByteArray(), secondsAgo);

    // An empty lock names no process that could be looked up, so only its age can tell that it is
    // abandoned, and in the last row that age is negative.
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("alpha"), lines));
    QCOMPARE(contentOf(m_path), QByteArray("alpha\n"));
}

void tst_LockedLineFile::staleLockWithAKilledTakeOverIsTakenOver()
{
    // A dead writer's lock, and the second lock file QLockFile makes while
    // it removes such a lock, left empty by a process killed right then.
    const QString lockPath = m_path + QStringLiteral(".lock");
    writeFile(lockPath, "999999999\nwriter\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    // Ten seconds is below the age at which QLockFile would clear the file by itself, so the
    // update has to deal with both leftovers in one call.
    writeAgedFile(lockPath + QStringLiteral(".rmlock"), QByteArray(), 10);

    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QVERIFY(appendLine(file, QStringLiteral("alpha"), lines));
    QCOMPARE(contentOf(m_path), QByteArray("alpha\n"));
}

void tst_LockedLineFile::heldLockMakesTheUpdateFail()
{
    QLockFile holder(m_path + QStringLiteral(".lock"));
    // The lock now carries the PID of this running test, so it cannot pass for an abandoned one.
    QVERIFY(holder.tryLock(0));
    LockedLineFile file(m_path, TEST_LOG);
    QStringList lines;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot lock ")));
    QVERIFY(!appendLine(file, QStringLiteral("alpha"), lines));
    // The list must not even be created: the lock comes before any writing.
    QVERIFY(!QFile::exists(m_path));
}

void tst_LockedLineFile::storable_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("storable");
    QTest::newRow("word") << QStringLiteral("word") << true;
    QTest::newRow("tab") << QStringLiteral("bad\tgood") << true;
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001D400") << true;
    // A blank line is skipped on reading, so an empty entry would not come back.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("newline") << QStringLiteral("two\nlines") << false;
    // Followed by the newline, it would be read as a CRLF ending and the word would return without
    // it.
    QTest::newRow("carriage return") << QStringLiteral("word\r") << false;
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(0)) << false;
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << false;
    QTest::newRow("C1 next line") << (QStringLiteral("a") + QChar(0x85)) << false;
    // C1 control characters run from 0x80 to 0x9F, so 0xA0 is among the first characters allowed
    // again.
    QTest::newRow("no-break space after C1") << (QStringLiteral("a") + QChar(0xA0)) << true;
    // Half of a surrogate pair has no valid UTF-8 form, so it could not be read back.
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD800)) << false;
    QTest::newRow("lone low surrogate") << (QChar(0xDC00) + QStringLiteral("a")) << false;
}

void tst_LockedLineFile::storable()
{
    QFETCH(QString, line);
    QFETCH(bool, storable);
    QCOMPARE(LockedLineFile::isStorable(line), storable);
}

LEXORN_TEST_MAIN(tst_LockedLineFile)
#include "tst_lockedlinefile.moc"
