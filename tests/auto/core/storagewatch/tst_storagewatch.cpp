// The Loader's watch of the stored settings and personal word lists: what
// another process writes is picked up, what this one writes is not reported.

#include <lexorntest.h>

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>

#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>

using namespace Lexorn;

namespace {

constexpr int interval = 20;
// How long a change may take to be seen, on a slow or emulated machine; a
// wait for one ends as soon as it is.
constexpr int noticed = 10000;
// Several intervals, in which a change would have been seen.
constexpr int quiet = 15 * interval;

QString personalFile(const QString &code)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lexorn-testbackend/Test/") + code + QStringLiteral(".personal");
}

// As another process writes it: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    QVERIFY(file.commit());
}

} // namespace

class tst_StorageWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QFile::remove(personalFile(QStringLiteral("en_US")));
        QFile::remove(storedSettings().fileName());
        Loader::openLoader()->settings()->restore();
        Loader::openLoader()->setStorageWatchInterval(interval);
    }

    void cleanup()
    {
        Loader::openLoader()->setStorageWatchInterval(0);
    }

    void intervalIsReported()
    {
        QCOMPARE(Loader::openLoader()->storageWatchInterval(), interval);
        Loader::openLoader()->setStorageWatchInterval(0);
        QCOMPARE(Loader::openLoader()->storageWatchInterval(), 0);
    }

    void personalWordOfAnotherProcess_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QString>("word");
        QTest::newRow("renamed over the list") << false << QStringLiteral("Zorblax");
        // Aspell's own programs rewrite their lists in place.
        QTest::newRow("written in place") << true << QStringLiteral("Glimmerish");
    }

    void personalWordOfAnotherProcess()
    {
        QFETCH(bool, inPlace);
        QFETCH(QString, word);
        Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.isMisspelled(word));
        // A list that exists already, so that the write in place is one.
        replaceFile(personalFile(QStringLiteral("en_US")), "Quuxly\n");
        QSignalSpy changed(Loader::openLoader(), &Loader::storageChanged);
        QVERIFY(changed.wait(noticed));

        if (inPlace) {
            QFile file(personalFile(QStringLiteral("en_US")));
            QVERIFY(file.open(QIODevice::Append));
            file.write(word.toUtf8() + '\n');
        } else {
            replaceFile(personalFile(QStringLiteral("en_US")), "Quuxly\n" + word.toUtf8() + '\n');
        }
        QVERIFY(changed.wait(noticed));
        speller.setLanguage(QStringLiteral("en_US"));
        QVERIFY(speller.isCorrect(word));
    }

    void settingsOfAnotherProcess()
    {
        SettingsImpl *settings = Loader::openLoader()->settings();
        const bool before = settings->checkUppercase();
        {
            QSettings other = storedSettings();
            other.setValue(QStringLiteral("checkUppercase"), !before);
        }
        QSignalSpy changed(Loader::openLoader(), &Loader::storageChanged);
        QVERIFY(changed.wait(noticed));
        QCOMPARE(settings->checkUppercase(), !before);
    }

    // Unsaved edits of this process are not thrown away by a reread.
    void unsavedChangesStay()
    {
        SettingsImpl *settings = Loader::openLoader()->settings();
        const bool skip = settings->skipRunTogether();
        QVERIFY(settings->setSkipRunTogether(!skip));
        {
            QSettings other = storedSettings();
            other.setValue(QStringLiteral("checkUppercase"), !settings->checkUppercase());
        }
        QSignalSpy changed(Loader::openLoader(), &Loader::storageChanged);
        QVERIFY(changed.wait(noticed));
        QCOMPARE(settings->skipRunTogether(), !skip);
        settings->restore();
    }

    void ownWritesAreNotReported()
    {
        QSignalSpy changed(Loader::openLoader(), &Loader::storageChanged);
        Speller speller(QStringLiteral("en_US"));
        QVERIFY(speller.addToPersonal(QStringLiteral("Blorptastic")));
        SettingsImpl *settings = Loader::openLoader()->settings();
        QVERIFY(settings->setCheckUppercase(!settings->checkUppercase()));
        QVERIFY(settings->save());
        QTest::qWait(quiet);
        QCOMPARE(changed.count(), 0);

        // Another process's change after them still is.
        replaceFile(personalFile(QStringLiteral("en_US")), "Blorptastic\nFrobnicate\n");
        QVERIFY(changed.wait(noticed));
    }

    void stoppedWatchReportsNothing()
    {
        Loader::openLoader()->setStorageWatchInterval(0);
        QSignalSpy changed(Loader::openLoader(), &Loader::storageChanged);
        replaceFile(personalFile(QStringLiteral("en_US")), "Wibblewort\n");
        QTest::qWait(quiet);
        QCOMPARE(changed.count(), 0);
    }

private:
    static QSettings storedSettings()
    {
        return LexornTest::storedSettings();
    }
};

LEXORN_TEST_MAIN(tst_StorageWatch)

#include "tst_storagewatch.moc"
