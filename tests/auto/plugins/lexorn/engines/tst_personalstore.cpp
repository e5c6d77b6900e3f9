/*
 * Exercises the personal word and replacement lists of single language codes against real files,
 * in a folder that init() names afresh for each test run. Most tests write through a PersonalStore
 * and then compare the bytes on disk, the answers of that store, or those of a second one that
 * reads the same files. Stores with the same folder and code meet only in "<code>.dic" and
 * "<code>.replacements", so a change by one reaches another when that one reads again. The last
 * two tests start separate writer processes on one list and count the words afterwards to show
 * that no change was lost.
 */
#include "personalstore.h"

#include <lexorntest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

using Lexorn::PersonalStore;

Q_LOGGING_CATEGORY(TEST_LOG, "tavik.lexorn.test", QtInfoMsg)

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a test
// that expects an empty file has to check separately that it exists.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PersonalStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void defaultFolderIsInTheUsersData();
    void wordsPersist();
    void unstorableWordsAreRefused_data();
    void unstorableWordsAreRefused();
    void codesKeepTheirOwnLists();
    void garbageLinesSurviveAndWarn();
    void replacementsPersistAndTheLastOneWins();
    void unstorableReplacementsAreRefused_data();
    void unstorableReplacementsAreRefused();
    void reloadSeesOtherWriters();
    void removingTakesOnlyTheWordAsWritten();
    void removingKeepsUnreadableLinesAndReplacements();
    void removingFromAnUnreadableListFails();
    void codesAreTheWordListsOfTheFolder();
    void twoProcessesAddingAtOnceLoseNothing();
    void removingWhileAnotherProcessAddsLosesNothing();

private:
    // Starts personalstorewriter with @p arguments (see there).
    static void startWriter(QProcess &writer, const QStringList &arguments);
    static void waitForWriters(QProcess *writers, int count);

    // Only a path: init() does not create the folder. A successful store creates it when needed,
    // while tests that plant a file of their own call mkpath() first.
    QString m_folder;
};

void tst_PersonalStore::startWriter(QProcess &writer, const QStringList &arguments)
{
    // Forwarding puts the writer's output into the test's own log, where a failure inside the
    // child process can be read.
    writer.setProcessChannelMode(QProcess::ForwardedChannels);
    writer.start(QStringLiteral(PERSONALSTOREWRITER), arguments);
}

// A failing QVERIFY or QCOMPARE returns from this helper only, not from the test that called it.
// Callers therefore have to look at QTest::currentTestFailed() before they read the files, or they
// would go on to check a half-written list.
void tst_PersonalStore::waitForWriters(QProcess *writers, int count)
{
    for (int i = 0; i < count; ++i) {
        // The limit is four minutes, counted from the start of this wait. The writers run side by
        // side, so the second has already had the time spent waiting for the first.
        QVERIFY(writers[i].waitForFinished(240000));
        QCOMPARE(writers[i].exitStatus(), QProcess::NormalExit);
        QCOMPARE(writers[i].exitCode(), 0);
    }
}

void tst_PersonalStore::init()
{
    // Each test gets a fresh folder inside the isolated test home.
    static int round = 0;
    // QTest calls init() before each data row too, so the static counter gives "/personal-1",
    // "/personal-2" and so on, and no row sees files left by an earlier one.
    m_folder = QDir::homePath() + QStringLiteral("/personal-") + QString::number(++round);
}

void tst_PersonalStore::defaultFolderIsInTheUsersData()
{
    const QString folder = PersonalStore::defaultFolder();
    // GenericDataLocation has no application name in its path, so programs with different names
    // arrive at the same lists.
    QCOMPARE(folder,
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                 + QStringLiteral("/lexorn/personal"));
    QVERIFY2(folder.startsWith(QDir::homePath()), qPrintable(folder));
}

