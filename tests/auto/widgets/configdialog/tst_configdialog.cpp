/*
 * Drives the configuration dialog with simulated mouse and key events, then checks its signals,
 * its result code and what reaches the settings file. QtTest calls init() before each test
 * function and each data row, so every case starts from the same saved settings. The tests that
 * save or cancel look at the outcome in two places: fresh Settings objects show the state shared
 * within the process, and LexornTest::storedSettings() shows what was written. Widgets inside the
 * dialog are found by object name or type, so renaming one breaks the tests that use it.
 */
#include "lexorntest.h"

#include <LexornCore/settings.h>
#include <LexornWidgets/configdialog.h>
#include <LexornWidgets/configwidget.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtCore/QSettings>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using Lexorn::ConfigDialog;
using Lexorn::Settings;

namespace {

// Path of the settings file, which the cancel test reads byte for byte before and after using the
// dialog.
QString storageFile()
{
    return LexornTest::storedSettings().fileName();
}

// A dialog whose own OK step runs before the base class's.
class CountingDialog : public ConfigDialog
{
public:
    // Goes up once per slotOk() run, so 1 after a single click shows that the override was reached
    // and did not run twice.
    int okCalls = 0;

    // A way in from outside for the test, since the button box holds only OK and Cancel and there
    // is no Apply button to click.
    void apply()
    {
        slotApply();
    }

protected:
    void slotOk() override
    {
        ++okCalls;
        // The override sets no result itself, so the Accepted that the test expects has to come
        // from this call.
        ConfigDialog::slotOk();
    }
};

} // namespace

class tst_ConfigDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void frame();
    void changesEmitLanguageThenConfig_data();
    void changesEmitLanguageThenConfig();
    void okSavesAndAccepts();
    void cancelKeepsEverythingOutOfTheStore_data();
    void cancelKeepsEverythingOutOfTheStore();
    void subclassOverridesRun();
    void languageGoesToTheWidget();

private:
    // QDialogButtonBox::button() returns null for a standard button the box does not hold; frame()
    // pins the set to OK and Cancel, the two asked for here.
    static QPushButton *button(const ConfigDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>()->button(which);
    }
};

// Settings outlive a single test, so the values the tests rely on are put back here. Saving brings
// the file in line too, since several tests read it directly.
void tst_ConfigDialog::init()
{
    Settings settings;
    settings.setDefaultLanguage(QStringLiteral("en_US"));
    settings.setPreferredLanguages({});
    settings.setSkipUppercase(false);
    settings.setCurrentIgnoreList(Settings::defaultIgnoreList());
    settings.save();
}

void tst_ConfigDialog::frame()
{
    const ConfigDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LexornConfigDialog"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Spell Checking Configuration"));
    auto *widget = dialog.findChild<Lexorn::ConfigWidget *>();
    QVERIFY(widget);
    QCOMPARE(widget->parent(), &dialog);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    // Compares the whole set of flags, so an extra standard button fails here just as a missing
    // one does.
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The widget above, the buttons below.
    QCOMPARE(dialog.layout()->indexOf(widget), 0);
    QCOMPARE(dialog.layout()->indexOf(buttons), 1);
}

void tst_ConfigDialog::changesEmitLanguageThenConfig_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("language");

    // en_US is the default that init() saved. Only the last row picks a new language, yet each row
    // expects languageChanged as well as configChanged.
    QTest::newRow("a check box") << "box"
                                 << "en_US";
    QTest::newRow("an ignored word added") << "word"
                                           << "en_US";
    QTest::newRow("another default language") << "language"
                                              << "fr_FR";
}

void tst_ConfigDialog::changesEmitLanguageThenConfig()
{
    QFETCH(QString, change);
    QFETCH(QString, language);

    ConfigDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both connections append to this one list, which keeps the order between the two signals; a
    // separate spy for each would lose it.
    QStringList events;
    connect(&dialog, &ConfigDialog::languageChanged, this,
            [&](const QString &code) { events.append(QStringLiteral("languageChanged ") + code); });
    connect(&dialog, &ConfigDialog::configChanged, this, [&] { events.append(QStringLiteral("configChanged")); });

    if (change == QLatin1String("box")) {
        QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("optn_skipUppercase")), Qt::LeftButton);
    } else if (change == QLatin1String("word")) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("newIgnoreEdit")), QStringLiteral("qwerty"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
    } else {
        auto *combo = dialog.findChild<Lexorn::DictionaryComboBox *>(QStringLiteral("m_langCombo"));
        combo->showPopup();
        // The popup is a window of its own and must be exposed before its rows can be clicked.
        // findData() turns the code into a row, and the click goes to the viewport because
        // visualRect() uses viewport coordinates.
        QAbstractItemView *view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(combo->findData(language), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    }

    // Exact equality also rules out repeats. The "box" row must give "languageChanged en_US" and
    // then "configChanged", although the language stayed the same.
    QCOMPARE(events, (QStringList {QStringLiteral("languageChanged ") + language, QStringLiteral("configChanged")}));
    QCOMPARE(dialog.language(), language);
}

