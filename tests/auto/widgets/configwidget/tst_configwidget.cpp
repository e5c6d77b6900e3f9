/*
 * Drives a ConfigWidget as a user and its host would, then compares three places: the form's child
 * widgets, what a fresh Settings object reports, and what the settings file holds. Settings
 * objects act as views of one state shared in the process, so values set through one in an inner
 * block are seen by a widget or another Settings() made later, saved or not. The tests find
 * children by object name and so depend on the names in the form. init() puts known values back
 * and saves them before each test, and widget.save() is the step that carries edits from the form
 * to the settings and the file.
 */
#include "lexorntest.h"

#include <LexornCore/settings.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/configwidget.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using Lexorn::ConfigWidget;
using Lexorn::Settings;

namespace {

// Returns the words in row order without sorting, so comparing the result checks the order on
// screen too.
QStringList shownWords(const QListWidget *list)
{
    QStringList words;
    for (int i = 0; i < list->count(); ++i)
        words.append(list->item(i)->text());
    return words;
}

// Collects the language code kept in Qt::UserRole, not the text the user sees. The codes come in
// row order, which is also the order that save() is expected to store.
QStringList checkedCodes(const QListWidget *list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            codes.append(list->item(i)->data(Qt::UserRole).toString());
    }
    return codes;
}

// Reads the storage rather than the Settings state, to tell a saved value from one merely set. An
// absent key gives an invalid QVariant, which reads as false or as an empty list.
QVariant stored(const QString &key)
{
    return LexornTest::storedSettings().value(key);
}

// Tests remove this file and then look whether it exists again, which reveals a write even when
// the values written would be the same as before.
QString storageFile()
{
    return LexornTest::storedSettings().fileName();
}

// Sorts its own copy, so the caller's list keeps its order. Applying it to both sides of a
// comparison leaves the order out of the check.
QStringList sorted(QStringList words)
{
    words.sort();
    return words;
}

} // namespace

class tst_ConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saysWhatIsMissing();
    void fillsTheFormFromTheSettings();
    void saveStoresPreferredLanguagesInListOrder();
    void saveWithoutChangesWritesNothing();
    void hiddenBackgroundBoxIsStillSaved();
    void userChangesEmitConfigChanged_data();
    void userChangesEmitConfigChanged();
    void ignoredWordsReachTheSettingsOnSave();
    void slotDefaultRestoresBuiltInValues();
    void ignoredWordLastsAfterRestart_data();
    void ignoredWordLastsAfterRestart();

private:
    // findChild() searches all descendants for a match in both type and object name and gives null
    // when there is none.
    template<typename T>
    static T *child(const ConfigWidget &widget, const char *name)
    {
        return widget.findChild<T *>(QLatin1String(name));
    }
};

void tst_ConfigWidget::init()
{
    // Every test starts from the built-in settings, stored.
    Settings settings;
    // With no backend there is no dictionary to set up for, so the settings stay as they are. Of
    // the tests here, saysWhatIsMissing() is the one written for that case.
    if (settings.clients().isEmpty())
        return;
    // Comes before the ignore list, because ignore lists are stored per default language, under
    // keys such as ignore_en_US.
    settings.setDefaultLanguage(QStringLiteral("en_US"));
    settings.setPreferredLanguages({});
    settings.setSkipUppercase(Settings::defaultSkipUppercase());
    settings.setSkipRunTogether(Settings::defauktSkipRunTogether());
    settings.setCheckerEnabledByDefault(Settings::defaultCheckerEnabledByDefault());
    settings.setAutodetectLanguage(Settings::defaultAutodetectLanguage());
    settings.setBackgroundCheckerEnabled(Settings::defaultBackgroundCheckerEnabled());
    settings.setCurrentIgnoreList(Settings::defaultIgnoreList());
    // Leaves no pending change behind; saveWithoutChangesWritesNothing() requires modified() to be
    // false when it starts.
    settings.save();
}

