/*
 * Checks how the library loads its catalogs by running it in child processes and comparing what
 * they report. The cases with probe catalogs share one path: prepare() builds a throwaway install,
 * probe() runs catalogprobe on it and parses the JSON, and active() takes the catalog names out of
 * one reported state. shippedCatalogsInWidgets() instead runs the widget texts probe under a
 * chosen LANG and looks for whole lines in its output. A probe that fails yields an empty object,
 * which the checks of the calling case then reject.
 */
#include "lexorntest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
// Each case copies the widgets library into a temporary install, puts probe
// catalogs where that copy looks for its own, and loads it in a process with
// a system locale of its own. A probe catalog "X" translates "X" to "yes"
// and "catalog" to "X", so the probe tells which catalogs were installed and
// which one was installed last.
class tst_TranslationLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void orderOfAttempts_data();
    void orderOfAttempts();
    void unreadableCatalogIsSkipped();
    void missingCatalogsLeaveSourceTexts();
    void loadingAtApplicationStart();
    void loadingFromWorkerThreadRunsInMainThread();
    void localeChange_data();
    void localeChange();
    void shippedCatalogsInWidgets_data();
    void shippedCatalogsInWidgets();

private:
    // Owns the temporary folder, which is deleted together with this object, so an Install has to
    // outlive the probe runs made on it.
    struct Install {
        QTemporaryDir root;
        QString library;
        QString catalogRoot;
    };
    // Fills an Install in place, since its temporary folder cannot be copied.
    static void prepare(Install &install, const QStringList &catalogs);
    static QJsonObject probe(const Install &install, const QString &locale, const QString &when,
                             const QStringList &changes = {});
    // The names come in the fixed order in which catalogprobe tries them, not in the order of
    // installation, so expected lists must follow that order too.
    static QStringList active(const QJsonObject &state);
};

void tst_TranslationLoader::initTestCase()
{
    // Checked first because a failure here stops the whole test, instead of every case failing
    // with a less telling message.
    QVERIFY(QFile::exists(QStringLiteral(WIDGETS_LIBRARY)));
    QVERIFY(QFile::exists(QStringLiteral(PROBE_CATALOGS "/probe_en.qm")));
}

void tst_TranslationLoader::prepare(Install &install, const QStringList &catalogs)
{
    QVERIFY(install.root.isValid());
    // Deep enough for any relative data folder the build may choose.
    const QString libraryFolder = install.root.path() + QStringLiteral("/prefix/a/b/lib");
    QVERIFY(QDir().mkpath(libraryFolder));
    install.library = libraryFolder + QStringLiteral("/liblexornui.so");
    QVERIFY(QFile::copy(QStringLiteral(WIDGETS_LIBRARY), install.library));
    // cleanPath() resolves ".." in the text of the path: a relative folder of "../share" would
    // give prefix/a/b/share below the temporary folder.
    install.catalogRoot = QDir::cleanPath(libraryFolder + QStringLiteral("/" DATA_DIR_FROM_LIBRARY));
    for (const QString &catalog : catalogs) {
        // All catalogs get the same file name, so only the folder tells them apart: "de-AT" goes
        // to locale/de-AT/LC_MESSAGES.
        const QString folder =
            install.catalogRoot + QStringLiteral("/locale/") + catalog + QStringLiteral("/LC_MESSAGES");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QStringLiteral(PROBE_CATALOGS "/probe_") + catalog + QStringLiteral(".qm"),
                            folder + QStringLiteral("/" LEXORN_CATALOG_NAME ".qm")));
    }
}

QJsonObject tst_TranslationLoader::probe(const Install &install, const QString &locale, const QString &when,
                                         const QStringList &changes)
{
    QProcess process;
    // The probe's error messages go straight to the test's own error output, which leaves standard
    // output to the JSON alone.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(CATALOGPROBE), QStringList {install.library, locale, when} + changes);
    // Also catches a program that could not be started, for which waitForFinished() returns false.
    // The exit code means something only after a normal exit, so the status is looked at first.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "catalogprobe failed" << process.exitCode();
        return QJsonObject();
    }
    // Output that is not valid JSON ends up as an empty object as well.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

QStringList tst_TranslationLoader::active(const QJsonObject &state)
{
    QStringList names;
    for (const QJsonValue &name : state.value(QStringLiteral("active")).toArray())
        names.append(name.toString());
    return names;
}