void tst_PersonalStore::wordsPersist()
{
    {
        PersonalStore store(m_folder, QStringLiteral("de_AT"), TEST_LOG);
        QVERIFY(!store.words().contains(QStringLiteral("Grüß")));
        QVERIFY(store.addWord(QStringLiteral("Grüß")));
        // Adding a word that is already there counts as success, but the file comparison below
        // allows just one line for it.
        QVERIFY(store.addWord(QStringLiteral("Grüß")));
        QVERIFY(store.addWord(QStringLiteral("gurke")));
        QVERIFY(store.words().contains(QStringLiteral("Grüß")));
    }
    // The format is UTF-8 with one word per line in the order of adding, the last line ended as
    // well. Here "ü" is c3 bc and "ß" is c3 9f.
    QCOMPARE(contentOf(m_folder + QStringLiteral("/de_AT.dic")), QByteArray("Gr\xc3\xbc\xc3\x9f\ngurke\n"));
    PersonalStore reread(m_folder, QStringLiteral("de_AT"), TEST_LOG);
    QVERIFY(reread.words().contains(QStringLiteral("Grüß")));
    // Only "gurke" is in the file. A lower-case entry also accepts its capitalised form, so lookup
    // is wider than a comparison of strings.
    QVERIFY(reread.words().contains(QStringLiteral("Gurke")));
}

void tst_PersonalStore::unstorableWordsAreRefused_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    // The list keeps one word per line, so this would come back as the two words "two" and
    // "words".
    QTest::newRow("newline") << QStringLiteral("two\nwords");
    QTest::newRow("tab") << QStringLiteral("bad\tgood");
    QTest::newRow("NUL") << (QStringLiteral("nul") + QChar(0));
    // The engines refuse such a word too: it could never be found again.
    QTest::newRow("C1 control character") << (QStringLiteral("next") + QChar(0x85) + QStringLiteral("line"));
    // Half a surrogate pair has no valid UTF-8 form, so the word could not be read back as it was
    // given.
    QTest::newRow("lone surrogate") << (QStringLiteral("x") + QChar(0xD800));
}

void tst_PersonalStore::unstorableWordsAreRefused()
{
    QFETCH(QString, word);
    PersonalStore store(m_folder, QStringLiteral("en_XX"), TEST_LOG);
    QVERIFY(!store.addWord(word));
    QVERIFY(!store.words().contains(word));
    // The refusal has to come before the file is touched: not even an empty list may appear.
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/en_XX.dic")));
}

void tst_PersonalStore::codesKeepTheirOwnLists()
{
    PersonalStore mexico(m_folder, QStringLiteral("es_MX"), TEST_LOG);
    PersonalStore spain(m_folder, QStringLiteral("es_ES"), TEST_LOG);
    QVERIFY(mexico.addWord(QStringLiteral("ahorita")));
    QVERIFY(mexico.storeReplacement(QStringLiteral("carro"), QStringLiteral("coche")));
    // This store was set up before the other one wrote. Without the reload the checks would pass
    // on its old view even if both codes shared a file.
    spain.reload();
    QVERIFY(!spain.words().contains(QStringLiteral("ahorita")));
    QVERIFY(spain.replacement(QStringLiteral("carro")).isEmpty());
}

void tst_PersonalStore::garbageLinesSurviveAndWarn()
{
    QDir().mkpath(m_folder);
    const QString path = m_folder + QStringLiteral("/fr_XX.dic");
    // The byte e9 followed by a newline is not valid UTF-8. The second piece needs its length, 9,
    // because a QByteArray made from a plain C string would end at the NUL.
    const QByteArray original = QByteArray("bonjour\ncaf\xe9\n") + QByteArray("nul\0byte\n", 9) + "salut\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    // The message has to be announced before the constructor runs, since that is where the file is
    // read. The test fails if the warning does not come; the 2 at its end counts the "caf" line
    // and the NUL line.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Skipped unreadable lines in .*fr_XX.dic.* 2$")));
    PersonalStore store(m_folder, QStringLiteral("fr_XX"), TEST_LOG);
    QVERIFY(store.words().contains(QStringLiteral("bonjour")));
    QVERIFY(store.words().contains(QStringLiteral("salut")));

    // Adding writes the file anew. The unreadable lines keep their exact bytes but do not keep
    // their place: "bonjour" and "salut", once separated by them, now stand together at the end,
    // followed by the new word.
    QVERIFY(store.addWord(QStringLiteral("merci")));
    const QByteArray written = contentOf(path);
    QVERIFY(written.contains(QByteArray("caf\xe9\n")));
    QVERIFY(written.contains(QByteArray("nul\0byte\n", 9)));
    QVERIFY(written.endsWith("bonjour\nsalut\nmerci\n"));
}

