/*
 * Checks that language pickers offer one entry per language although the backend serves several
 * codes for some of them, and that the folded codes can still be selected and stored. The combo
 * box, the preferred-language list, the settings page and the spelling dialog are tested in turn,
 * mostly with a data function feeding rows to the test of the same name. Stored settings are
 * shared state, so init() empties the preferred languages before each row. Expected entries pair
 * the visible name with the code behind it, because two codes can have the same name.
 */
#include "lexorntest.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/settings.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/configview.h>
#include <LexornWidgets/configwidget.h>
#include <LexornWidgets/dialog.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

using Lexorn::DictionaryComboBox;

namespace {

// Stands for the dividing row between preferred and remaining languages in the lists compared with
// comboItems().
const QString separator = QStringLiteral("---");

// Written as "visible name=code". These are the entries expected when no preference picks another
// code of the language.
const QString american = QStringLiteral("American English (United States)=en_US");
const QString british = QStringLiteral("British English (United Kingdom) [-ise suffixes]=en_GB-ise");
const QString german = QStringLiteral("Deutsch (Deutschland)=de_DE");
const QString spanish = QStringLiteral("español de España (España)=es_ES");
const QString swiss = QStringLiteral("Schweizer Hochdeutsch (Schweiz)=de_CH");

} // namespace

// The backend serves de, de_DE, de_DE-neu, de_CH, en, en_US, en_US-w_accents,
// en_US-wo_accents, en_GB-ise, en_GB-ize and es_ES (see CMakeLists.txt).
class tst_LanguageLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void oneItemPerLanguage_data();
    void oneItemPerLanguage();
    void everyCodeStaysReachable_data();
    void everyCodeStaysReachable();
    void preferredListStandsForEveryCode();
    void okWithoutChangeKeepsTheStoredSettings_data();
    void okWithoutChangeKeepsTheStoredSettings();
    void dialogShowsTheCheckersDictionary_data();
    void dialogShowsTheCheckersDictionary();
};

void tst_LanguageLists::init()
{
    Lexorn::Settings().setPreferredLanguages({});
}

void tst_LanguageLists::oneItemPerLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("expected");

    // In the user's collation "español" comes before "Schweizer"; the plain
    // code with a country stands for its language.
    QTest::newRow("no preferred") << QStringList() << QStringList {american, british, german, spanish, swiss};
    // The preferred variant replaces the en_US entry instead of joining it, so American English
    // appears once, above the separator.
    QTest::newRow("a variant preferred on purpose")
        << QStringList {"en_US-w_accents"}
        << QStringList {"American English (United States) [with accents]=en_US-w_accents",
                        separator,
                        british,
                        german,
                        spanish,
                        swiss};
    // "de" and "de_DE" have the same visible name; only the code after "=" shows that the
    // preferred one was kept.
    QTest::newRow("a plain code preferred beside its country's")
        << QStringList {"de"} << QStringList {"Deutsch (Deutschland)=de", separator, american, british, spanish, swiss};
    // Both codes belong to the one German entry, so "de" adds no second item after "de_DE-neu".
    QTest::newRow("two codes of one language preferred: the first")
        << QStringList {"de_DE-neu", "de"}
        << QStringList {"Deutsch (Deutschland) [neu]=de_DE-neu", separator, american, british, spanish, swiss};
    // en_GB itself is not served, yet it still lifts its language above the separator, represented
    // by en_GB-ise.
    QTest::newRow("preferred code nobody serves beside served variants")
        << QStringList {"en_GB", "es_ES"} << QStringList {british, spanish, separator, american, german, swiss};
}

void tst_LanguageLists::oneItemPerLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, expected);

    // Has to precede the combo box, which is given no later call that would refresh its items.
    Lexorn::Settings().setPreferredLanguages(preferred);
    const DictionaryComboBox combo;
    QCOMPARE(LexornTest::comboItems(combo), expected);
}

void tst_LanguageLists::everyCodeStaysReachable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain code beside its country's") << "de"
                                                     << "Deutsch (Deutschland)";
    QTest::newRow("variant of a plain code") << "de_DE-neu"
                                             << "Deutsch (Deutschland) [neu]";
    QTest::newRow("accent variant") << "en_US-wo_accents"
                                    << "American English (United States) [without accents]";
    QTest::newRow("language only served in variants") << "en_GB-ize"
                                                      << "British English (United Kingdom) [-ize suffixes]";
    QTest::newRow("the code listed") << "de_DE"
                                     << "Deutsch (Deutschland)";
}

void tst_LanguageLists::everyCodeStaysReachable()
{
    QFETCH(QString, code);
    QFETCH(QString, name);

    DictionaryComboBox combo;
    const int count = combo.count();
    const QString before = combo.currentDictionary();
    // Attached after construction, so only signals caused by the assignment below are counted.
    QSignalSpy changed(&combo, &DictionaryComboBox::dictionaryChanged);
    QVERIFY(combo.assignByDictionnary(code));
    QCOMPARE(combo.currentDictionary(), code);
    QCOMPARE(combo.currentDictionaryName(), name);
    // Assigning the code that is already current must stay silent; a real change is announced
    // exactly once.
    QCOMPARE(changed.count(), code == before ? 0 : 1);
    // Still one item per language.
    QCOMPARE(combo.count(), count);
    // findText() returns the first match, so the selected item must be the first with this name.
    // With the unchanged count, this means "de_DE-neu" takes over the German item rather than
    // adding one.
    QCOMPARE(combo.findText(name), combo.currentIndex());
}