void tst_TranslationLoader::orderOfAttempts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("top");
    // Counts installations, not names. One catalog installed twice counts twice, so this can
    // exceed the length of "installed".
    QTest::addColumn<int>("installs");

    // Offers more catalogs than a row should load, so one that is installed without need shows up
    // in the result.
    const QStringList all {"en", "en_US", "de", "de_DE", "de_AT", "de-AT", "pt", "pt_BR", "C"};
    QTest::newRow("en tries en once") << "en" << all << QStringList {"en"} << "en" << 1;
    // en comes first and de_DE on top of it, which makes two; de is present as well but not
    // reached once the full name was found.
    QTest::newRow("full name first, nothing after it") << "de_DE" << all << QStringList {"en", "de_DE"} << "de_DE" << 2;
    // There is no de_AT catalog here, so de-AT is taken, and de is left alone although it is
    // present.
    QTest::newRow("then the BCP 47 name")
        << "de_AT" << QStringList {"en", "de-AT", "de"} << QStringList {"en", "de-AT"} << "de-AT" << 2;
    QTest::newRow("then the bare language")
        << "de_AT" << QStringList {"en", "de"} << QStringList {"en", "de"} << "de" << 2;
    // The BCP 47 name of pt_BR is the shortened "pt", so that step already finds the catalog. Two
    // installs, en and pt, show that the bare language does not load it again.
    QTest::newRow("BCP 47 name that is the bare language")
        << "pt_BR" << QStringList {"en", "pt"} << QStringList {"en", "pt"} << "pt" << 2;
    QTest::newRow("no English catalog") << "pt_BR" << QStringList {"pt_BR", "pt"} << QStringList {"pt_BR"} << "pt_BR"
                                        << 1;
    QTest::newRow("nothing for the locale") << "de_AT" << QStringList {"en", "pt"} << QStringList {"en"} << "en" << 1;
    // "C" has no underscore, so no bare-language step; its BCP 47 name is
    // "en", which is then installed a second time.
    QTest::newRow("no underscore, no fallback")
        << "C" << QStringList {"en", "C"} << QStringList {"en", "C"} << "C" << 2;
    QTest::newRow("C takes en again as BCP 47 name") << "C" << QStringList {"en"} << QStringList {"en"} << "en" << 2;
    // No en_US catalog exists, and the shortened BCP 47 name is "en": one name in the list, but
    // two installs.
    QTest::newRow("en_US takes en again as BCP 47 name")
        << "en_US" << QStringList {"en"} << QStringList {"en"} << "en" << 2;
}

void tst_TranslationLoader::orderOfAttempts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, present);
    QFETCH(QStringList, installed);
    QFETCH(QString, top);
    QFETCH(int, installs);

    Install install;
    prepare(install, present);
    const QJsonObject result = probe(install, locale, QStringLiteral("main-thread"));
    const QJsonObject loaded = result.value(QStringLiteral("loaded")).toObject();
    // Makes sure the probe really ran under the requested locale before its catalogs are judged.
    QCOMPARE(result.value(QStringLiteral("locale")).toString(), locale);
    QCOMPARE(active(loaded), installed);
    QCOMPARE(loaded.value(QStringLiteral("top")).toString(), top);
    QCOMPARE(loaded.value(QStringLiteral("installs")).toInt(), installs);
    // Every installed translator stays a child of the application, so both numbers agree; one left
    // over from a failed attempt would raise this count.
    QCOMPARE(loaded.value(QStringLiteral("translators")).toInt(), installs);
}

