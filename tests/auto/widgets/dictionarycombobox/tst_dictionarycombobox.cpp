/*
 * Checks how DictionaryComboBox lists, selects and announces dictionaries. A test stores the
 * preferred languages first and then builds the combo box, because a later change shows only after
 * reloadCombo(). Expected lists are written as language codes and turned into "name=code" entries
 * by namedItems(), which looks the names up when the test runs. SelectionLog records the two
 * change signals in order, so one comparison covers both their arguments and their sequence. The
 * preferred languages are shared state and are emptied before each test row.
 */
#include "lexorntest.h"

#include <LexornCore/settings.h>
#include <LexornCore/speller.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtCore/QLoggingCategory>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

using Lexorn::DictionaryComboBox;

namespace {

// Marks the separator row in expected lists. It has to equal what LexornTest::comboItems() gives
// for that row, as namedItems() passes it on unchanged.
const QString separator = QStringLiteral("---");

// The display name the Loader gives a code, served or not.
QString nameOf(const QString &code)
{
    const Lexorn::Speller speller(QString {});
    const QMap<QString, QString> names = speller.availableDictionaries();
    // Both maps run from name to code, so key() searches by value and gives an empty string when
    // the code is absent. The second lookup then covers a language such as sv_SE that is preferred
    // but not served; it works only while that language is still stored as preferred.
    const QString served = names.key(code);
    return served.isEmpty() ? speller.preferredDictionaries().key(code) : served;
}

// With the names listed further down, {"de_DE", separator} becomes {"Deutsch (Deutschland)=de_DE",
// "---"}.
QStringList namedItems(const QStringList &codes)
{
    QStringList named;
    for (const QString &code : codes)
        named.append(code == separator ? separator : nameOf(code) + QLatin1Char('=') + code);
    return named;
}

// Both signals of the combo box, in the order they come.
class SelectionLog : public QStringList
{
public:
    // The lambdas hold this log's address and append to it directly, so it must stay alive while
    // the combo box can still emit.
    explicit SelectionLog(DictionaryComboBox *combo)
    {
        QObject::connect(combo, &DictionaryComboBox::dictionaryChanged, combo,
                         [this](const QString &code) { append(QStringLiteral("code:") + code); });
        QObject::connect(combo, &DictionaryComboBox::dictionaryNameChanged, combo,
                         [this](const QString &name) { append(QStringLiteral("name:") + name); });
    }
};

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList uiMessages;

void keepUiMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Anything of another type or category is dropped while this handler is installed.
    if (type == QtDebugMsg && qstrcmp(context.category, "tavik.lexorn.ui") == 0)
        uiMessages.append(message);
}

} // namespace

class tst_DictionaryComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listsPreferredFirst_data();
    void listsPreferredFirst();
    void reloadFollowsSettings();
    void selectsProgrammatically_data();
    void selectsProgrammatically();
    void logsWhatItCannotFind_data();
    void logsWhatItCannotFind();
    void userPickEmitsOnce();

private:
    void setPreferred(const QStringList &codes);
};

void tst_DictionaryComboBox::setPreferred(const QStringList &codes)
{
    // Nothing keeps this object, so the tests rely on the stored list reaching combo boxes and
    // spellers made afterwards.
    Lexorn::Settings settings;
    settings.setPreferredLanguages(codes);
}

void tst_DictionaryComboBox::init()
{
    // Runs before each data row. A list left by an earlier row would add a separator and spoil the
    // counts, such as the 3 that reloadFollowsSettings() starts from.
    setPreferred({});
}

void tst_DictionaryComboBox::listsPreferredFirst_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("expected");

    // Display names: "American English (United States)", "Deutsch
    // (Deutschland)", "français (France)", "svenska (Sverige)".
    QTest::newRow("no preferred: name order, no separator") << QStringList() << QStringList {"en_US", "de_DE", "fr_FR"};
    // Preferred languages are sorted by display name and not by the order given: "Deutsch" comes
    // before "français".
    QTest::newRow("two preferred, given out of order")
        << QStringList {"fr_FR", "de_DE"} << QStringList {"de_DE", "fr_FR", separator, "en_US"};
    QTest::newRow("preferred nobody serves is listed")
        << QStringList {"sv_SE"} << QStringList {"sv_SE", separator, "en_US", "de_DE", "fr_FR"};
    // The separator stays although nothing follows it.
    QTest::newRow("all preferred: each listed once")
        << QStringList {"en_US", "fr_FR", "de_DE"} << QStringList {"en_US", "de_DE", "fr_FR", separator};
}

void tst_DictionaryComboBox::listsPreferredFirst()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, expected);

    // Has to come before both the constructor, which reads the list, and namedItems(), which needs
    // it to name sv_SE.
    setPreferred(preferred);
    const DictionaryComboBox combo(nullptr);
    QCOMPARE(LexornTest::comboItems(combo), namedItems(expected));
}

void tst_DictionaryComboBox::reloadFollowsSettings()
{
    DictionaryComboBox combo(nullptr);
    QCOMPARE(combo.count(), 3);

    setPreferred({QStringLiteral("fr_FR")});
    // Still the old three items. After the reload there are four: French, the separator and the
    // two others.
    QCOMPARE(combo.count(), 3);
    combo.reloadCombo();
    QCOMPARE(LexornTest::comboItems(combo), namedItems({"fr_FR", separator, "en_US", "de_DE"}));
}

