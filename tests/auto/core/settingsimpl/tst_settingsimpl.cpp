/*
 * Checks the Loader's settings store against the settings file it reads and writes: defaults,
 * parsing of odd or damaged files, change results, saves that merge with other writers, and an
 * ignore list per language. The tests look at one state from two sides, the live store through
 * store() and the file through storage(), so a value set on one side is checked on the other after
 * restore() or save(). The store outlives a test, so init() empties the storage and reloads the
 * store before each one. Data tables name options by key, and option() and setOption() turn a key
 * into the typed member.
 */
#include "lexorntest.h"
#include "messagecapture.h"

#include <LexornCore/loader.h>
#include <LexornCore/settings.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <algorithm>

#include <sys/stat.h>

using Lexorn::Loader;
using Lexorn::SettingsImpl;

namespace {

// Returns a prvalue, since a QSettings is a QObject and cannot be copied. Used as a temporary, it
// is destroyed at the end of the statement, and its destructor writes pending changes out.
QSettings storage()
{
    return LexornTest::storedSettings();
}

// The tests share this store and its state, so whatever one of them leaves in memory stays there
// until init() resets it.
SettingsImpl *store()
{
    return Loader::openLoader()->settings();
}

// The store keeps the settings object's built-in list, in QString order.
QStringList sortedBuiltInIgnoreList()
{
    // QString order goes by code unit, so capitals come before small letters: "Apple", "apple",
    // "pear". An expected list in dictionary order would not match the store's.
    QStringList words = Lexorn::Settings::defaultIgnoreList();
    std::sort(words.begin(), words.end());
    return words;
}

// The key of the ignore list of the language the default is checked in.
QString ignoreKeyInUse()
{
    // The code comes from a Speller and not from defaultLanguage(), because the two differ when no
    // dictionary serves the default: with "C" stored, checking falls back to en_US and the key is
    // ignore_en_US, not ignore_C.
    return QStringLiteral("ignore_") + Lexorn::Speller(QString()).language();
}

// The options the store reads and writes as plain values, by key.
QVariant option(const QString &key)
{
    // Goes through the typed getters, so it is an independent check on optionValue(), which takes
    // the same keys. The QVariant keeps the getter's type: bool, int, QString or QStringList.
    SettingsImpl *settings = store();
    if (key == QLatin1String("defaultClient"))
        return settings->defaultClient();
    if (key == QLatin1String("defaultLanguage"))
        return settings->defaultLanguage();
    if (key == QLatin1String("preferredLanguages"))
        return settings->preferredLanguages();
    if (key == QLatin1String("checkUppercase"))
        return settings->checkUppercase();
    if (key == QLatin1String("skipRunTogether"))
        return settings->skipRunTogether();
    if (key == QLatin1String("backgroundCheckerEnabled"))
        return settings->backgroundCheckerEnabled();
    if (key == QLatin1String("checkerEnabledByDefault"))
        return settings->checkerEnabledByDefault();
    if (key == QLatin1String("autodetectLanguage"))
        return settings->autodetectLanguage();
    // The two threshold keys do not resemble their getters' names, so this pairing is the place to
    // look up which getter belongs to which key.
    if (key == QLatin1String("Lexorn_AsYouTypeDisablePercentage"))
        return settings->disablePercentageWordError();
    if (key == QLatin1String("Lexorn_AsYouTypeDisableWordCount"))
        return settings->disableWordErrorCount();
    // qFatal() does not return, so no value is needed after it. A mistyped key ends the run
    // instead of handing an invalid QVariant to a comparison.
    qFatal("no option %s", qPrintable(key));
}

// Returns what the typed setter returns, which for these six options is whether the value changed.
// The default language and client are left out because their setters also refuse values and
// announce changes, and have tests of their own; the thresholds are set through setOptionValue().
bool setOption(const QString &key, const QVariant &value)
{
    SettingsImpl *settings = store();
    if (key == QLatin1String("preferredLanguages"))
        return settings->setPreferredLanguages(value.toStringList());
    if (key == QLatin1String("checkUppercase"))
        return settings->setCheckUppercase(value.toBool());
    if (key == QLatin1String("skipRunTogether"))
        return settings->setSkipRunTogether(value.toBool());
    if (key == QLatin1String("backgroundCheckerEnabled"))
        return settings->setBackgroundCheckerEnabled(value.toBool());
    if (key == QLatin1String("checkerEnabledByDefault"))
        return settings->setCheckerEnabledByDefault(value.toBool());
    if (key == QLatin1String("autodetectLanguage"))
        return settings->setAutodetectLanguage(value.toBool());
    qFatal("no setter for %s", qPrintable(key));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so freshDefaults() has to stay in
// front. A slot whose name ends in _data supplies the rows for the test it is named after, and
// init() runs before each row.
class tst_SettingsImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first, while nothing has been stored yet.
    void freshDefaults()
    {
        SettingsImpl *settings = store();
        QVERIFY(settings->checkUppercase());
        QVERIFY(settings->skipRunTogether());
        QVERIFY(settings->backgroundCheckerEnabled());
        QVERIFY(settings->autodetectLanguage());
        QVERIFY(!settings->checkerEnabledByDefault());
        QCOMPARE(settings->disablePercentageWordError(), 90);
        QCOMPARE(settings->disableWordErrorCount(), 100);
        // The system locale is taken as it is, whether or not a dictionary serves it;
        // ignoreListOfTheCodeInUse() covers a default that is not served.
        QCOMPARE(settings->defaultLanguage(), QLocale::system().name());
        QCOMPARE(settings->defaultClient(), QString());
        QCOMPARE(settings->preferredLanguages(), QStringList());
        // The comparison after this one draws both sides from the same built-in list and would
        // still pass if a word got lost there. The count is what notices that.
        QCOMPARE(Lexorn::Settings::defaultIgnoreList().size(), 15);
        QCOMPARE(settings->currentIgnoreList(), sortedBuiltInIgnoreList());
        QVERIFY(!settings->modified());
        // Reading is all the Loader did: nothing was written.
        QVERIFY(!QFile::exists(storage().fileName()));
    }

    // Gives each test and data row an empty storage and a store that holds the defaults. It also
    // runs before freshDefaults(), where there is nothing to clear, so the settings file still
    // does not exist when that test looks for it.
    void init()
    {
        QSettings stored = storage();
        stored.clear();
        // The storage has to be emptied on disk before restore() reads it. Nothing is pending
        // after the sync, so the destructor of this object does not write later.
        stored.sync();
        store()->restore();
        // restore() leaves the modified flag as it was, so a flag set by the previous test has to
        // be cleared by hand.
        store()->setModified(false);
    }

    void storedValuesRead_data()
    {
        // "stored" is what goes into the storage and "read" what the getter has to return. They
        // differ in the rows where a value of another type is converted.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");

        QTest::newRow("client") << "defaultClient" << QVariant(QStringLiteral("Test"))
                                << QVariant(QStringLiteral("Test"));
        // restore() takes a language that setDefaultLanguage() would refuse:
        // defaultLanguageMustBeServed() has the same it_IT as a code that is not served.
        QTest::newRow("language, even one nobody serves")
            << "defaultLanguage" << QVariant(QStringLiteral("it_IT")) << QVariant(QStringLiteral("it_IT"));
        QTest::newRow("preferred languages")
            << "preferredLanguages" << QVariant(QStringList {QStringLiteral("fr_FR"), QStringLiteral("de_DE")})
            << QVariant(QStringList {QStringLiteral("fr_FR"), QStringLiteral("de_DE")});
        // In an INI file a list of one entry looks just like a plain string, so a string has to
        // come back as a list with that one entry.
        QTest::newRow("one preferred language stored as a string")
            << "preferredLanguages" << QVariant(QStringLiteral("de_DE"))
            << QVariant(QStringList {QStringLiteral("de_DE")});
        QTest::newRow("upper case") << "checkUppercase" << QVariant(false) << QVariant(false);
        // Values parsed from an INI file arrive as text. QVariant takes the text "false" as false,
        // so a file written by hand works like a stored bool.
        QTest::newRow("upper case stored as text")
            << "checkUppercase" << QVariant(QStringLiteral("false")) << QVariant(false);
        QTest::newRow("run-together") << "skipRunTogether" << QVariant(false) << QVariant(false);
        QTest::newRow("background checker") << "backgroundCheckerEnabled" << QVariant(false) << QVariant(false);
        QTest::newRow("checker by default") << "checkerEnabledByDefault" << QVariant(true) << QVariant(true);
        QTest::newRow("autodetection") << "autodetectLanguage" << QVariant(false) << QVariant(false);
        QTest::newRow("percentage") << "Lexorn_AsYouTypeDisablePercentage" << QVariant(40) << QVariant(40);
        QTest::newRow("percentage stored as a number in text")
            << "Lexorn_AsYouTypeDisablePercentage" << QVariant(QStringLiteral("55")) << QVariant(55);
        // A value that is there but is no number becomes 0; the default of 90 does not step in for
        // it.
        QTest::newRow("percentage not a number")
            << "Lexorn_AsYouTypeDisablePercentage" << QVariant(QStringLiteral("many")) << QVariant(0);
        QTest::newRow("word count") << "Lexorn_AsYouTypeDisableWordCount" << QVariant(7) << QVariant(7);
        // A list does not convert to an int, so the result is 0 and not the first entry, 7.
        QTest::newRow("word count stored as a list")
            << "Lexorn_AsYouTypeDisableWordCount" << QVariant(QStringList {QStringLiteral("7"), QStringLiteral("8")})
            << QVariant(0);
        QTest::newRow("upper case stored as a number") << "checkUppercase" << QVariant(0) << QVariant(false);
        QTest::newRow("client stored as a number") << "defaultClient" << QVariant(7) << QVariant(QStringLiteral("7"));
    }

    void storedValuesRead()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);