void tst_PersonalStore::replacementsPersistAndTheLastOneWins()
{
    {
        PersonalStore store(m_folder, QStringLiteral("en_XX"), TEST_LOG);
        QVERIFY(store.storeReplacement(QStringLiteral("teh"), QStringLiteral("tea")));
        QVERIFY(store.storeReplacement(QStringLiteral("recieve"), QStringLiteral("receive")));
        QVERIFY(store.storeReplacement(QStringLiteral("teh"), QStringLiteral("the")));
        QCOMPARE(store.replacement(QStringLiteral("teh")), QStringLiteral("the"));
        // Storing a pair that is already in force succeeds as well and leaves no second line.
        QVERIFY(store.storeReplacement(QStringLiteral("teh"), QStringLiteral("the")));
    }
    // Each line is the misspelling, a tab and the replacement. The earlier "tea" is gone from the
    // file, not merely hidden by a later line.
    QCOMPARE(contentOf(m_folder + QStringLiteral("/en_XX.replacements")), QByteArray("recieve\treceive\nteh\tthe\n"));
    PersonalStore reread(m_folder, QStringLiteral("en_XX"), TEST_LOG);
    QCOMPARE(reread.replacement(QStringLiteral("teh")), QStringLiteral("the"));
    QCOMPARE(reread.replacement(QStringLiteral("recieve")), QStringLiteral("receive"));
    // "te" is the beginning of a stored misspelling, but only the whole word finds a replacement.
    QVERIFY(reread.replacement(QStringLiteral("te")).isEmpty());
    // Being the target of a replacement does not make "the" a personal word; the two lists stay
    // apart.
    QVERIFY(!reread.words().contains(QStringLiteral("the")));
}

void tst_PersonalStore::unstorableReplacementsAreRefused_data()
{
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("good");
    QTest::newRow("empty misspelling") << QString() << QStringLiteral("the");
    QTest::newRow("empty replacement") << QStringLiteral("teh") << QString();
    // The tab separates the two halves of a line, so one inside a word would move the split: "t"
    // would become the misspelling.
    QTest::newRow("tab in the misspelling") << QStringLiteral("t\teh") << QStringLiteral("the");
    QTest::newRow("newline in the replacement") << QStringLiteral("teh") << QStringLiteral("the\nend");
    // Replacing a word by itself would change nothing, so the pair is refused although both halves
    // could be stored.
    QTest::newRow("same word") << QStringLiteral("the") << QStringLiteral("the");
}

void tst_PersonalStore::unstorableReplacementsAreRefused()
{
    QFETCH(QString, bad);
    QFETCH(QString, good);
    PersonalStore store(m_folder, QStringLiteral("en_XX"), TEST_LOG);
    QVERIFY(!store.storeReplacement(bad, good));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/en_XX.replacements")));
}

void tst_PersonalStore::reloadSeesOtherWriters()
{
    // Both stores exist before the first write, so each starts from an empty view and shows what
    // it learns later, and when.
    PersonalStore first(m_folder, QStringLiteral("nl_XX"), TEST_LOG);
    PersonalStore second(m_folder, QStringLiteral("nl_XX"), TEST_LOG);
    QVERIFY(first.addWord(QStringLiteral("gezellig")));
    QVERIFY(!second.words().contains(QStringLiteral("gezellig")));
    // Adding merges with the file as it is now.
    QVERIFY(second.addWord(QStringLiteral("lekker")));
    QVERIFY(second.words().contains(QStringLiteral("gezellig")));
    // The word is on disk by now, yet the first store answers from what it read earlier until
    // reload() is called.
    QVERIFY(!first.words().contains(QStringLiteral("lekker")));
    first.reload();
    QVERIFY(first.words().contains(QStringLiteral("lekker")));
}