void tst_DictionaryComboBox::selectsProgrammatically_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QString>("expectedCode");
    QTest::addColumn<QStringList>("expectedSignals");

    // The combo box starts on its first item, English.
    const QString byCode = QStringLiteral("assignByDictionnary");
    const QString byName = QStringLiteral("assignDictionnaryName");
    // The two setters have no result that the test compares, so expectedResult has no effect in
    // their rows.
    const QString setByCode = QStringLiteral("setCurrentByDictionary");
    const QString setByName = QStringLiteral("setCurrentByDictionaryName");
    const QString en = QStringLiteral("en_US");
    const QString fr = QStringLiteral("fr_FR");
    const QString english = nameOf(en);
    const QString french = nameOf(fr);
    const QStringList toFrench {QStringLiteral("code:fr_FR"), QStringLiteral("name:") + french};

    QTest::newRow("code of another item") << byCode << fr << true << fr << toFrench;
    // Choosing the current item by its code succeeds silently, whereas choosing it by name, a few
    // rows down, reports false.
    QTest::newRow("code of the current item") << byCode << en << true << en << QStringList();
    QTest::newRow("unknown code") << byCode << QStringLiteral("xx_XX") << false << en << QStringList();
    QTest::newRow("code in other case") << byCode << QStringLiteral("FR_fr") << false << en << QStringList();
    QTest::newRow("empty code") << byCode << QString() << false << en << QStringList();
    QTest::newRow("name of another item") << byName << french << true << fr << toFrench;
    QTest::newRow("name of the current item") << byName << english << false << en << QStringList();
    QTest::newRow("unknown name") << byName << QStringLiteral("Klingon") << false << en << QStringList();
    QTest::newRow("name in other case") << byName << french.toUpper() << false << en << QStringList();
    QTest::newRow("empty name") << byName << QString() << false << en << QStringList();
    QTest::newRow("setter by code") << setByCode << fr << true << fr << toFrench;
    QTest::newRow("setter by current code") << setByCode << en << true << en << QStringList();
    QTest::newRow("setter by name") << setByName << french << true << fr << toFrench;
    QTest::newRow("setter by empty name") << setByName << QString() << false << en << QStringList();
}

void tst_DictionaryComboBox::selectsProgrammatically()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(bool, expectedResult);
    QFETCH(QString, expectedCode);
    QFETCH(QStringList, expectedSignals);

    DictionaryComboBox combo(nullptr);
    QCOMPARE(combo.currentDictionary(), QStringLiteral("en_US"));
    // Connected after construction, so the initial selection is not recorded.
    SelectionLog log(&combo);
    // QComboBox emits activated() for choices made by the user, so a selection made from code must
    // leave this at 0.
    QSignalSpy activated(&combo, qOverload<int>(&QComboBox::activated));

    if (operation == QLatin1String("assignByDictionnary"))
        QCOMPARE(combo.assignByDictionnary(argument), expectedResult);
    else if (operation == QLatin1String("assignDictionnaryName"))
        QCOMPARE(combo.assignDictionnaryName(argument), expectedResult);
    else if (operation == QLatin1String("setCurrentByDictionary"))
        combo.setCurrentByDictionary(argument);
    else
        combo.setCurrentByDictionaryName(argument);

    QCOMPARE(combo.currentDictionary(), expectedCode);
    QCOMPARE(combo.currentDictionaryName(), nameOf(expectedCode));
    QCOMPARE(QStringList(log), expectedSignals);
    QCOMPARE(activated.count(), 0);
}

void tst_DictionaryComboBox::logsWhatItCannotFind_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected");

    // The quotes are part of the message, because QDebug prints a QString quoted.
    QTest::newRow("unknown code") << false << "xx_XX" << QStringList {"dictionary not found \"xx_XX\""};
    QTest::newRow("unknown name") << true << "Klingon" << QStringList {"name not found \"Klingon\""};
    QTest::newRow("known code") << false << "fr_FR" << QStringList();
}

void tst_DictionaryComboBox::logsWhatItCannotFind()
{
    QFETCH(bool, byName);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);

    DictionaryComboBox combo(nullptr);
    // The category shows debug messages only when asked to.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.ui.debug=true"));
    uiMessages.clear();
    // Installed after the constructor has run, so that only the lookup is recorded. No check
    // stands between here and the restoring call: a failing one returns at once and would leave
    // the handler in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepUiMessages);
    if (byName)
        combo.assignDictionnaryName(argument);
    else
        combo.assignByDictionnary(argument);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(uiMessages, expected);
}

void tst_DictionaryComboBox::userPickEmitsOnce()
{
    setPreferred({QStringLiteral("fr_FR")});
    DictionaryComboBox combo(nullptr);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    SelectionLog log(&combo);
    QSignalSpy textActivated(&combo, &QComboBox::textActivated);

    combo.showPopup();
    QAbstractItemView *view = combo.view();
    // The click position comes from the popup's layout, so the popup has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // Item 2 is English: French first, then the separator.
    const QModelIndex englishIndex = view->model()->index(2, 0);
    // Item views take mouse events through their viewport, and visualRect() is in viewport
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(englishIndex).center());

    const QString english = nameOf(QStringLiteral("en_US"));
    QCOMPARE(QStringList(log), (QStringList {QStringLiteral("code:en_US"), QStringLiteral("name:") + english}));
    QCOMPARE(textActivated.count(), 1);
    QCOMPARE(textActivated.first().first().toString(), english);
    QCOMPARE(combo.currentDictionary(), QStringLiteral("en_US"));
}

LEXORN_WIDGETS_TEST_MAIN(tst_DictionaryComboBox)

#include "tst_dictionarycombobox.moc"
