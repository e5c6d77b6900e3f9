#ifndef LEXORN_TEST_H
#define LEXORN_TEST_H

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace LexornTest {

// Points every per-user folder (settings, data, cache) of this process and of
// the processes it starts into a temporary home, so that no test reads or
// writes the real user's settings or word lists.
inline QTemporaryDir &isolateUserFolders()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/lexorn-test-XXXXXX"));
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qunsetenv("DICPATH");
    QStandardPaths::setTestModeEnabled(true);
    return home;
}

// The file the settings store keeps the settings in, for tests that look at
// or prepare what it stores.
inline QSettings storedSettings()
{
    return QSettings(QStringLiteral("Orvel"), QStringLiteral("Lexorn"));
}

// The whole of a file, or nothing when it cannot be read.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces path (and makes its folder) with content, failing the test when
// it cannot.
inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Under qemu's user-mode emulator /proc/<pid>/exe of every other process
// names the emulator, so QLockFile (and QSettings, which locks with it) takes
// a live owner's lock for one left behind by a dead process. Tests of
// processes racing for one lock call this first.
inline bool locksOfOtherProcessesWork()
{
    return !qEnvironmentVariableIsSet("LEXORN_TEST_EMULATED");
}

} // namespace LexornTest

// Like QTEST_GUILESS_MAIN, with the user's folders isolated before anything
// (the settings store above all) looks at them.
#define LEXORN_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        LexornTest::isolateUserFolders();                                                                              \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#ifdef QT_WIDGETS_LIB
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

namespace LexornTest {

// The items of a combo box as "text=data", a separator as "---".
inline QStringList comboItems(const QComboBox &combo)
{
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            shown.append(QStringLiteral("---"));
        else
            shown.append(combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString());
    }
    return shown;
}

} // namespace LexornTest

// The same for tests that drive widgets.
#define LEXORN_WIDGETS_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        LexornTest::isolateUserFolders();                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
#endif

#endif