void tst_PersonalStore::removingTakesOnlyTheWordAsWritten()
{
    PersonalStore store(m_folder, QStringLiteral("de_XX"), TEST_LOG);
    // Five additions give four entries: the second "Straße" is dropped and the first keeps its
    // place. "gurke" and "Gurke" both stay, although the first alone would already accept the
    // capitalised form.
    for (const char *word : {"Straße", "gurke", "Gurke", "Straße", "apfel"})
        QVERIFY(store.addWord(QString::fromUtf8(word)));
    QCOMPARE(store.wordList(),
             QStringList({QStringLiteral("Straße"), QStringLiteral("gurke"), QStringLiteral("Gurke"),
                          QStringLiteral("apfel")}));

    QCOMPARE(store.removeWord(QStringLiteral("gurke")), PersonalStore::Removal::Removed);
    // "Gurke" is still accepted through its own entry, which does not cover the lower-case form.
    // Had removal ignored case, both would be gone.
    QVERIFY(store.words().contains(QStringLiteral("Gurke")));
    QVERIFY(!store.words().contains(QStringLiteral("gurke")));
    QCOMPARE(store.removeWord(QStringLiteral("gurke")), PersonalStore::Removal::Absent);
    // Lookup would accept "APFEL" for the stored "apfel", but removal compares the exact spelling
    // and so finds nothing to take.
    QCOMPARE(store.removeWord(QStringLiteral("APFEL")), PersonalStore::Removal::Absent);
    QCOMPARE(store.removeWord(QString()), PersonalStore::Removal::Absent);
    QCOMPARE(store.wordList(),
             QStringList({QStringLiteral("Straße"), QStringLiteral("Gurke"), QStringLiteral("apfel")}));
    QCOMPARE(contentOf(store.wordFile()), QStringLiteral("Straße\nGurke\napfel\n").toUtf8());

    // Removing the last word leaves an empty list, not a missing one.
    for (const char *word : {"Straße", "Gurke", "apfel"})
        QCOMPARE(store.removeWord(QString::fromUtf8(word)), PersonalStore::Removal::Removed);
    QVERIFY(store.wordList().isEmpty());
    QVERIFY(!store.words().contains(QStringLiteral("apfel")));
    QVERIFY(QFile::exists(store.wordFile()));
    QCOMPARE(contentOf(store.wordFile()), QByteArray());
}

void tst_PersonalStore::removingKeepsUnreadableLinesAndReplacements()
{
    QDir().mkpath(m_folder);
    const QString path = m_folder + QStringLiteral("/fr_XX.dic");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("bonjour\ncaf\xe9\nsalut\n");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipped unreadable lines in .* 1$")));
    PersonalStore store(m_folder, QStringLiteral("fr_XX"), TEST_LOG);
    QVERIFY(store.storeReplacement(QStringLiteral("bonjur"), QStringLiteral("bonjour")));
    // The word leaves the word list only. The unreadable line keeps its bytes, and the pair that
    // has "bonjour" as its replacement lives in the other file and still works.
    QCOMPARE(store.removeWord(QStringLiteral("bonjour")), PersonalStore::Removal::Removed);
    QCOMPARE(contentOf(path), QByteArray("caf\xe9\nsalut\n"));
    QCOMPARE(store.replacement(QStringLiteral("bonjur")), QStringLiteral("bonjour"));
}

void tst_PersonalStore::removingFromAnUnreadableListFails()
{
    // A folder where the list should be cannot be read as a file.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/it_XX.dic")));
    const QRegularExpression warning(QStringLiteral("^Not a regular file, not read: .*/it_XX\\.dic$"));
    // An announcement covers one message, so it is repeated before each call that reads the list:
    // the constructor, reload() and removeWord(). The third shows that removal reads the file
    // again instead of relying on what was loaded.
    QTest::ignoreMessage(QtWarningMsg, warning);
    PersonalStore store(m_folder, QStringLiteral("it_XX"), TEST_LOG);
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!store.reload());
    QTest::ignoreMessage(QtWarningMsg, warning);
    // Failed is kept apart from Absent: a list that cannot be read does not tell whether the word
    // is in it.
    QCOMPARE(store.removeWord(QStringLiteral("ciao")), PersonalStore::Removal::Failed);
    QVERIFY(QFileInfo(store.wordFile()).isDir());
}