void tst_TranslationLoader::unreadableCatalogIsSkipped()
{
    Install install;
    prepare(install, {"en", "de"});
    // The full name is tried before the bare language, so the loader meets this file before it
    // gets to the good "de" catalog.
    const QString broken = install.catalogRoot + QStringLiteral("/locale/de_AT/LC_MESSAGES");
    QVERIFY(QDir().mkpath(broken));
    QFile file(broken + QStringLiteral("/" LEXORN_CATALOG_NAME ".qm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a catalog");
    file.close();

    const QJsonObject loaded = probe(install, QStringLiteral("de_AT"), QStringLiteral("main-thread"))
                                   .value(QStringLiteral("loaded"))
                                   .toObject();
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(active(loaded), (QStringList {"en", "de"}));
    QCOMPARE(loaded.value(QStringLiteral("top")).toString(), QStringLiteral("de"));
    // The translator of the unreadable file is gone again.
    QCOMPARE(loaded.value(QStringLiteral("translators")).toInt(), 2);
}

void tst_TranslationLoader::missingCatalogsLeaveSourceTexts()
{
    Install install;
    prepare(install, {});
    const QJsonObject loaded = probe(install, QStringLiteral("de_DE"), QStringLiteral("main-thread"))
                                   .value(QStringLiteral("loaded"))
                                   .toObject();
    QVERIFY(active(loaded).isEmpty());
    // With no translator installed, translate() returns the source text, which is "catalog"
    // itself.
    QCOMPARE(loaded.value(QStringLiteral("top")).toString(), QStringLiteral("catalog"));
    QCOMPARE(loaded.value(QStringLiteral("translators")).toInt(), 0);
}

// The probe loads the library before it creates the application and runs no event loop before
// taking the state, so the catalogs have to be in place once the application object is built. The
// install count is not compared, because the counter is attached only after that and misses
// earlier events.
void tst_TranslationLoader::loadingAtApplicationStart()
{
    Install install;
    prepare(install, {"en", "de_DE"});
    const QJsonObject loaded = probe(install, QStringLiteral("de_DE"), QStringLiteral("before-application"))
                                   .value(QStringLiteral("loaded"))
                                   .toObject();
    QCOMPARE(active(loaded), (QStringList {"en", "de_DE"}));
    QCOMPARE(loaded.value(QStringLiteral("top")).toString(), QStringLiteral("de_DE"));
    QCOMPARE(loaded.value(QStringLiteral("translators")).toInt(), 2);
}

// Compares two states: one after the worker has finished loading but before the main thread
// handles events, and one after it has. The catalogs may appear only in the second.
void tst_TranslationLoader::loadingFromWorkerThreadRunsInMainThread()
{
    Install install;
    prepare(install, {"en", "de_DE"});
    const QJsonObject result = probe(install, QStringLiteral("de_DE"), QStringLiteral("worker-thread"));
    const QJsonObject before = result.value(QStringLiteral("beforeEventLoop")).toObject();
    const QJsonObject loaded = result.value(QStringLiteral("loaded")).toObject();
    // Needed because an empty object would satisfy the next two checks: it has no active names,
    // and its missing count reads as 0.
    QVERIFY(!before.isEmpty());
    QVERIFY(active(before).isEmpty());
    QCOMPARE(before.value(QStringLiteral("installs")).toInt(), 0);
    QCOMPARE(active(loaded), (QStringList {"en", "de_DE"}));
    // Translators made in a worker could not be children of the application.
    QCOMPARE(loaded.value(QStringLiteral("translators")).toInt(), 2);
    QCOMPARE(loaded.value(QStringLiteral("outsideMainThread")).toBool(), false);
}

void tst_TranslationLoader::localeChange_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("top");
    // Summed over all changes of the row, without the two installs made at the start for de_DE.
    QTest::addColumn<int>("newInstalls");

    QTest::newRow("same locale loads nothing") << QStringList {"same"} << "de_DE" << 0;
    QTest::newRow("new locale loads en and its catalog") << QStringList {"pt_BR"} << "pt_BR" << 2;
    // Only en is installed, once. The translator installed last is asked first, so it hides the
    // German one, which stays installed.
    QTest::newRow("back to English shadows German") << QStringList {"en"} << "en" << 1;
    // The first pt_BR installs en and pt_BR. The two events after it find the locale unchanged and
    // add nothing, so the sum stays 2.
    QTest::newRow("repeated events reload once") << QStringList {"pt_BR", "same", "pt_BR"} << "pt_BR" << 2;
    // Each switch installs en and the locale's catalog anew, 2 + 2, although de_DE was already
    // installed at the start.
    QTest::newRow("back and forth") << QStringList {"pt_BR", "de_DE"} << "de_DE" << 4;
}