// Run with the test backend, and again with no backend at all and with a
// backend that serves no dictionary.
void tst_ConfigWidget::saysWhatIsMissing()
{
    const bool noBackend = Settings().clients().isEmpty();
    const bool noDictionary = Lexorn::Speller(QString()).availableLanguages().isEmpty();
    // Noted before the widget exists, to show later that saving a form without a language leaves
    // the default language alone.
    const QString defaultBefore = Settings().defaultLanguage();
    ConfigWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    auto *label = child<QLabel>(widget, "nobackendfound");
    // isVisible() is true only when the parents are on screen too, hence the wait for the exposed
    // window above.
    QCOMPARE(label->isVisible(), noDictionary);
    // No backend also means no dictionary, so this case has to be tested first; otherwise the
    // dictionary message would be expected for both.
    if (noBackend)
        QCOMPARE(label->text(), QStringLiteral("No backend found for spell checking"));
    else if (noDictionary)
        QCOMPARE(label->text(), QStringLiteral("No dictionary found for spell checking"));
    if (noDictionary) {
        // Nothing can be selected, so the language is null. Saving in this state must not write
        // that null over the default language.
        QVERIFY(widget.language().isNull());
        QCOMPARE(child<QListWidget>(widget, "languageList")->count(), 0);
        widget.save();
        QCOMPARE(Settings().defaultLanguage(), defaultBefore);
    } else {
        QCOMPARE(widget.language(), QStringLiteral("en_US"));
        // The test backend serves three dictionaries; the tests here use them as en_US, de_DE and
        // fr_FR.
        QCOMPARE(child<QListWidget>(widget, "languageList")->count(), 3);
    }
}

void tst_ConfigWidget::fillsTheFormFromTheSettings()
{
    {
        // The values are set but not saved, so the widget has to take them from the settings in
        // memory, not from the file. Each one can be told apart in the form: the default language
        // differs from the preferred one, and the boxes are a mix of on and off.
        Settings settings;
        settings.setDefaultLanguage(QStringLiteral("fr_FR"));
        settings.setPreferredLanguages({QStringLiteral("de_DE")});
        settings.setSkipUppercase(true);
        settings.setSkipRunTogether(false);
        settings.setCheckerEnabledByDefault(true);
        settings.setAutodetectLanguage(false);
        settings.setBackgroundCheckerEnabled(false);
        // Given out of order on purpose: zeta, Alpha, beta must be shown as Alpha, beta, zeta.
        settings.setCurrentIgnoreList({QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("beta")});
    }
    const ConfigWidget widget;

    QCOMPARE(widget.language(), QStringLiteral("fr_FR"));
    QCOMPARE(child<Lexorn::DictionaryComboBox>(widget, "m_langCombo")->currentDictionary(), QStringLiteral("fr_FR"));
    auto *languages = child<QListWidget>(widget, "languageList");
    QCOMPARE(languages->count(), 3);
    QCOMPARE(checkedCodes(languages), QStringList {"de_DE"});
    // An item without check state data has no box to tick, yet checkState() reports it as
    // unchecked. Looking at the role itself tells the two apart.
    for (int i = 0; i < languages->count(); ++i)
        QVERIFY(languages->item(i)->data(Qt::CheckStateRole).isValid());

    QVERIFY(child<QCheckBox>(widget, "optn_skipUppercase")->isChecked());
    QVERIFY(!child<QCheckBox>(widget, "optn_skipRunTogether")->isChecked());
    QVERIFY(child<QCheckBox>(widget, "optn_checkerEnabledByDefault")->isChecked());
    QVERIFY(!child<QCheckBox>(widget, "optn_autodetectLanguage")->isChecked());
    QVERIFY(!child<QCheckBox>(widget, "optn_backgroundCheckerEnabled")->isChecked());
    // The window is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether this one was hidden explicitly.
    QVERIFY(child<QCheckBox>(widget, "optn_backgroundCheckerEnabled")->isHidden());
    QVERIFY(!widget.backgroundCheckingButtonShown());

    QCOMPARE(shownWords(child<QListWidget>(widget, "ignoreListWidget")), (QStringList {"Alpha", "beta", "zeta"}));
    // Adding needs text in the field and removing needs a selected word; a new form has neither.
    QVERIFY(!child<QPushButton>(widget, "addButton")->isEnabled());
    QVERIFY(!child<QPushButton>(widget, "removeButton")->isEnabled());
    QVERIFY(child<QLabel>(widget, "nobackendfound")->isHidden());
}