void tst_PersonalStore::codesAreTheWordListsOfTheFolder()
{
    // The folder does not exist yet, which counts as having no lists.
    QVERIFY(PersonalStore::codes(m_folder).isEmpty());
    PersonalStore(m_folder, QStringLiteral("pt_BR"), TEST_LOG).addWord(QStringLiteral("saudade"));
    PersonalStore(m_folder, QStringLiteral("de_AT"), TEST_LOG).addWord(QStringLiteral("Jause"));
    // This code gets a replacements file but no ".dic" file, so it must not be listed below.
    PersonalStore(m_folder, QStringLiteral("en_GB"), TEST_LOG)
        .storeReplacement(QStringLiteral("colr"), QStringLiteral("colour"));
    QDir().mkpath(m_folder);
    // A file named just ".dic" would yield an empty code and has to be passed over.
    QFile(m_folder + QStringLiteral("/.dic")).open(QIODevice::WriteOnly);
    // The result is in alphabetical order, although "pt_BR" was written first.
    QCOMPARE(PersonalStore::codes(m_folder), QStringList({QStringLiteral("de_AT"), QStringLiteral("pt_BR")}));
}

void tst_PersonalStore::twoProcessesAddingAtOnceLoseNothing()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    const int count = 1000;
    const QString code = QStringLiteral("en_RACE");
    QProcess writers[2];
    const QString prefixes[2] = {QStringLiteral("alpha"), QStringLiteral("beta")};
    for (int i = 0; i < 2; ++i)
        startWriter(writers[i], {QStringLiteral("add"), m_folder, code, prefixes[i], QString::number(count)});
    waitForWriters(writers, 2);
    if (QTest::currentTestFailed())
        return;

    PersonalStore store(m_folder, code, TEST_LOG);
    const QList<QByteArray> lines = contentOf(m_folder + QLatin1Char('/') + code + QStringLiteral(".dic")).split('\n');
    // The text ends with a newline, so split() adds one empty piece: 2 * 1000 + 1 = 2001. The
    // count also notices doubled or stray lines, which the lookups below would let pass.
    QCOMPARE(lines.size(), 2 * count + 1);
    for (const QString &prefix : prefixes) {
        for (int i = 0; i < count; ++i)
            QVERIFY2(store.words().contains(prefix + QString::number(i)), qPrintable(prefix + QString::number(i)));
    }
}

void tst_PersonalStore::removingWhileAnotherProcessAddsLosesNothing()
{
    if (!LexornTest::locksOfOtherProcessesWork())
        QSKIP("QLockFile cannot see the owners of locks under this emulator");
    const int count = 600;
    const QString code = QStringLiteral("en_RACE");
    {
        // The words are all on disk before the writers start, so the removing process can find
        // each one from the beginning.
        PersonalStore seed(m_folder, code, TEST_LOG);
        for (int i = 0; i < count; ++i)
            QVERIFY(seed.addWord(QStringLiteral("old") + QString::number(i)));
    }
    // One process takes away "old0" to "old599" while the other adds "new0" to "new599". If either
    // wrote back a list it had read before the other's change, a removed word would return or a
    // new one would vanish.
    QProcess writers[2];
    startWriter(writers[0], {QStringLiteral("remove"), m_folder, code, QStringLiteral("old"), QString::number(count)});
    startWriter(writers[1], {QStringLiteral("add"), m_folder, code, QStringLiteral("new"), QString::number(count)});
    waitForWriters(writers, 2);
    if (QTest::currentTestFailed())
        return;

    PersonalStore store(m_folder, code, TEST_LOG);
    // 600 seeded, 600 removed and 600 added leave 600 words.
    QCOMPARE(store.wordList().size(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY2(store.words().contains(QStringLiteral("new") + QString::number(i)), qPrintable(QString::number(i)));
        QVERIFY2(!store.words().contains(QStringLiteral("old") + QString::number(i)), qPrintable(QString::number(i)));
    }
}

LEXORN_TEST_MAIN(tst_PersonalStore)
#include "tst_personalstore.moc"