void tst_TranslationLoader::localeChange()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, top);
    QFETCH(int, newInstalls);

    Install install;
    prepare(install, {"en", "de_DE", "pt_BR"});
    const QJsonObject result = probe(install, QStringLiteral("de_DE"), QStringLiteral("main-thread"), changes);
    const int startInstalls =
        result.value(QStringLiteral("loaded")).toObject().value(QStringLiteral("installs")).toInt();
    QCOMPARE(startInstalls, 2);
    const QJsonArray states = result.value(QStringLiteral("changes")).toArray();
    // One state per change. Every row has at least one change, so last() below has an element to
    // return.
    QCOMPARE(states.size(), changes.size());
    const QJsonObject last = states.last().toObject();
    QCOMPARE(last.value(QStringLiteral("top")).toString(), top);
    // Every language change the probe sends is counted too.
    QCOMPARE(last.value(QStringLiteral("installs")).toInt() - startInstalls - changes.size(), newInstalls);
    // Catalogs of earlier locales are not removed. "back and forth" ends with 2 + 4 = 6
    // translators, while the counter reads 8: those six installs and the two events sent by the
    // probe.
    QCOMPARE(last.value(QStringLiteral("translators")).toInt(), startInstalls + newInstalls);
}

void tst_TranslationLoader::shippedCatalogsInWidgets_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");

    // The test backend serves de_DE, en_US and fr_FR: only there is a word
    // misspelled, and so the decorator's menu shown.
    const auto menu = [](const char *ignore, const char *add) {
        // The prefixes have to match the ones the widget texts probe prints, since whole lines are
        // compared.
        return QStringList {QStringLiteral("menu: ") + QString::fromUtf8(ignore),
                            QStringLiteral("menu: ") + QString::fromUtf8(add)};
    };
    const auto dialogs = [](const char *title, const char *button, const char *settings, const char *option) {
        // The button and option texts keep their "&", so these rows also pin the accelerator of
        // each language.
        return QStringList {QStringLiteral("dialog: ") + QString::fromUtf8(title),
                            QStringLiteral("dialog button: ") + QString::fromUtf8(button),
                            QStringLiteral("settings: ") + QString::fromUtf8(settings),
                            QStringLiteral("settings option: ") + QString::fromUtf8(option)};
    };
    QTest::newRow("German") << "de_DE.UTF-8"
                            << menu("Ignorieren", "Zum Wörterbuch hinzufügen")
            + dialogs("Rechtschreibprüfung", "&Ersetzen", "Einstellungen der Rechtschreibprüfung",
                      "Wörter in &Großbuchstaben überspringen");
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << menu("Ignorer", "Ajouter au dictionnaire")
            + dialogs("Vérification orthographique", "&Remplacer", "Configuration de la vérification orthographique",
                      "Ignorer les mots en &majuscules");
    QTest::newRow("English") << "en_US.UTF-8"
                             << menu("Ignore", "Add to Dictionary")
            + dialogs("Check Spelling", "&Replace", "Spell Checking Configuration", "Skip all &uppercase words");
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << dialogs("Revisión ortográfica", "&Reemplazar",
                                        "Configuración de la revisión ortográfica",
                                        "Omitir las palabras en &mayúsculas");
    QTest::newRow("Italian") << "it_IT.UTF-8"
                             << dialogs("Controllo ortografico", "&Sostituisci",
                                        "Configurazione del controllo ortografico", "Salta le parole in &maiuscolo");
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR.UTF-8"
        << dialogs("Verificação ortográfica", "Substitui&r", "Configuração da verificação ortográfica",
                   "Ignorar palavras em &maiúsculas");
    QTest::newRow("Polish") << "pl_PL.UTF-8"
                            << dialogs("Sprawdzanie pisowni", "&Zastąp", "Konfiguracja sprawdzania pisowni",
                                       "Pomijaj słowa pisane &wielkimi literami");
    QTest::newRow("Russian") << "ru_RU.UTF-8"
                             << dialogs("Проверка орфографии", "&Заменить", "Настройка проверки орфографии",
                                        "Пропускать слова из &заглавных букв");
    // de_AT is not among the backend's languages, so no menu is expected; the dialog texts are
    // those of the German row.
    QTest::newRow("Austrian German falls back to German")
        << "de_AT.UTF-8"
        << dialogs("Rechtschreibprüfung", "&Ersetzen", "Einstellungen der Rechtschreibprüfung",
                   "Wörter in &Großbuchstaben überspringen");
}

void tst_TranslationLoader::shippedCatalogsInWidgets()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, and LANGUAGE can override the message
    // language, so an inherited value would decide the texts in place of the row's.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(WIDGETTEXTSPROBE), QStringList());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Order and additional lines do not matter, but each expected text must be a complete line. On
    // failure the whole output is shown, joined into one line.
    for (const QString &line : qAsConst(expected))
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" not in: ") + lines.join(QLatin1String(" | "))));
}

LEXORN_TEST_MAIN(tst_TranslationLoader)

#include "tst_translationloader.moc"