void tst_LanguageLists::preferredListStandsForEveryCode()
{
    Lexorn::ConfigView view;
    auto *list = view.findChild<QListWidget *>(QStringLiteral("languageList"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    QCOMPARE(names,
             (QStringList {"American English (United States)", "British English (United Kingdom) [-ise suffixes]",
                           "Deutsch (Deutschland)", "español de España (España)", "Schweizer Hochdeutsch (Schweiz)"}));

    // Codes the list does not show by themselves come back as they were given.
    view.setPreferredLanguages({QStringLiteral("de"), QStringLiteral("en_US-wo_accents"), QStringLiteral("es_ES")});
    // The result follows the list's order, not the argument's: American, German, Spanish, although
    // "de" was passed first.
    QCOMPARE(view.preferredLanguages(), (QStringList {"en_US-wo_accents", "de", "es_ES"}));
    // A second call replaces the earlier selection, and the "de" remembered from it must not come
    // back in place of "de_DE".
    view.setPreferredLanguages({QStringLiteral("de_DE")});
    QCOMPARE(view.preferredLanguages(), QStringList {"de_DE"});
}

void tst_LanguageLists::okWithoutChangeKeepsTheStoredSettings_data()
{
    QTest::addColumn<QString>("storedLanguage");
    QTest::addColumn<QStringList>("storedPreferred");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain code beside its country's") << "de" << QStringList() << "de";
    QTest::newRow("variant") << "de_DE-neu" << QStringList() << "de_DE-neu";
    // The box shows en_US, but saving must leave "C" in the settings: what is shown is not
    // necessarily what is stored.
    QTest::newRow("code no dictionary serves: checked in en_US") << "C" << QStringList() << "en_US";
    QTest::newRow("preferred codes the list shows under others")
        << "en_US" << QStringList {"en_US-w_accents", "de"} << "en_US";
    // The list would put German before Spanish, so writing back its own order would alter the
    // stored value.
    QTest::newRow("preferred languages in the user's order") << "en_US" << QStringList {"es_ES", "de_DE"} << "en_US";
}

void tst_LanguageLists::okWithoutChangeKeepsTheStoredSettings()
{
    QFETCH(QString, storedLanguage);
    QFETCH(QStringList, storedPreferred);
    QFETCH(QString, shown);

    {
        // The inner scope matters: QSettings writes pending changes when destroyed, so the file is
        // complete before it is read below.
        QSettings stored = LexornTest::storedSettings();
        stored.clear();
        stored.setValue(QStringLiteral("defaultLanguage"), storedLanguage);
        stored.setValue(QStringLiteral("preferredLanguages"), storedPreferred);
    }
    Lexorn::Speller().restore();
    // Taken after restore(), so that only what the widget does can make a difference. Comparing
    // bytes also catches added keys.
    const QByteArray before = LexornTest::contentOf(LexornTest::storedSettings().fileName());

    Lexorn::ConfigWidget widget;
    // The box shows the dictionary the checks use.
    QCOMPARE(widget.language(), shown);
    widget.save();
    QCOMPARE(LexornTest::contentOf(LexornTest::storedSettings().fileName()), before);
    QCOMPARE(Lexorn::Settings().defaultLanguage(), storedLanguage);
    QCOMPARE(Lexorn::Settings().preferredLanguages(), storedPreferred);
}

void tst_LanguageLists::dialogShowsTheCheckersDictionary_data()
{
    QTest::addColumn<QString>("code");

    QTest::newRow("plain code beside its country's") << "de";
    QTest::newRow("variant") << "de_DE-neu";
}

void tst_LanguageLists::dialogShowsTheCheckersDictionary()
{
    QFETCH(QString, code);

    Lexorn::BackgroundChecker checker(Lexorn::Speller {code});
    // With detection on, the text could decide the language instead of the code under test.
    checker.setAutoDetectLanguageDisabled(true);
    Lexorn::Dialog dialog(&checker, nullptr);
    auto *language = dialog.findChild<DictionaryComboBox *>(QStringLiteral("m_language"));
    QCOMPARE(language->currentDictionary(), code);

    dialog.setBuffer(QStringLiteral("das Haus ist gutt"));
    dialog.show();
    // Checking runs in the background, so events must be processed until the misspelled "gutt" is
    // reported.
    QVERIFY(QTest::qWaitFor([&] {
        return dialog.isVisible() && dialog.findChild<QLabel *>(QStringLiteral("m_unknownWord"))->text() == "gutt";
    }));
    // Repeated after a full check: showing the dialog and finding a word must not turn "de" into
    // "de_DE", neither in the box nor in the checker.
    QCOMPARE(language->currentDictionary(), code);
    QCOMPARE(checker.speller().language(), code);
}

LEXORN_WIDGETS_TEST_MAIN(tst_LanguageLists)

#include "tst_languagelists.moc"
