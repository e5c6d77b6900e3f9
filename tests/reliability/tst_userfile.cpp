/*
 * Checks how UserFile reads, replaces and names a user's file, and how the home folder is looked
 * up, against real files, links, folders and FIFOs in a temporary folder. Qt Test calls init()
 * before each test function and again before each data row, so a row starts with an empty folder
 * and m_path naming nothing yet. Each _data() function fills the table that the function of the
 * same name fetches one row at a time. The write tests prepare m_path, call write() and then look
 * at the disk itself: the content, the link or owner, and in several of them that no scratch file
 * was left behind.
 */
#include "homefolder_p.h"
#include "userfile.h"

#include <lexorntest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Lexorn::UserFile;

namespace {

using LexornTest::contentOf;
using LexornTest::writeFile;

// Hidden and System widen the listing to dot files and to entries such as FIFOs, so a leftover of
// an unusual kind is found too. The result holds bare names, not paths.
QStringList scratchFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.lexorn-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class tst_UserFile : public QObject
{
    Q_OBJECT

private:
    // Assigning the next folder in init() destroys the previous one, which deletes it with all
    // that a row left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

private Q_SLOTS:
    // A failed QVERIFY here makes Qt Test skip the test function, so no test runs on an unusable
    // folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("list.txt"));
    }

    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // The status travels as an int, which a column can hold without registering the enum as a
        // meta type.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing: an empty list")
            << QStringLiteral("missing") << int(UserFile::ReadStatus::Missing) << QByteArray();
        QTest::newRow("regular file") << QStringLiteral("file") << int(UserFile::ReadStatus::Read)
                                      << QByteArray("alpha\nbeta\n");
        // An empty and a missing file both give no content; only the status tells them apart.
        QTest::newRow("empty file") << QStringLiteral("empty") << int(UserFile::ReadStatus::Read) << QByteArray();
        QTest::newRow("link to a regular file")
            << QStringLiteral("link") << int(UserFile::ReadStatus::Read) << QByteArray("alpha\nbeta\n");
        QTest::newRow("folder") << QStringLiteral("folder") << int(UserFile::ReadStatus::Failed) << QByteArray();
        // A FIFO without a writer would block an ordinary open for good.
        QTest::newRow("FIFO") << QStringLiteral("fifo") << int(UserFile::ReadStatus::Failed) << QByteArray();
        // /dev/zero never reaches an end, so a read that followed this link and read to the end
        // would not return.
        QTest::newRow("link to a device")
            << QStringLiteral("device") << int(UserFile::ReadStatus::Failed) << QByteArray();
    }

    // The kind "missing" matches no branch below, so nothing is created at m_path for it.
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, content);
        const QString real = m_dir->filePath(QStringLiteral("real.txt"));
        if (kind == QLatin1String("file"))
            writeFile(m_path, content);
        else if (kind == QLatin1String("empty"))
            writeFile(m_path, QByteArray());
        else if (kind == QLatin1String("link")) {
            writeFile(real, content);
            QVERIFY(QFile::link(real, m_path));
        } else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));

        // Starts non-empty to prove that read() sets the content in every outcome: a missing or
        // refused file must leave it empty, not "left over".
        QByteArray read = "left over";
        QString error;
        QCOMPARE(int(UserFile::read(m_path, read, error)), status);
        QCOMPARE(read, content);
        // A missing file is no error, so the message stays empty for it. A refusal names m_path as
        // the caller gave it, also when m_path is a link to the device.
        if (status == int(UserFile::ReadStatus::Failed))
            QCOMPARE(error, QStringLiteral("Not a regular file, not read: %1").arg(m_path));
        else
            QVERIFY(error.isEmpty());
    }

    void writeReplacesTheFileWhole()
    {
        // Longer than the new content, so that overwriting in place without truncating would leave
        // a tail behind and fail the comparison.
        writeFile(m_path, "old content that is longer\n");
        QString error;
        QVERIFY2(UserFile::write(m_path, "new\n", error), qPrintable(error));
        QCOMPARE(contentOf(m_path), QByteArray("new\n"));
        QCOMPARE(scratchFiles(m_dir->path()), QStringList());
    }

    void writeCreatesAMissingFile()
    {
        QString error;
        QVERIFY2(UserFile::write(m_path, "first\n", error), qPrintable(error));
        QCOMPARE(contentOf(m_path), QByteArray("first\n"));
        // As a file made with the process's umask, not a scratch file's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // The lowest hex digit of Qt's permissions holds the same three bits as the last octal
        // digit of a mode. With a umask of 022, ~022 & 0666 is 0644, so others get 4, which is
        // ReadOther; a mode of 0600 would give 0.
        QCOMPARE(QFileInfo(m_path).permissions() & 0x0007, QFileDevice::Permissions((~mask & 0666) & 0x7));
    }

    void writeGoesThroughLinks_data()
    {
        // The text to store in the link at m_path, except for "ABS", which stands for the absolute
        // path of the target.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("absolute link") << QStringLiteral("ABS") << QStringLiteral("dotfiles/list.txt");
        QTest::newRow("relative link") << QStringLiteral("dotfiles/list.txt") << QStringLiteral("dotfiles/list.txt");
        QTest::newRow("link to a link") << QStringLiteral("middle.txt") << QStringLiteral("dotfiles/list.txt");
        QTest::newRow("link to a file not yet there")
            << QStringLiteral("dotfiles/new.txt") << QStringLiteral("dotfiles/new.txt");
    }

    void writeGoesThroughLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("dotfiles")));
        const QString targetPath = m_dir->filePath(target);
        // Only dotfiles/new.txt is left out, so in that row the link dangles and write() has to
        // create the file it points to.
        if (!target.contains(QLatin1String("new")))
            writeFile(targetPath, "old\n");
        if (link == QLatin1String("ABS")) {
            QVERIFY(QFile::link(targetPath, m_path));
        } else if (link == QLatin1String("middle.txt")) {
            // Makes the chain list.txt, middle.txt, dotfiles/list.txt. Both links hold relative
            // text, which counts from the folder of the link and not from the working directory.
            QVERIFY(QFile::link(QStringLiteral("dotfiles/list.txt"), m_dir->filePath(link)));
            QVERIFY(QFile::link(link, m_path));
        } else {
            QCOMPARE(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(m_path).constData()), 0);
        }
        // The path at the end of the chain is expected, absolute, even when no file exists there
        // yet.
        QCOMPARE(UserFile::writeTarget(m_path), targetPath);

        QString error;
        QVERIFY2(UserFile::write(m_path, "new\n", error), qPrintable(error));
        // Putting a new file at m_path itself would turn the link into a plain file and leave the
        // target with its old content.
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(contentOf(targetPath), QByteArray("new\n"));
        QCOMPARE(scratchFiles(QFileInfo(targetPath).path()), QStringList());
    }

    // One user's link must not make another user's process rewrite a file:
    // root, writing a list in a user's home, follows no link of the user's.
    void writeRefusesLinksOfAnotherUser_data()
    {
        QTest::addColumn<bool>("linkOfAnother");
        QTest::addColumn<bool>("fileOfAnother");
        QTest::newRow("link of another user") << true << false;
        QTest::newRow("link to a file of another user") << false << true;
        // Link and file have the same owner here, but not the one who writes, so matching owners
        // alone must not be enough.
        QTest::newRow("link of another user to a file of the same") << true << true;
    }

    void writeRefusesLinksOfAnotherUser()
    {
        QFETCH(bool, linkOfAnother);
        QFETCH(bool, fileOfAnother);
        if (::geteuid() != 0)
            QSKIP("needs root, to give a link or a file to another user");
        // Any id but root's 0 serves, since chown() takes a bare number and needs no account for
        // it.
        const uid_t another = 65534;
        const QString target = m_dir->filePath(QStringLiteral("target.txt"));
        writeFile(target, "old\n");
        QVERIFY(QFile::link(target, m_path));
        if (fileOfAnother)
            QCOMPARE(::chown(QFile::encodeName(target).constData(), another, gid_t(-1)), 0);
        // lchown() changes the link itself; chown() would follow it and give away the target
        // instead.
        if (linkOfAnother)
            QCOMPARE(::lchown(QFile::encodeName(m_path).constData(), another, gid_t(-1)), 0);

        QString error;
        QVERIFY(!UserFile::write(m_path, "new\n", error));
        QVERIFY2(error.contains(m_path) && error.contains(QLatin1String("symbolic link")), qPrintable(error));
        QCOMPARE(contentOf(target), QByteArray("old\n"));
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(scratchFiles(m_dir->path()), QStringList());
    }

    void writeKeepsPermissionsAndOwner()
    {
        writeFile(m_path, "old\n");
        const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(m_path, mode));
        const bool root = ::geteuid() == 0;
        // Only root may give a file away; others keep their own.
        const uid_t owner = root ? 65534 : ::geteuid();
        if (root)
            QCOMPARE(::chown(QFile::encodeName(m_path).constData(), owner, gid_t(-1)), 0);
        QString error;
        QVERIFY2(UserFile::write(m_path, "new\n", error), qPrintable(error));
        // The mask leaves out 0x0700, the rights of the user running the test, which Qt reports in
        // addition and which vary with who that is. What remains must be 0x6040, that is 0640; a
        // file left at 0600 would show 0x6000.
        QCOMPARE(QFile::permissions(m_path) & 0x7077, mode);
        QCOMPARE(QFileInfo(m_path).ownerId(), uint(owner));
    }

    void writeRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }

    // Renaming a file over a FIFO succeeds on POSIX systems, so the refusal has to come from
    // looking at what is there, not from a failing rename.
    void writeRefusesWhatIsNoRegularFile()
    {
        QFETCH(bool, fifo);
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(m_path));
        QString error;
        QVERIFY(!UserFile::write(m_path, "new\n", error));
        QCOMPARE(error, QStringLiteral("Not a regular file, not replaced: %1").arg(m_path));
        QVERIFY(!QFileInfo(m_path).isFile());
        QCOMPARE(scratchFiles(m_dir->path()), QStringList());
    }

    void failedWriteKeepsTheOldFile()
    {
        writeFile(m_path, "old content\n");
        // A file size limit fails the write as a full disk does, in this
        // process alone.
        struct rlimit before;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Set up before the limit changes, so that a check that fails and returns early still
        // restores both limit and signal for the tests that follow.
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, SIG_DFL);
        });
        // By default this signal ends the process; ignored, it lets the write past the limit fail
        // with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        const struct rlimit small = {4096, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);

        QString error;
        // 100000 bytes do not fit under the limit of 4096, so the new content cannot be written in
        // full, and the old 12 bytes must survive.
        QVERIFY(!UserFile::write(m_path, QByteArray(100000, 'x'), error));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write %1: ").arg(m_path)), qPrintable(error));
        QCOMPARE(contentOf(m_path), QByteArray("old content\n"));
        QCOMPARE(scratchFiles(m_dir->path()), QStringList());
    }

    void scratchNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("scratch");
        QTest::newRow("a writer's new file") << QStringLiteral("list.txt.lexorn-Ab12Cd") << true;
        // The wildcard in scratchFiles() would match this name and the next; isScratchName() has
        // to be stricter, or a user's own backup would count as scratch.
        QTest::newRow("a longer name of the user's") << QStringLiteral("list.txt.lexorn-backup-1") << false;
        QTest::newRow("another file's") << QStringLiteral("other.txt.lexorn-Ab12Cd") << false;
        QTest::newRow("the file itself") << QStringLiteral("list.txt") << false;
    }

    void scratchNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, scratch);
        QCOMPARE(UserFile::isScratchName(m_path, name), scratch);
    }

    void homeFolder_data()
    {
        QTest::addColumn<QByteArray>("home");
        // Tells an unset HOME from an empty one, which the byte array alone cannot. Both, like a
        // relative path, must give an empty folder.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QByteArray() << false << QString();
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("relative") << QByteArray("somewhere") << true << QString();
        QTest::newRow("absolute") << QByteArray("/home/user/") << true << QStringLiteral("/home/user");
    }

    void homeFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(bool, set);
        QFETCH(QString, expected);
        // HOME points to the temporary home that the test's main() set, and the guard puts it back
        // after each row.
        const QByteArray before = qgetenv("HOME");
        const auto restore = qScopeGuard([&] { qputenv("HOME", before); });
        if (set)
            qputenv("HOME", home);
        else
            qunsetenv("HOME");
        QCOMPARE(Lexorn::homeFolder(), expected);
    }
};

LEXORN_TEST_MAIN(tst_UserFile)

#include "tst_userfile.moc"