void tst_ConfigDialog::okSavesAndAccepts()
{
    ConfigDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("optn_skipUppercase")), Qt::LeftButton);
    // Ticking the box must not reach the settings ahead of OK; a fresh object shows what other
    // users of Settings would read.
    QVERIFY(!Settings().skipUppercase());

    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(Settings().skipUppercase());
    // The stored key has the opposite sense: skipping upper-case words is written as
    // checkUppercase false.
    QCOMPARE(LexornTest::storedSettings().value(QStringLiteral("checkUppercase")), QVariant(false));
}

void tst_ConfigDialog::cancelKeepsEverythingOutOfTheStore_data()
{
    QTest::addColumn<QString>("change");

    // The row names double as the data. "language" has no branch of its own in the test and takes
    // the final else.
    for (const char *change : {"check box", "word added", "word removed", "defaults", "language"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_ConfigDialog::cancelKeepsEverythingOutOfTheStore()
{
    QFETCH(QString, change);

    const QStringList words {QStringLiteral("gnu"), QStringLiteral("yak")};
    {
        Settings settings;
        settings.setCurrentIgnoreList(words);
        settings.save();
    }
    // Taken after the two words are saved and before the dialog exists, so a write made by merely
    // opening the dialog would show up as well.
    const QByteArray before = LexornTest::contentOf(storageFile());
    ConfigDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (change == QLatin1String("check box")) {
        QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("optn_skipUppercase")), Qt::LeftButton);
    } else if (change == QLatin1String("word added")) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("newIgnoreEdit")), QStringLiteral("qwerty"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
    } else if (change == QLatin1String("word removed")) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("ignoreListWidget"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
        // Shows that the click really removed a word, two less one leaving 1; otherwise Cancel
        // would have nothing to undo and the test would prove nothing.
        QCOMPARE(list->count(), 1);
    } else if (change == QLatin1String("defaults")) {
        dialog.findChild<Lexorn::ConfigWidget *>()->slotDefault();
    } else {
        dialog.setLanguage(QStringLiteral("fr_FR"));
    }

    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(LexornTest::contentOf(storageFile()), before);
    // Nor does anything go with the next save in the process.
    Settings().save();
    const QSettings stored = LexornTest::storedSettings();
    // Ignored words are stored per language, under "ignore_" and the language code.
    QCOMPARE(stored.value(QStringLiteral("ignore_en_US")).toStringList(), words);
    QCOMPARE(stored.value(QStringLiteral("defaultLanguage")).toString(), QStringLiteral("en_US"));
    // A missing key reads as true here, which means the same as not skipping upper-case words.
    QVERIFY(stored.value(QStringLiteral("checkUppercase"), true).toBool());
    QCOMPARE(Settings().currentIgnoreList(), words);
    QVERIFY(!Settings().skipUppercase());
}

void tst_ConfigDialog::subclassOverridesRun()
{
    CountingDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.okCalls, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Apply saves without closing.
    dialog.show();
    // The box starts clear from init() and the OK above changed nothing, so this click turns it
    // on.
    QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("optn_skipUppercase")), Qt::LeftButton);
    dialog.apply();
    QVERIFY(dialog.isVisible());
    QCOMPARE(LexornTest::storedSettings().value(QStringLiteral("checkUppercase")), QVariant(false));
}

void tst_ConfigDialog::languageGoesToTheWidget()
{
    ConfigDialog dialog;
    dialog.setLanguage(QStringLiteral("de_DE"));
    QCOMPARE(dialog.language(), QStringLiteral("de_DE"));
    QCOMPARE(dialog.findChild<Lexorn::ConfigWidget *>()->language(), QStringLiteral("de_DE"));
    // An unknown code must leave the earlier choice in place, not clear it.
    dialog.setLanguage(QStringLiteral("xx_XX"));
    QCOMPARE(dialog.language(), QStringLiteral("de_DE"));
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
LEXORN_WIDGETS_TEST_MAIN(tst_ConfigDialog)

#include "tst_configdialog.moc"