        // The temporary QSettings is destroyed at the end of this statement and writes the value
        // out by then, so restore() on the next line finds it.
        storage().setValue(key, stored);
        store()->restore();
        QCOMPARE(option(key), read);
        // Reading storage is no change of the user's, whatever values it brings in.
        QVERIFY(!store()->modified());
    }

    void unreadableStorageGivesDefaults_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("warning");

        // Both patterns hold exactly one capturing group, the path. The alternatives in the next
        // row sit in a (?:...) group for that reason: captured(1) has to be the path in either
        // row.
        QTest::newRow("garbage") << false << "^Lexorn: The settings file is damaged, .*: \"(.*)\"$";
        QTest::newRow("folder in place of the file")
            << true
            << "^Lexorn: (?:Unable to read the settings file|The settings file is not a regular file), .*: \"(.*)\"$";
    }

    void unreadableStorageGivesDefaults()
    {
        QFETCH(bool, folder);
        QFETCH(QString, warning);

        const QString path = storage().fileName();
        // Later tests need a settings file there again.
        const auto removeFolder = qScopeGuard([&] {
            // A folder left at this path would make the storage unusable for the tests that
            // follow. The guard also runs when a QVERIFY returns early.
            if (folder)
                QDir(path).removeRecursively();
        });
        if (folder) {
            // remove() returns false when there is no file, which is the usual case after init().
            // Either way the name has to be free before mkpath() can create a folder there.
            QVERIFY(QFile::remove(path) || !QFile::exists(path));
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given because the data starts with a NUL byte, where a constructor
            // that looks for the end of the string would stop.
            file.write(QByteArray("\x00\xff\xfe[[[broken\n\x01\x02\x03 no key here\n]]]\n", 34));
        }
        // Moves the option away from its default of true. Without this, the check after restore()
        // would pass even if restore() had left the store untouched.
        store()->setCheckUppercase(false);
        MessageCapture messages;
        store()->restore();
        QVERIFY(store()->checkUppercase());
        QCOMPARE(store()->disablePercentageWordError(), 90);
        QCOMPARE(store()->defaultLanguage(), QLocale::system().name());
        QCOMPARE(store()->currentIgnoreList(), sortedBuiltInIgnoreList());

        // One warning naming the file, not one at every restore().
        store()->restore();
        messages.stop();
        const QStringList warnings = messages.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        // The pattern is anchored at both ends, and its group takes what stands between the
        // quotes, which is then compared with the full path.
        const QRegularExpressionMatch match = QRegularExpression(warning).match(warnings.first());
        QVERIFY2(match.hasMatch(), qPrintable(warnings.first()));
        QCOMPARE(match.captured(1), path);

        // Saving leaves a file QSettings cannot parse as it is, like a
        // folder, and says that it failed.
        store()->setCheckUppercase(false);
        // An expected message has to be announced before the call that prints it. Qt Test also
        // fails the test if the message does not come, so this checks that save() warns.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Lexorn: Unable to save the settings")));
        QVERIFY(!store()->save());
        // A failed save keeps the flag set, so the store still knows that it holds a change the
        // file lacks.
        QVERIFY(store()->modified());
        QCOMPARE(QFileInfo(path).isDir(), folder);
        if (!folder) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The thirteen bytes are the three binary ones, three brackets, the six letters of
            // "broken" and the line break. They show that the refused save has not rewritten the
            // start of the file.
            QVERIFY(file.readAll().startsWith(QByteArray("\x00\xff\xfe[[[broken\n", 13)));
        }
    }

    // Forms QSettings reads, though it never writes them.
    void handWrittenFileIsReadAndSaved_data()
    {
        QTest::addColumn<QByteArray>("content");

        // The three bytes in front are the UTF-8 byte order mark. They must not hide the [General]
        // header that follows directly after them.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[General]\ncheckUppercase=false\n"
                                                       "preferredLanguages=fr_FR, de_DE\n");
        // In the file the first value line ends in a backslash, which joins the next line to it,
        // so the value is again "fr_FR, de_DE".
        QTest::newRow("value going on in the next line")
            << QByteArray("[General]\ncheckUppercase=false\npreferredLanguages=fr_FR, \\\nde_DE\n");
    }

    void handWrittenFileIsReadAndSaved()
    {
        QFETCH(QByteArray, content);

        const QString path = storage().fileName();
        {
            // The block closes the file, and with it flushes the content, before restore() reads
            // the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
        }
        // Capture spans both restore() and save(), so the empty list further down shows that
        // neither of them warned about such a file.
        MessageCapture messages;
        store()->restore();
        QVERIFY(!store()->checkUppercase());
        const QStringList preferred {QStringLiteral("fr_FR"), QStringLiteral("de_DE")};
        QCOMPARE(store()->preferredLanguages(), preferred);

        // Setting the opposite of the current value makes sure that there is a change: the setter
        // returns false for a value already held, and this QVERIFY would fail.
        QVERIFY(store()->setSkipRunTogether(!store()->skipRunTogether()));
        QVERIFY(store()->save());
        messages.stop();
        QCOMPARE(messages.messages(QtWarningMsg), QStringList());
        QCOMPARE(storage().value(QStringLiteral("skipRunTogether")).toBool(), store()->skipRunTogether());
        // This process did not touch the next two values. They come from the hand-written file and
        // have to survive the save that added skipRunTogether.
        QCOMPARE(storage().value(QStringLiteral("checkUppercase")).toBool(), false);
        QCOMPARE(storage().value(QStringLiteral("preferredLanguages")).toStringList(), preferred);
    }

    // QSettings would write back only what it took: a save must not drop
    // the rest of a file edited by hand.
    void linesASaveWouldDropAreKept_data()
    {
        // "line" counts from 1 and is the line the warnings have to name. In each row the file
        // still gives checkUppercase=false, which the test relies on.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");

        QTest::newRow("comment") << QByteArray("[General]\ncheckUppercase=false\n# my note\n") << 3;
        QTest::newRow("comment after a semicolon") << QByteArray("; my note\n[General]\ncheckUppercase=false\n") << 1;
        QTest::newRow("comment after a value") << QByteArray("[General]\ncheckUppercase=false ; was true\n") << 2;
        QTest::newRow("key given twice") << QByteArray(
            "[General]\ncheckUppercase=true\nskipRunTogether=true\ncheckUppercase=false\n")
                                         << 4;
        QTest::newRow("text that is not UTF-8")
            << QByteArray("[General]\ncheckUppercase=false\npreferredLanguages=d\xe9j\xe0\n") << 3;
    }

    void linesASaveWouldDropAreKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, line);

        const QString path = storage().fileName();
        LexornTest::writeFile(path, content);
        MessageCapture messages;
        store()->restore();
        messages.stop();
        // What QSettings took is read.
        QVERIFY(!store()->checkUppercase());
        const QRegularExpression named(
            QStringLiteral("line %1 .*\"%2\"$").arg(line).arg(QRegularExpression::escape(path)));
        QVERIFY2(messages.contains(QtWarningMsg, named), qPrintable(messages.messages(QtWarningMsg).join(u'\n')));

        // No row mentions autodetectLanguage, so the change itself touches none of the lines at
        // risk. The save is refused because rewriting the file would lose one of them.
        QVERIFY(store()->setAutodetectLanguage(!store()->autodetectLanguage()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Lexorn: Unable to save the settings, "
                                                               "a save would drop line %1 ")
                                                    .arg(line)));
        QVERIFY(!store()->save());
        QVERIFY(store()->modified());
        // Compared byte for byte: the refused save leaves the file exactly as it was edited.
        QCOMPARE(LexornTest::contentOf(path), content);
    }

    // Hand edits are UTF-8, and so are the values the store writes; the
    // escapes QSettings writes for every other character read the same.
    void settingsFileIsUtf8_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("preferred");

        // The bytes c3 a4 are U+00E4 and e2 82 ac are U+20AC in UTF-8, so this row and the next
        // one expect the same two strings.
        QTest::newRow("typed in UTF-8") << QByteArray("[General]\npreferredLanguages=Qwertz\xc3\xa4, \xe2\x82\xac\n")
                                        << QStringList {QStringLiteral("Qwertz\u00e4"), QStringLiteral("\u20ac")};
        // The doubled backslashes put the escapes into the file as text. QSettings reads \xe4 as
        // U+00E4 and \x20ac as U+20AC.
        QTest::newRow("escaped by QSettings") << QByteArray("[General]\npreferredLanguages=Qwertz\\xe4, \\x20ac\n")
                                              << QStringList {QStringLiteral("Qwertz\u00e4"), QStringLiteral("\u20ac")};
    }

    void settingsFileIsUtf8()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, preferred);

        const QString path = storage().fileName();
        LexornTest::writeFile(path, content);
        store()->restore();
        QCOMPARE(store()->preferredLanguages(), preferred);

        // Changes an unrelated option so that the save has something to write. The list then has
        // to come through the rewrite in whichever form it was stored.
        QVERIFY(store()->setCheckUppercase(!store()->checkUppercase()));
        QVERIFY(store()->save());
        store()->restore();
        QCOMPARE(store()->preferredLanguages(), preferred);
        // A value the store writes anew is UTF-8 too.
        QVERIFY(store()->setPreferredLanguages({QStringLiteral("\u00e4\u00df")}));
        QVERIFY(store()->save());
        // Looks at the raw bytes, since reading the value back would not tell UTF-8 from an
        // escape. U+00E4 and U+00DF become c3 a4 and c3 9f.
        QVERIFY2(LexornTest::contentOf(path).contains("preferredLanguages=\xc3\xa4\xc3\x9f\n"),
                 LexornTest::contentOf(path).constData());
    }

    // Qt would keep the settings in "/.config" without a home, and below
    // the current folder with a relative one.
    void withoutAFolderNothingIsWritten_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("configHome");

        QTest::newRow("neither HOME nor XDG_CONFIG_HOME") << QByteArray() << QByteArray();
        QTest::newRow("relative HOME") << QByteArray("relhome") << QByteArray();
        // HOME is an absolute path here, so the relative part is the configuration folder. The
        // test expects the same warning as in the other rows.
        QTest::newRow("relative XDG_CONFIG_HOME") << QByteArray("/nonexistent") << QByteArray("relconfig");
    }

    void withoutAFolderNothingIsWritten()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, configHome);

        // The working folder is an empty one, so anything created through a relative path such as
        // "relhome" or "relconfig" shows up as an entry in it.
        QTemporaryDir current;
        QVERIFY(current.isValid());
        const QString previousFolder = QDir::currentPath();
        const QByteArray previousHome = qgetenv("HOME");
        const QByteArray previousConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Declared after the temporary folder and so run before that one is deleted; the process
        // has left the folder by then. The old values are taken before anything changes, and later
        // tests depend on getting them back.
        const auto restoreEnvironment = qScopeGuard([&] {
            QDir::setCurrent(previousFolder);
            qputenv("HOME", previousHome);
            qputenv("XDG_CONFIG_HOME", previousConfigHome);
        });
        QVERIFY(QDir::setCurrent(current.path()));
        // Where Qt would have put them without a home: gone again should a
        // save get there.
        const QString rootFolder = QStringLiteral("/.config/Orvel");
        const bool rootFolderExisted = QFileInfo::exists(rootFolder);
        const auto removeRootFolder = qScopeGuard([&] {
            // A folder that was there before the test belongs to somebody else and must not be
            // removed.
            if (!rootFolderExisted)
                QDir(rootFolder).removeRecursively();
        });
        // In test mode QStandardPaths points to locations of its own and not to XDG_CONFIG_HOME.
        // It has to be off for the variables set below to decide the folder, and the guard
        // switches it on again for the tests that follow.
        QStandardPaths::setTestModeEnabled(false);
        const auto testMode = qScopeGuard([] { QStandardPaths::setTestModeEnabled(true); });
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", configHome);

        // With no usable folder there is nothing to read, so the store falls back to its defaults;
        // the next line checks one of them.
        store()->restore();
        QVERIFY(store()->checkUppercase());
        QVERIFY(store()->setCheckUppercase(false));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Lexorn: Unable to save the settings, HOME is not set")));
        QVERIFY(!store()->save());
        QVERIFY(store()->modified());
        // Hidden entries are listed too, because a stray ".config" would not show up otherwise.
        QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QFileInfo::exists(rootFolder), rootFolderExisted);
    }

    void oversizedFileIsNeitherReadNorReplaced()
    {
        const QString path = storage().fileName();
        // 5 << 20 is 5242880 bytes, above the limit of 4 MiB, which is 4194304.
        // checkUppercase=false stands at the front, so a store that read just the beginning of the
        // file would give itself away by returning false below.
        const QByteArray content = "[General]\ncheckUppercase=false\nignore_xx=" + QByteArray(5 << 20, 'a') + '\n';
        LexornTest::writeFile(path, content);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Lexorn: The settings file is larger "
                                                               "than 4 MiB.*using the default settings")));
        store()->restore();
        QVERIFY(store()->checkUppercase());
        QVERIFY(store()->setAutodetectLanguage(!store()->autodetectLanguage()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Lexorn: Unable to save the settings, the settings "
                                                               "file is larger than 4 MiB")));
        QVERIFY(!store()->save());
        // Comparing the size is enough here: a file rewritten from the store's defaults would lack
        // the long value and be far shorter.
        QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
    }

    // A lock is opened to read its owner: a FIFO would block for good, and a
    // folder pass for a lock some other process holds.
    void locksThatAreNoRegularFiles_data()
    {
        // "suffix" is appended to the path of the settings file to name the lock, and "readWarned"
        // tells whether restore() warns about it. save() has to refuse in all the rows.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<bool>("readWarned");

        for (const bool fifo : {true, false}) {
            const char *kind = fifo ? "FIFO" : "folder";
            QTest::addRow("Lexorn's lock is a %s", kind) << QStringLiteral(".sync-lock") << fifo << true;
            QTest::addRow("the take-over lock of Lexorn's lock is a %s", kind)
                << QStringLiteral(".sync-lock.rmlock") << fifo << true;
            // Reading does not complain about this lock, while saving does, so "readWarned" is
            // false here and the warning of save() is still expected.
            QTest::addRow("QSettings' lock is a %s", kind) << QStringLiteral(".lock") << fifo << false;
        }
    }

    void locksThatAreNoRegularFiles()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, fifo);
        QFETCH(bool, readWarned);

        const QString path = storage().fileName();
        LexornTest::writeFile(path, "[General]\ncheckUppercase=false\n");
        const QString lock = path + suffix;
        // One of the two calls fits what was created and the other just fails: remove() takes the
        // FIFO, rmdir() the empty folder. A lock left behind would make the saves of later tests
        // fail.
        const auto removeLock = qScopeGuard([&] {
            QFile::remove(lock);
            QDir().rmdir(lock);
        });
        // mkfifo() is a plain C call, so the name has to be encoded for the file system first. It
        // returns 0 on success.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(lock));

        MessageCapture messages;
        store()->restore();
        messages.stop();
        // The odd lock does not keep the settings from being read: the value comes from the file,
        // as the default would be true.
        QVERIFY(!store()->checkUppercase());
        const QRegularExpression named(
            QStringLiteral("not a regular file.*\"%1\"$").arg(QRegularExpression::escape(lock)));
        // Checks both directions: the warning has to come where it is expected and has to be
        // absent for the lock of QSettings.
        QCOMPARE(messages.contains(QtWarningMsg, named), readWarned);

        QVERIFY(store()->setCheckUppercase(true));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Lexorn: Unable to save the settings, a "
                                                               "lock file of them is not a regular file: "
                                                               "\"%1\"$")
                                                    .arg(QRegularExpression::escape(lock))));
        QVERIFY(!store()->save());
        QCOMPARE(LexornTest::contentOf(path), QByteArray("[General]\ncheckUppercase=false\n"));
    }

    // A save writes what this process changed and leaves the rest of the file alone. By the
    // defaults both options start as true: the other writer stores checkUppercase=false, the store
    // sets skipRunTogether to false, and afterwards the file holds both as false.
    void saveKeepsWhatAnotherWriterChanged()
    {
        store()->restore();
        const bool checkUppercase = store()->checkUppercase();
        // Another process changes one option after this one has read them.
        {
            QSettings other = storage();
            other.setValue(QStringLiteral("checkUppercase"), !checkUppercase);
            // Synced explicitly so that status() reports the outcome of the write, which a
            // destructor could not do.
            other.sync();
            QCOMPARE(other.status(), QSettings::NoError);
        }
        QVERIFY(store()->setSkipRunTogether(!store()->skipRunTogether()));
        QVERIFY(store()->save());
        QCOMPARE(storage().value(QStringLiteral("checkUppercase")).toBool(), !checkUppercase);
        QCOMPARE(storage().value(QStringLiteral("skipRunTogether")).toBool(), store()->skipRunTogether());
        // Only reading again is relied on to bring the other writer's value into this store.
        store()->restore();
        QCOMPARE(store()->checkUppercase(), !checkUppercase);
    }

    void saveAndRestoreRoundTrip()
    {
        SettingsImpl *settings = store();
        // The language is set before the ignore list because the list belongs to the default
        // language: the words below end up under ignore_de_DE. The QVERIFY needs a starting
        // language other than de_DE, as setting the current one again returns false.
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("de_DE")));
        QVERIFY(settings->setDefaultClient(QStringLiteral("Test")));
        QVERIFY(settings->setPreferredLanguages({QStringLiteral("fr_FR"), QStringLiteral("en_US")}));
        QVERIFY(settings->setCheckUppercase(false));
        QVERIFY(settings->setSkipRunTogether(false));
        QVERIFY(settings->setBackgroundCheckerEnabled(false));
        QVERIFY(settings->setCheckerEnabledByDefault(true));
        QVERIFY(settings->setAutodetectLanguage(false));
        // Given out of order on purpose of the checks below, which expect "Apfel" before "zebra"
        // both in the file and after restore().
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("zebra"), QStringLiteral("Apfel")}));
        QVERIFY(settings->modified());
        settings->save();
        QVERIFY(!settings->modified());

        QSettings stored = storage();
        QCOMPARE(stored.value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("de_DE"));
        QCOMPARE(stored.value(QStringLiteral("defaultClient")).toString(), QStringLiteral("Test"));
        QCOMPARE(stored.value(QStringLiteral("preferredLanguages")).toStringList(),
                 QStringList({QStringLiteral("fr_FR"), QStringLiteral("en_US")}));
        QCOMPARE(stored.value(QStringLiteral("checkUppercase")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("skipRunTogether")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("backgroundCheckerEnabled")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("checkerEnabledByDefault")).toBool(), true);
        QCOMPARE(stored.value(QStringLiteral("autodetectLanguage")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("ignore_de_DE")).toStringList(),
                 QStringList({QStringLiteral("Apfel"), QStringLiteral("zebra")}));
        // The thresholds are only ever read.
        QVERIFY(!stored.contains(QStringLiteral("Lexorn_AsYouTypeDisablePercentage")));
        // This holds because neither threshold was changed here. One that is set through
        // setOptionValue() does get written, as setOptionValueGoesThroughTheSetter() checks.
        QVERIFY(!stored.contains(QStringLiteral("Lexorn_AsYouTypeDisableWordCount")));

        // Unsaved changes are undone by reading again; the flag is left alone.
        QVERIFY(settings->setCheckUppercase(true));
        QVERIFY(settings->setPreferredLanguages({}));
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("other")}));
        settings->restore();
        // The flag was set by the three changes above and restore() does not clear it, although
        // the values are back to the saved ones.
        QVERIFY(settings->modified());
        QVERIFY(!settings->checkUppercase());
        QCOMPARE(settings->preferredLanguages(), QStringList({QStringLiteral("fr_FR"), QStringLiteral("en_US")}));
        QCOMPARE(settings->currentIgnoreList(), QStringList({QStringLiteral("Apfel"), QStringLiteral("zebra")}));
        QCOMPARE(settings->defaultLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(settings->defaultClient(), QStringLiteral("Test"));
    }

    void restoreReadsTheIgnoreListOfTheStoredLanguage()
    {
        QSettings stored = storage();
        stored.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("fr_FR"));
        stored.setValue(QStringLiteral("ignore_fr_FR"), QStringList {QStringLiteral("mot"), QStringLiteral("autre")});
        stored.setValue(QStringLiteral("ignore_de_DE"), QStringList {QStringLiteral("Wort")});
        // The object is still alive when restore() runs, so its destructor cannot be what writes
        // the values out; sync() does it.
        stored.sync();
        store()->restore();
        // The list follows the language that was read along with it, fr_FR, and not the German one
        // next to it. It is sorted on reading: "mot", "autre" becomes "autre", "mot".
        QCOMPARE(store()->currentIgnoreList(), QStringList({QStringLiteral("autre"), QStringLiteral("mot")}));
    }

    void changeResults_data()
    {
        // "other" has to differ from the option's default, because init() has just restored the
        // defaults and the test expects setting it to count as a change.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("other");

        QTest::newRow("upper case") << "checkUppercase" << QVariant(false);
        QTest::newRow("run-together") << "skipRunTogether" << QVariant(false);
        QTest::newRow("background checker") << "backgroundCheckerEnabled" << QVariant(false);
        QTest::newRow("checker by default") << "checkerEnabledByDefault" << QVariant(true);
        QTest::newRow("autodetection") << "autodetectLanguage" << QVariant(false);
        QTest::newRow("preferred languages")
            << "preferredLanguages" << QVariant(QStringList {QStringLiteral("de_DE"), QStringLiteral("fr_FR")});
    }

    void changeResults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, other);

        QSignalSpy notified(Loader::openLoader(), &Loader::configurationChanged);
        const QVariant current = option(key);
        // Setting the value already held returns false and leaves the flag alone. The same is
        // checked again further down for the new value, after clearing the flag that the real
        // change set.
        QVERIFY(!setOption(key, current));
        QVERIFY(!store()->modified());

        QVERIFY(setOption(key, other));
        QCOMPARE(option(key), other);
        QVERIFY(store()->modified());

        store()->setModified(false);
        QVERIFY(!setOption(key, other));
        QVERIFY(!store()->modified());
        // Only a new default language or client is announced.
        QCOMPARE(notified.count(), 0);
    }

    // The comparison of the lists covers the order as well as the spelling, so a key that is
    // added, renamed or moved has to be changed here too.
    void optionKeysAreTheStoredKeys()
    {
        // Stored files and other programs rely on these, byte for byte.
        QCOMPARE(SettingsImpl::optionKeys(),
                 QStringList({QStringLiteral("defaultClient"), QStringLiteral("defaultLanguage"),
                              QStringLiteral("preferredLanguages"), QStringLiteral("checkUppercase"),
                              QStringLiteral("skipRunTogether"), QStringLiteral("backgroundCheckerEnabled"),
                              QStringLiteral("checkerEnabledByDefault"), QStringLiteral("autodetectLanguage"),
                              QStringLiteral("Lexorn_AsYouTypeDisablePercentage"),
                              QStringLiteral("Lexorn_AsYouTypeDisableWordCount")}));
    }

    void optionMembersAgreeWithTheTypedOnes_data()
    {
        QTest::addColumn<QString>("key");
        // The rows come from optionKeys() itself, so a new option is covered without a new row.
        // option() has to learn its key as well, or its qFatal() ends the run.
        for (const QString &key : SettingsImpl::optionKeys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void optionMembersAgreeWithTheTypedOnes()
    {
        QFETCH(QString, key);
        // Fresh storage: every option has its default.
        QCOMPARE(store()->optionValue(key), option(key));
        QCOMPARE(store()->optionValue(key), SettingsImpl::defaultOptionValue(key));
        // Compared on its own because == on two QVariants can convert between types, for instance
        // between a bool and an int.
        QCOMPARE(store()->optionValue(key).userType(), option(key).userType());
    }

    // An ignore list is kept in the same storage but is not an option. The generic members answer
    // its key with an invalid value, a maximum of 0 and a refused change, and leave the modified
    // flag alone.
    void unknownOptionKey()
    {
        const QString key = QStringLiteral("ignore_en_US");
        QVERIFY(!store()->optionValue(key).isValid());
        QVERIFY(!SettingsImpl::defaultOptionValue(key).isValid());
        QCOMPARE(SettingsImpl::optionMaximum(key), 0);
        QVERIFY(!store()->setOptionValue(key, QStringList {QStringLiteral("word")}));
        QVERIFY(!store()->modified());
    }

    void setOptionValueGoesThroughTheSetter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // "accepted" is the result of setOptionValue(), so it is false for a value that is refused
        // and also for one that changes nothing, as in the "unchanged value" row.
        QTest::addColumn<bool>("accepted");

        QTest::newRow("bool option") << "checkUppercase" << QVariant(false) << true;
        QTest::newRow("list option") << "preferredLanguages" << QVariant(QStringList {QStringLiteral("de_DE")}) << true;
        QTest::newRow("unchanged value") << "checkerEnabledByDefault" << QVariant(false) << false;
        QTest::newRow("unserved default language") << "defaultLanguage" << QVariant(QStringLiteral("xx_XX")) << false;
        QTest::newRow("unloaded default client") << "defaultClient" << QVariant(QStringLiteral("Nobody")) << false;
        // The rows from here on sit on the edges of the ranges: 100 is the highest percentage
        // taken and 101 is refused, and the word count goes up to 1000000 but not to 1000001.
        QTest::newRow("percentage") << "Lexorn_AsYouTypeDisablePercentage" << QVariant(100) << true;
        QTest::newRow("percentage over 100") << "Lexorn_AsYouTypeDisablePercentage" << QVariant(101) << false;
        QTest::newRow("negative percentage") << "Lexorn_AsYouTypeDisablePercentage" << QVariant(-1) << false;
        QTest::newRow("word count") << "Lexorn_AsYouTypeDisableWordCount" << QVariant(1000000) << true;
        QTest::newRow("word count too large") << "Lexorn_AsYouTypeDisableWordCount" << QVariant(1000001) << false;
    }

    void setOptionValueGoesThroughTheSetter()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);

        // Taken before the call, since a refused value has to leave the option exactly as it was,
        // both in memory and after reading storage again.
        const QVariant before = option(key);
        QCOMPARE(store()->setOptionValue(key, value), accepted);
        QCOMPARE(store()->modified(), accepted);
        QCOMPARE(option(key), accepted ? value : before);

        // Saved and read back; an option left alone is not written.
        QVERIFY(store()->save());
        QCOMPARE(storage().contains(key), accepted);
        store()->restore();
        QCOMPARE(option(key), accepted ? value : before);
    }

    // The preferred languages are compared as an ordered list, so the same two codes swapped count
    // as a change and the new order is kept.
    void preferredLanguagesInAnotherOrderAreAChange()
    {
        SettingsImpl *settings = store();
        QVERIFY(settings->setPreferredLanguages({QStringLiteral("de_DE"), QStringLiteral("fr_FR")}));
        QVERIFY(settings->setPreferredLanguages({QStringLiteral("fr_FR"), QStringLiteral("de_DE")}));
        QCOMPARE(settings->preferredLanguages(), QStringList({QStringLiteral("fr_FR"), QStringLiteral("de_DE")}));
    }

    void defaultLanguageMustBeServed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("served") << "fr_FR" << true;
        QTest::newRow("not served") << "it_IT" << false;
        // The code is matched with its case: "fr_fr" is refused although "fr_FR" is served.
        QTest::newRow("served, other case") << "fr_fr" << false;
        QTest::newRow("empty") << "" << false;
    }

    void defaultLanguageMustBeServed()
    {
        QFETCH(QString, language);
        QFETCH(bool, accepted);

        SettingsImpl *settings = store();
        // Gives all rows the same known language to fall back on. The flag is cleared and the spy
        // created after this, so that this first change is not counted.
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("de_DE")));
        settings->setModified(false);
        QSignalSpy notified(Loader::openLoader(), &Loader::configurationChanged);

        QCOMPARE(settings->setDefaultLanguage(language), accepted);
        QCOMPARE(settings->defaultLanguage(), accepted ? language : QStringLiteral("de_DE"));
        QCOMPARE(settings->modified(), accepted);
        // A refused language is not announced; an accepted one is announced once.
        QCOMPARE(notified.count(), accepted ? 1 : 0);

        // The current language again is no change.
        settings->setModified(false);
        QVERIFY(!settings->setDefaultLanguage(settings->defaultLanguage()));
        QVERIFY(!settings->modified());
        // The count stays what it was after the first call, so setting the current language again
        // announces nothing.
        QCOMPARE(notified.count(), accepted ? 1 : 0);
    }

    void defaultClientMustBeLoaded_data()
    {
        // The client's name has to match a loaded one including its case, as with language codes:
        // "Test" is taken and "test" is refused.
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("loaded") << "Test" << true;
        QTest::newRow("unknown") << "Nope" << false;
        QTest::newRow("other case") << "test" << false;
        QTest::newRow("empty") << "" << false;
    }

    void defaultClientMustBeLoaded()
    {
        QFETCH(QString, client);
        QFETCH(bool, accepted);

        SettingsImpl *settings = store();
        QSignalSpy notified(Loader::openLoader(), &Loader::configurationChanged);
        QCOMPARE(settings->setDefaultClient(client), accepted);
        // init() leaves no client stored, so after a refusal the default client is still unset.
        QCOMPARE(settings->defaultClient(), accepted ? client : QString());
        QCOMPARE(settings->modified(), accepted);
        QCOMPARE(notified.count(), accepted ? 1 : 0);
    }

    // Here the client differs from the default language: setting the one already in use returns
    // true, marks the store modified and is announced again. The spy is created after the first
    // call, so its single signal comes from the second.
    void sameDefaultClientAcceptedAgain()
    {
        SettingsImpl *settings = store();
        QVERIFY(settings->setDefaultClient(QStringLiteral("Test")));
        settings->setModified(false);
        QSignalSpy notified(Loader::openLoader(), &Loader::configurationChanged);
        QVERIFY(settings->setDefaultClient(QStringLiteral("Test")));
        QVERIFY(settings->modified());
        QCOMPARE(notified.count(), 1);
    }

    // Each language has an ignore list of its own in storage; the one in
    // memory is the default language's. Steps: "edit:a,b" sets the list,
    // "add:w" adds a word, "switch:code" sets the default language,
    // "restore" reads storage again. After the steps the store is saved.
    void languageSwitchesOverStoredIgnoreLists_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QVariant>("storedGerman"); // invalid: no key
        QTest::addColumn<QVariant>("storedFrench");

        // The test stores "alpha" for German and these two words for French before the steps run,
        // with de_DE as the default language.
        const QStringList french {QStringLiteral("bonjour"), QStringLiteral("merci")};
        const QVariant german(QStringList {QStringLiteral("alpha")});
        const QVariant edited(QStringList {QStringLiteral("alpha"), QStringLiteral("beta")});

        QTest::newRow("the new language's stored list")
            << QStringList {QStringLiteral("switch:fr_FR")} << french << german << QVariant(french);
        // The edit is made while German is the default, so the save after the switch has to put it
        // under ignore_de_DE, sorted to "alpha", "beta". The French list is in use but unchanged.
        QTest::newRow("unsaved edit stays with the old language")
            << QStringList {QStringLiteral("edit:beta,alpha"), QStringLiteral("switch:fr_FR")} << french << edited
            << QVariant(french);
        QTest::newRow("unsaved added word stays with the old language")
            << QStringList {QStringLiteral("add:beta"), QStringLiteral("switch:fr_FR")} << french << edited
            << QVariant(french);
        // An emptied list is saved by removing its key, so nothing is expected for German. This
        // has to work even though French is the language in use at the time of the save.
        QTest::newRow("unsaved clearing stays with the old language")
            << QStringList {QStringLiteral("edit:"), QStringLiteral("switch:fr_FR")} << french << QVariant()
            << QVariant(french);
        // No save happens between the steps, so the edited German list can only come back from
        // memory; storage still holds just "alpha".
        QTest::newRow("switching back brings the unsaved edit back")
            << QStringList {QStringLiteral("edit:beta,alpha"), QStringLiteral("switch:fr_FR"),
                            QStringLiteral("switch:de_DE")}
            << edited.toStringList() << edited << QVariant(french);
        QTest::newRow("edits of both languages")
            << QStringList {QStringLiteral("add:beta"), QStringLiteral("switch:fr_FR"), QStringLiteral("add:oui")}
            << QStringList {QStringLiteral("bonjour"), QStringLiteral("merci"), QStringLiteral("oui")} << edited
            << QVariant(QStringList {QStringLiteral("bonjour"), QStringLiteral("merci"), QStringLiteral("oui")});
        // The switch was not saved either. Reading storage again makes de_DE the default once
        // more, with its stored "alpha", and "beta" is gone.
        QTest::newRow("restore drops the unsaved edit")
            << QStringList {QStringLiteral("add:beta"), QStringLiteral("switch:fr_FR"), QStringLiteral("restore")}
            << german.toStringList() << german << QVariant(french);
        QTest::newRow("no stored list: the built-in one")
            << QStringList {QStringLiteral("switch:en_US")} << sortedBuiltInIgnoreList() << german << QVariant(french);
    }

    void languageSwitchesOverStoredIgnoreLists()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, current);
        QFETCH(QVariant, storedGerman);
        QFETCH(QVariant, storedFrench);

        {
            // The block ends before restore(), so the object is destroyed and its values are
            // written by then.
            QSettings stored = storage();
            stored.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("de_DE"));
            stored.setValue(QStringLiteral("ignore_de_DE"), QStringList {QStringLiteral("alpha")});
            stored.setValue(QStringLiteral("ignore_fr_FR"),
                            QStringList {QStringLiteral("bonjour"), QStringLiteral("merci")});
        }
        SettingsImpl *settings = store();
        settings->restore();
        QCOMPARE(settings->currentIgnoreList(), QStringList {QStringLiteral("alpha")});

        for (const QString &step : qAsConst(steps)) {
            // Takes everything after the first colon. The step "restore" has none and gives an
            // empty argument, which it does not use.
            const QString argument = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("edit:")))
                settings->setCurrentIgnoreList(argument.split(QLatin1Char(','), Qt::SkipEmptyParts));
            else if (step.startsWith(QLatin1String("add:")))
                QVERIFY(settings->addWordToIgnore(argument));
            else if (step.startsWith(QLatin1String("switch:")))
                QVERIFY(settings->setDefaultLanguage(argument));
            else
                settings->restore();
        }
        QCOMPARE(settings->currentIgnoreList(), current);

        settings->save();
        const QSettings stored = storage();
        // value() returns an invalid QVariant for a missing key, which is what the rows with no
        // expected key compare against.
        QCOMPARE(stored.value(QStringLiteral("ignore_de_DE")), storedGerman);
        QCOMPARE(stored.value(QStringLiteral("ignore_fr_FR")), storedFrench);

        // What was saved is what the next process reads.
        settings->restore();
        QCOMPARE(settings->currentIgnoreList(), current);
    }

    // A stored default language no dictionary serves ("C") is checked in
    // en_US, and its ignore list is en_US's. Steps as above.
    void ignoreListOfTheCodeInUse_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QVariantMap>("saved"); // an invalid value: no key

        const QStringList english {QStringLiteral("Orvel")};
        const QStringList added {QStringLiteral("Orvel"), QStringLiteral("Zyx")};
        const QVariantMap englishList {{QStringLiteral("ignore_en_US"), english}};

        // "C" is checked in en_US, so "Orvel" is read from ignore_en_US. With "Zyx" added the list
        // goes back to the same key, and no ignore_C may appear.
        QTest::newRow("the list of the fallback")
            << QVariantMap {{QStringLiteral("defaultLanguage"), QStringLiteral("C")},
                            {QStringLiteral("ignore_en_US"), english}}
            << QStringList {QStringLiteral("add:Zyx")} << added
            << QVariantMap {{QStringLiteral("ignore_en_US"), added}, {QStringLiteral("ignore_C"), QVariant()}};
        // Moving from "C" to en_US changes the stored default but not the list in use, so the
        // unsaved "Zyx" stays in it and is saved along with the new default.
        QTest::newRow("choosing the fallback keeps the edited list")
            << QVariantMap {{QStringLiteral("defaultLanguage"), QStringLiteral("C")},
                            {QStringLiteral("ignore_en_US"), english}}
            << QStringList {QStringLiteral("add:Zyx"), QStringLiteral("switch:en_US")} << added
            << QVariantMap {{QStringLiteral("ignore_en_US"), added}, {QStringLiteral("defaultLanguage"), "en_US"}};
        // There is no ignore_en_US here, so the words are taken from ignore_C. The save then
        // writes them, together with "Zyx", under the code that is in use.
        QTest::newRow("a list kept under the stored code moves to the one in use")
            << QVariantMap {{QStringLiteral("defaultLanguage"), QStringLiteral("C")},
                            {QStringLiteral("ignore_C"), english}}
            << QStringList {QStringLiteral("add:Zyx")} << added
            << QVariantMap {{QStringLiteral("ignore_en_US"), added}};
        // de_DE has a dictionary, so neither its reading nor its saving may touch the en_US list,
        // which has to come out unchanged.
        QTest::newRow("a served code keeps its own list")
            << QVariantMap {{QStringLiteral("defaultLanguage"), QStringLiteral("de_DE")},
                            {QStringLiteral("ignore_en_US"), english},
                            {QStringLiteral("ignore_de_DE"), QStringList {QStringLiteral("Haus")}}}
            << QStringList {QStringLiteral("add:Zyx")} << QStringList {QStringLiteral("Haus"), QStringLiteral("Zyx")}
            << QVariantMap {
                   {QStringLiteral("ignore_en_US"), english},
                   {QStringLiteral("ignore_de_DE"), QStringList {QStringLiteral("Haus"), QStringLiteral("Zyx")}}};
    }

    void ignoreListOfTheCodeInUse()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, current);
        QFETCH(QVariantMap, saved);

        {
            QSettings storedSettings = storage();
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                storedSettings.setValue(it.key(), it.value());
        }
        SettingsImpl *settings = store();
        settings->restore();
        for (const QString &step : qAsConst(steps)) {
            const QString argument = step.section(QLatin1Char(':'), 1);
            // Two kinds of step occur in these rows, and whatever does not start with "add:" is
            // taken as a switch. A "restore" step would need a branch of its own here.
            if (step.startsWith(QLatin1String("add:")))
                QVERIFY(settings->addWordToIgnore(argument));
            else
                QVERIFY(settings->setDefaultLanguage(argument));
        }
        QCOMPARE(settings->currentIgnoreList(), current);
        QVERIFY(settings->save());

        const QSettings storedAfter = storage();
        // Checks just the keys a row names; an invalid value in the row asks for the key to be
        // absent.
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QCOMPARE(storedAfter.value(it.key()), it.value());
        // The next process finds the words the user added.
        settings->restore();
        QCOMPARE(settings->currentIgnoreList(), current);
    }

    void setCurrentIgnoreList_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("current");

        // The second "pear" is dropped and the rest is sorted. "Apple" and "apple" differ in case
        // and both stay.
        QTest::newRow("unsorted with duplicates")
            << QStringList(
                   {QStringLiteral("pear"), QStringLiteral("Apple"), QStringLiteral("pear"), QStringLiteral("apple")})
            << true << QStringList({QStringLiteral("Apple"), QStringLiteral("apple"), QStringLiteral("pear")});
        QTest::newRow("empty, clearing the list") << QStringList() << true << QStringList();
        QTest::newRow("the list held, in another order")
            << Lexorn::Settings::defaultIgnoreList() << false << sortedBuiltInIgnoreList();
    }

    void setCurrentIgnoreList()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, changed);
        QFETCH(QStringList, current);

        // The result tells whether the list changed.
        SettingsImpl *settings = store();
        // The "changed" column is worked out against the built-in list, so the store has to start
        // from it.
        QCOMPARE(settings->currentIgnoreList(), sortedBuiltInIgnoreList());
        QCOMPARE(settings->setCurrentIgnoreList(words), changed);
        QCOMPARE(settings->currentIgnoreList(), current);
        // Holds in the row without a change as well: setCurrentIgnoreList() marks the store
        // modified whatever it returns.
        QVERIFY(settings->modified());

        // The same list again is no change, yet still marks the store modified.
        settings->setModified(false);
        QVERIFY(!settings->setCurrentIgnoreList(words));
        QVERIFY(settings->modified());
    }

    void addWordToIgnore()
    {
        SettingsImpl *settings = store();
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("Qt")}));
        settings->setModified(false);

        QVERIFY(!settings->ignore(QStringLiteral("Lexorn")));
        QVERIFY(settings->addWordToIgnore(QStringLiteral("Lexorn")));
        QVERIFY(settings->modified());
        QVERIFY(settings->ignore(QStringLiteral("Lexorn")));
        // Words are matched whole and with their case, so neither "lexorn" nor "Lex" is covered by
        // "Lexorn".
        QVERIFY(!settings->ignore(QStringLiteral("lexorn")));
        QVERIFY(!settings->ignore(QStringLiteral("Lex")));

        settings->setModified(false);
        // A word already in the list is refused and does not mark the store modified, unlike
        // setting the same list again through setCurrentIgnoreList().
        QVERIFY(!settings->addWordToIgnore(QStringLiteral("Qt")));
        QVERIFY(!settings->modified());
        QCOMPARE(settings->currentIgnoreList(), QStringList({QStringLiteral("Lexorn"), QStringLiteral("Qt")}));
    }

    // Only this process's additions and removals are saved, for the default
    // language's list as for one left before the save.
    void saveKeepsTheIgnoreWordsAnotherWriterChanged()
    {
        const QStringList read {QStringLiteral("Lexorn"), QStringLiteral("Qt")};
        {
            QSettings stored = storage();
            stored.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("de_DE"));
            stored.setValue(QStringLiteral("ignore_de_DE"), read);
            stored.setValue(QStringLiteral("ignore_fr_FR"), read);
        }
        SettingsImpl *settings = store();
        settings->restore();
        // The German list is edited and then left by the switch, so that the save has to merge two
        // lists: one in use and one no longer in use.
        QVERIFY(settings->addWordToIgnore(QStringLiteral("Bar")));
        QVERIFY(settings->setDefaultLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(settings->currentIgnoreList(), read);
        // Against what was read, "Lexorn" and "Qt", this adds "Baz" and removes "Lexorn". These
        // two differences are what the save has to apply.
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("Qt"), QStringLiteral("Baz")}));

        // Meanwhile another process removes "Qt" from both lists and adds "Foo".
        {
            QSettings other = storage();
            const QStringList changed {QStringLiteral("Lexorn"), QStringLiteral("Foo")};
            other.setValue(QStringLiteral("ignore_de_DE"), changed);
            other.setValue(QStringLiteral("ignore_fr_FR"), changed);
        }
        QVERIFY(settings->save());

        // The other writer left "Lexorn", "Foo". Adding "Bar" to that gives the three words. "Qt"
        // does not return, although this process still had it in its list, because it was not an
        // addition of this process.
        QCOMPARE(storage().value(QStringLiteral("ignore_de_DE")).toStringList(),
                 QStringList({QStringLiteral("Bar"), QStringLiteral("Foo"), QStringLiteral("Lexorn")}));
        // From "Lexorn", "Foo" the removal takes "Lexorn" and the addition brings "Baz", so "Baz",
        // "Foo" remain. The "Qt" given above was already in the list that was read and so is no
        // addition.
        const QStringList french {QStringLiteral("Baz"), QStringLiteral("Foo")};
        QCOMPARE(storage().value(QStringLiteral("ignore_fr_FR")).toStringList(), french);
        // After the save the store holds the merged list, the other writer's "Foo" included,
        // without a restore().
        QCOMPARE(settings->currentIgnoreList(), french);
    }

    void clearedIgnoreListRemovesTheKey()
    {
        SettingsImpl *settings = store();
        const QStringList builtIn = settings->currentIgnoreList();
        // The stored key depends on the language in use, which is the system's here, so it is
        // asked for and not written out.
        const QString key = ignoreKeyInUse();
        QVERIFY(settings->setCurrentIgnoreList({QStringLiteral("Wort")}));
        settings->save();
        QVERIFY(storage().contains(key));

        QVERIFY(settings->setCurrentIgnoreList({}));
        settings->save();
        // An empty list is saved by removing the key. The list in memory stays empty until
        // restore(), which finds no key and takes the built-in list.
        QVERIFY(!storage().contains(key));

        // A word added to the cleared list is all the list holds.
        QVERIFY(settings->addWordToIgnore(QStringLiteral("Satz")));
        settings->save();
        QCOMPARE(storage().value(key).toStringList(), QStringList({QStringLiteral("Satz")}));
        QVERIFY(settings->setCurrentIgnoreList({}));
        settings->save();

        // Without a stored list the built-in one comes back.
        settings->restore();
        QCOMPARE(settings->currentIgnoreList(), builtIn);
    }

    // Clearing the built-in list when nothing is stored must not create a key. The other option is
    // changed so that the save has something to write, and finding it in storage shows that the
    // save took place.
    void emptyIgnoreListWritesNothing()
    {
        SettingsImpl *settings = store();
        QVERIFY(settings->setCurrentIgnoreList({}));
        QVERIFY(settings->setCheckUppercase(false));
        settings->save();
        QSettings stored = storage();
        QVERIFY(!stored.contains(ignoreKeyInUse()));
        QVERIFY(stored.contains(QStringLiteral("checkUppercase")));
    }
};

// The include after this line brings in the meta-object code that Q_OBJECT needs when its class is
// defined in a .cpp file.
LEXORN_TEST_MAIN(tst_SettingsImpl)

#include "tst_settingsimpl.moc"