void tst_ConfigWidget::saveStoresPreferredLanguagesInListOrder()
{
    {
        Settings settings;
        settings.setPreferredLanguages({QStringLiteral("fr_FR")});
        settings.save();
    }
    ConfigWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *languages = child<QListWidget>(widget, "languageList");
    // The preferred French comes first, English follows.
    QCOMPARE(languages->item(1)->data(Qt::UserRole).toString(), QStringLiteral("en_US"));
    // Row 1 is made current first because Space toggles the check box of the current item.
    languages->setFocus();
    languages->setCurrentRow(1);
    QTest::keyClick(languages, Qt::Key_Space);
    QCOMPARE(checkedCodes(languages), (QStringList {"fr_FR", "en_US"}));

    widget.save();
    // Three separate promises of save(): the running process sees the new list, the file holds it,
    // and no change is left pending.
    QCOMPARE(Settings().preferredLanguages(), (QStringList {"fr_FR", "en_US"}));
    QCOMPARE(stored(QStringLiteral("preferredLanguages")).toStringList(), (QStringList {"fr_FR", "en_US"}));
    QVERIFY(!Settings().modified());
}

void tst_ConfigWidget::saveWithoutChangesWritesNothing()
{
    // A change left over from earlier would make save() write and spoil the test, so this is
    // checked before the file goes.
    QVERIFY(!Settings().modified());
    QVERIFY(QFile::remove(storageFile()));
    ConfigWidget widget;
    widget.save();
    QVERIFY(!QFile::exists(storageFile()));

    // One change, and the next save writes.
    child<QCheckBox>(widget, "optn_skipRunTogether")->click();
    widget.save();
    QVERIFY(QFile::exists(storageFile()));
    QCOMPARE(stored(QStringLiteral("skipRunTogether")).toBool(), !Settings::defauktSkipRunTogether());
}

void tst_ConfigWidget::hiddenBackgroundBoxIsStillSaved()
{
    // The box has to start out checked, otherwise clearing it below would change nothing and prove
    // nothing.
    QVERIFY(Settings().backgroundCheckerEnabled());
    ConfigWidget widget;
    auto *box = child<QCheckBox>(widget, "optn_backgroundCheckerEnabled");
    QVERIFY(box->isHidden());
    QVERIFY(box->isChecked());
    // The user cannot reach a hidden box, but a host can set it. save() must read it like the
    // visible ones.
    box->setChecked(false);
    widget.save();
    QVERIFY(!Settings().backgroundCheckerEnabled());
    QCOMPARE(stored(QStringLiteral("backgroundCheckerEnabled")).toBool(), false);

    widget.setBackgroundCheckingButtonShown(true);
    QVERIFY(widget.backgroundCheckingButtonShown());
    // The widget itself is still not on screen, so again isHidden() is the question that can be
    // answered.
    QVERIFY(!box->isHidden());
}

