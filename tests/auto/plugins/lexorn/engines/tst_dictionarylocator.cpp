/*
 * Checks how dictionaries are found as pairs of .aff and .dic files in an ordered list of folders.
 * The tests build small folders in a temporary directory, run a locator over them and compare the
 * resulting map from language code to file paths. Further tests follow symbolic links, which
 * decide whether two codes are the same dictionary and whether files count as the system's.
 */
#include "dictionarylocator.h"

#include <lexorntest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using Lexorn::DictionaryLocator;

class tst_DictionaryLocator : public QObject
{
    Q_OBJECT

private:
    // Creates folder/name with @p content, and the folder if needed.
    static void write(const QString &folder, const QString &name, const QByteArray &content = "1\nword\n");

private Q_SLOTS:
    void defaultFoldersInOrder();
    void findsPairsOnly();
    void earlierFolderWins();
    void linkedCodesShareTheIdentity();
    void onlyTheSystemsFilesAreInstalledBySystem();
};

void tst_DictionaryLocator::write(const QString &folder, const QString &name, const QByteArray &content)
{
    // Creates missing parents too, and succeeds if the folder exists already.
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    // On failure this leaves write() alone: the test is marked as failed, but its function runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_DictionaryLocator::defaultFoldersInOrder()
{
    // The doubled colon makes an empty entry, which must not turn into a folder.
    qputenv("DICPATH", "/first/dicts::/second/dicts");
    const QStringList folders = DictionaryLocator::defaultFolders();
    // Unset before the comparisons, since a failing one returns and would leave the variable to
    // the later tests.
    qunsetenv("DICPATH");
    const QString user =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/hunspell");
    QCOMPARE(folders,
             QStringList({user, QStringLiteral("/first/dicts"), QStringLiteral("/second/dicts"),
                          QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell")}));
    // The five folders above less the two from DICPATH.
    QCOMPARE(DictionaryLocator::defaultFolders().size(), 3);
}

void tst_DictionaryLocator::findsPairsOnly()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    write(folder, QStringLiteral("en_XX.aff"));
    write(folder, QStringLiteral("en_XX.dic"));
    // Has no .aff file of the same name, so it makes no pair.
    write(folder, QStringLiteral("hyph_en_XX.dic"));
    write(folder, QStringLiteral("affixonly.aff"));
    // The suffix must match in lower case, so upper.dic stays without a partner.
    write(folder, QStringLiteral("upper.AFF"));
    write(folder, QStringLiteral("upper.dic"));
    // A complete pair, but the code before the suffix would be empty.
    write(folder, QStringLiteral(".aff"));
    write(folder, QStringLiteral(".dic"));
    // A directory with a fitting name must not pass for a word list.
    QDir(folder).mkdir(QStringLiteral("folder.dic"));
    write(folder, QStringLiteral("folder.aff"));
    // The link's target does not exist, so the pair has one readable file.
    QVERIFY(QFile::link(folder + QStringLiteral("/missing.dic"), folder + QStringLiteral("/dangling.dic")));
    write(folder, QStringLiteral("dangling.aff"));

    // The second folder does not exist; it must be passed over without spoiling the result of the
    // first.
    const auto found = DictionaryLocator({folder, dir.path() + QStringLiteral("/absent")}).dictionaries();
    QCOMPARE(found.keys(), QStringList {QStringLiteral("en_XX")});
    QCOMPARE(found.value(QStringLiteral("en_XX")).affPath, folder + QStringLiteral("/en_XX.aff"));
    QCOMPARE(found.value(QStringLiteral("en_XX")).dicPath, folder + QStringLiteral("/en_XX.dic"));
}

void tst_DictionaryLocator::earlierFolderWins()
{
    QTemporaryDir dir;
    const QString user = dir.path() + QStringLiteral("/user");
    const QString system = dir.path() + QStringLiteral("/system");
    for (const QString &folder : {user, system}) {
        write(folder, QStringLiteral("de_XX.aff"));
        write(folder, QStringLiteral("de_XX.dic"));
    }
    // Present in the later folder alone: an earlier folder hides the codes it has itself, not the
    // whole of a later one.
    write(system, QStringLiteral("fr_XX.aff"));
    write(system, QStringLiteral("fr_XX.dic"));

    const auto found = DictionaryLocator({user, system}).dictionaries();
    QCOMPARE(found.keys(), QStringList({QStringLiteral("de_XX"), QStringLiteral("fr_XX")}));
    QCOMPARE(found.value(QStringLiteral("de_XX")).affPath, user + QStringLiteral("/de_XX.aff"));
    QCOMPARE(found.value(QStringLiteral("fr_XX")).dicPath, system + QStringLiteral("/fr_XX.dic"));
}

void tst_DictionaryLocator::linkedCodesShareTheIdentity()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    write(folder, QStringLiteral("es_ES.aff"));
    write(folder, QStringLiteral("es_ES.dic"));
    // The targets are relative, so they resolve within the folder that holds the links.
    QVERIFY(QFile::link(QStringLiteral("es_ES.aff"), folder + QStringLiteral("/es_MX.aff")));
    QVERIFY(QFile::link(QStringLiteral("es_ES.dic"), folder + QStringLiteral("/es_MX.dic")));
    // Same affix file, a word list of its own: a different dictionary.
    QVERIFY(QFile::link(QStringLiteral("es_ES.aff"), folder + QStringLiteral("/es_AR.aff")));
    write(folder, QStringLiteral("es_AR.dic"));

    const auto found = DictionaryLocator({folder}).dictionaries();
    const QString spain = found.value(QStringLiteral("es_ES")).identity();
    QVERIFY(!spain.isEmpty());
    QCOMPARE(found.value(QStringLiteral("es_MX")).identity(), spain);
    QVERIFY(found.value(QStringLiteral("es_AR")).identity() != spain);

    // This leaves es_MX.dic pointing nowhere. The map was filled before, so the empty identity
    // shows that identity() looks at the disk when it is called.
    QVERIFY(QFile::remove(folder + QStringLiteral("/es_ES.dic")));
    QVERIFY(found.value(QStringLiteral("es_MX")).identity().isEmpty());
}

// Checks of the system's dictionaries run without a time limit: only files
// that no user can change may count as theirs.
void tst_DictionaryLocator::onlyTheSystemsFilesAreInstalledBySystem()
{
    const QMap<QString, DictionaryLocator::Files> system =
        DictionaryLocator(DictionaryLocator::systemFolders()).dictionaries();
    if (system.isEmpty())
        QSKIP("no dictionary is installed in the system's folders");
    const DictionaryLocator::Files installed = system.first();
    QVERIFY(installed.isInstalledBySystem());

    QTemporaryDir user;
    QVERIFY(user.isValid());
    const DictionaryLocator::Files copy {user.filePath(QStringLiteral("xx.aff")),
                                         user.filePath(QStringLiteral("xx.dic"))};
    // The contents are the same, but the copy is a new file in the user's folder, so contents
    // alone must not decide.
    QVERIFY(QFile::copy(installed.affPath, copy.affPath));
    QVERIFY(QFile::copy(installed.dicPath, copy.dicPath));
    QVERIFY(!copy.isInstalledBySystem());
    // A link from the user's folder to the system's files names them still.
    const DictionaryLocator::Files linked {user.filePath(QStringLiteral("yy.aff")),
                                           user.filePath(QStringLiteral("yy.dic"))};
    QVERIFY(QFile::link(installed.affPath, linked.affPath));
    QVERIFY(QFile::link(installed.dicPath, linked.dicPath));
    // The paths lie in the user's folder, so the answer has to come from the files the links lead
    // to.
    QVERIFY(linked.isInstalledBySystem());
}

LEXORN_TEST_MAIN(tst_DictionaryLocator)
#include "tst_dictionarylocator.moc"