void tst_ConfigWidget::userChangesEmitConfigChanged_data()
{
    QTest::addColumn<QString>("boxName");

    for (const char *name : {"optn_autodetectLanguage", "optn_backgroundCheckerEnabled", "optn_checkerEnabledByDefault",
                             "optn_skipUppercase", "optn_skipRunTogether"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_ConfigWidget::userChangesEmitConfigChanged()
{
    QFETCH(QString, boxName);

    ConfigWidget widget;
    // The background box is hidden by default and could not take the mouse click in its row; the
    // other rows are not affected.
    widget.setBackgroundCheckingButtonShown(true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &ConfigWidget::configChanged);
    auto *box = widget.findChild<QCheckBox *>(boxName);
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), !before);
    QCOMPARE(changed.count(), 1);
    // Only save() hands the boxes to the settings.
    QCOMPARE(Settings().property(boxName.mid(5).toLatin1().constData()).toBool(), before);
    widget.save();
    QCOMPARE(Settings().property(boxName.mid(5).toLatin1().constData()).toBool(), !before);
}

void tst_ConfigWidget::ignoredWordsReachTheSettingsOnSave()
{
    {
        Settings settings;
        settings.setCurrentIgnoreList({QStringLiteral("yak"), QStringLiteral("gnu")});
        settings.save();
    }
    ConfigWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &ConfigWidget::configChanged);
    auto *shown = child<QListWidget>(widget, "ignoreListWidget");
    // Loading sorts the list: stored as yak, gnu, shown as gnu, yak.
    QCOMPARE(shownWords(shown), (QStringList {"gnu", "yak"}));

    auto *field = child<QLineEdit>(widget, "newIgnoreEdit");
    QTest::keyClicks(field, QStringLiteral("aardvark"));
    QVERIFY(child<QPushButton>(widget, "addButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>(widget, "addButton"), Qt::LeftButton);
    QVERIFY(field->text().isEmpty());
    // A new word goes to the end and is not sorted in until save(), so the user sees it where it
    // was added.
    QCOMPARE(shownWords(shown), (QStringList {"gnu", "yak", "aardvark"}));
    QCOMPARE(changed.count(), 1);

    // A listed word only clears the field.
    QTest::keyClicks(field, QStringLiteral("yak"));
    QTest::mouseClick(child<QPushButton>(widget, "addButton"), Qt::LeftButton);
    QVERIFY(field->text().isEmpty());
    // The count is still 1: nothing was added, so the host is not told of a change.
    QCOMPARE(changed.count(), 1);

    // Item views take mouse events on their viewport, so the click goes there, at the centre of
    // row 0, which is "gnu". Selecting it is what enables the remove button.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(shown->item(0)).center());
    QVERIFY(child<QPushButton>(widget, "removeButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>(widget, "removeButton"), Qt::LeftButton);
    QCOMPARE(shownWords(shown), (QStringList {"yak", "aardvark"}));
    QCOMPARE(changed.count(), 2);

    // Until save() the process goes on with the list it had.
    QCOMPARE(Settings().currentIgnoreList(), (QStringList {"gnu", "yak"}));
    QVERIFY(!Settings().modified());

    widget.save();
    // Saving sorts, so yak, aardvark becomes aardvark, yak, in the settings, in the file and in
    // the list on screen.
    QCOMPARE(Settings().currentIgnoreList(), (QStringList {"aardvark", "yak"}));
    QCOMPARE(stored(QStringLiteral("ignore_en_US")).toStringList(), (QStringList {"aardvark", "yak"}));
    QCOMPARE(shownWords(shown), (QStringList {"aardvark", "yak"}));
}

void tst_ConfigWidget::slotDefaultRestoresBuiltInValues()
{
    {
        Settings settings;
        settings.setDefaultLanguage(QStringLiteral("fr_FR"));
        settings.setPreferredLanguages({QStringLiteral("de_DE")});
        settings.setSkipUppercase(!Settings::defaultSkipUppercase());
        settings.setSkipRunTogether(!Settings::defauktSkipRunTogether());
        settings.setCheckerEnabledByDefault(!Settings::defaultCheckerEnabledByDefault());
        settings.setAutodetectLanguage(!Settings::defaultAutodetectLanguage());
        settings.setBackgroundCheckerEnabled(!Settings::defaultBackgroundCheckerEnabled());
        settings.setCurrentIgnoreList({QStringLiteral("custom")});
        // Every box differs from its built-in value in the file as well, so the checks on stored()
        // can tell when the defaults really get there.
        settings.save();
    }
    ConfigWidget widget;
    // Moves the form away from the fr_FR of the settings, so that slotDefault() has a language to
    // put back. It comes before the spy so that this change is not counted.
    widget.setLanguage(QStringLiteral("de_DE"));
    QSignalSpy changed(&widget, &ConfigWidget::configChanged);

    widget.slotDefault();

    QCOMPARE(child<QCheckBox>(widget, "optn_skipUppercase")->isChecked(), Settings::defaultSkipUppercase());
    QCOMPARE(child<QCheckBox>(widget, "optn_skipRunTogether")->isChecked(), Settings::defauktSkipRunTogether());
    QCOMPARE(child<QCheckBox>(widget, "optn_checkerEnabledByDefault")->isChecked(),
             Settings::defaultCheckerEnabledByDefault());
    QCOMPARE(child<QCheckBox>(widget, "optn_autodetectLanguage")->isChecked(), Settings::defaultAutodetectLanguage());
    QCOMPARE(child<QCheckBox>(widget, "optn_backgroundCheckerEnabled")->isChecked(),
             Settings::defaultBackgroundCheckerEnabled());
    // Preferred languages are not reset: the German set above is still checked.
    QCOMPARE(checkedCodes(child<QListWidget>(widget, "languageList")), QStringList {"de_DE"});
    // Back to the default language the settings hold, not a built-in one.
    QCOMPARE(widget.language(), QStringLiteral("fr_FR"));

    // The built-in ignore list is shown, for save() to store; the settings
    // keep the user's words until then.
    const QStringList defaults = sorted(Settings::defaultIgnoreList());
    QCOMPARE(shownWords(child<QListWidget>(widget, "ignoreListWidget")), defaults);
    QCOMPARE(Settings().currentIgnoreList(), QStringList {"custom"});
    // The combo box and the ignore list changed; the boxes emit nothing.
    QCOMPARE(changed.count(), 2);

    // Nothing is stored before save().
    QCOMPARE(stored(QStringLiteral("skipRunTogether")).toBool(), !Settings::defauktSkipRunTogether());
    widget.save();
    QCOMPARE(stored(QStringLiteral("skipRunTogether")).toBool(), Settings::defauktSkipRunTogether());
    QCOMPARE(sorted(Settings().currentIgnoreList()), defaults);
    const QVariant storedList = stored(QStringLiteral("ignore_fr_FR"));
    // Both outcomes are accepted: the built-in list may be stored under the language's key or the
    // key may be absent, as long as no other list is there.
    QVERIFY(!storedList.isValid() || sorted(storedList.toStringList()) == defaults);
}

void tst_ConfigWidget::ignoredWordLastsAfterRestart_data()
{
    QTest::addColumn<bool>("otherLanguage");

    QTest::newRow("default language as it was") << false;
    QTest::newRow("another default language chosen") << true;
}

// Run under the caller's locale, and again under de_DE and C: with nothing
// stored, the default language is the locale's, which no dictionary may serve.
void tst_ConfigWidget::ignoredWordLastsAfterRestart()
{
    QFETCH(bool, otherLanguage);

    QVERIFY(QFile::remove(storageFile()));
    // Makes the process read its settings again. With the file gone, this stands for a first start
    // with nothing stored.
    Lexorn::Speller().restore();
    const QString inUse = Lexorn::Speller(QString()).language();
    // The test dictionaries serve de_DE, so that locale keeps its language; the other locales this
    // is run under end up with en_US.
    QCOMPARE(inUse, QLocale::system().name() == QLatin1String("de_DE") ? QString("de_DE") : QString("en_US"));
    // The other row needs a language that differs from the one in use: en_US leads to de_DE, and
    // de_DE leads to en_US.
    const QString chosen = !otherLanguage ? inUse : inUse == QLatin1String("en_US") ? "de_DE" : "en_US";
    {
        ConfigWidget widget;
        QCOMPARE(widget.language(), inUse);
        QTest::keyClicks(child<QLineEdit>(widget, "newIgnoreEdit"), QStringLiteral("Orvel"));
        QTest::mouseClick(child<QPushButton>(widget, "addButton"), Qt::LeftButton);
        // The language is switched after the word was added and before save(), so the word has to
        // go along: with de_DE chosen it is expected under ignore_de_DE.
        widget.setLanguage(chosen);
        widget.save();
    }

    // A new process reads what was stored.
    Lexorn::Speller().restore();
    QCOMPARE(Lexorn::Speller(QString()).language(), chosen);
    QVERIFY(Settings().currentIgnoreList().contains(QStringLiteral("Orvel")));
    const ConfigWidget widget;
    QVERIFY(shownWords(child<QListWidget>(widget, "ignoreListWidget")).contains(QStringLiteral("Orvel")));
    // Looks under the chosen language's own key, since finding the word in the current list would
    // not show where it was stored.
    QVERIFY(stored(QStringLiteral("ignore_") + chosen).toStringList().contains(QStringLiteral("Orvel")));
}

LEXORN_WIDGETS_TEST_MAIN(tst_ConfigWidget)

#include "tst_configwidget.moc"
