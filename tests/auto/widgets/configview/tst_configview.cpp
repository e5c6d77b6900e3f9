/*
 * Tests the configuration form on its own, with no dialog around it and no settings saved. Each
 * test builds a new ConfigView, changes it through its setters, its Qt properties or simulated
 * input, and compares what the getters return with what the child widgets show. A QSignalSpy on
 * configChanged counts the changes reported, and where it is created decides whether the setup is
 * counted. The icon tests go further and look at pixels, first in the icon itself and then in what
 * an X server has on screen.
 */
#include "lexorntest.h"

#include <LexornCore/speller.h>
#include <LexornWidgets/configview.h>
#include <LexornWidgets/dictionarycombobox.h>

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>

using Lexorn::ConfigView;

namespace {

// The words as the list widget shows them, top to bottom, so that they can be compared with
// ignoreList() and a difference between the two is caught.
QStringList shownWords(const QListWidget *list)
{
    QStringList words;
    for (int i = 0; i < list->count(); ++i)
        words.append(list->item(i)->text());
    return words;
}

// Writes a one-icon theme named "lexorntest" into @p root.
void writeIconTheme(const QString &root, const QString &iconName)
{
    // May be called again for the same root: mkpath() accepts a directory that exists, the index
    // is written anew with the same text, and only another image is added.
    QDir(root).mkpath(QStringLiteral("lexorntest/16x16/actions"));
    QFile index(root + QStringLiteral("/lexorntest/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The Directories entry, the section name and the folder of the image must agree, or the icon
    // is not found. Size 16 matches the 16 by 16 pixmap the test asks for.
    index.write("[Icon Theme]\nName=lexorntest\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
    // Closing flushes the index to disk before an icon lookup reads it.
    index.close();
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(root + QStringLiteral("/lexorntest/16x16/actions/") + iconName + QStringLiteral(".png")));
}

// The dark pixels of @p image: the text of a button and the built-in icons,
// on the light ground of the default style.
int inkPixels(const QImage &image)
{
    // Lightness runs from 0 to 255, so pixels below 120 count as dark. It ignores alpha: a clear
    // black pixel would count as well, which does not matter for opaque screen grabs.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 120)
                ++ink;
        }
    }
    return ink;
}

} // namespace

class tst_ConfigView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheForm();
    void listsLanguagesWithoutCheckBoxes();
    void preferredLanguagesInListOrder_data();
    void preferredLanguagesInListOrder();
    void userChecksALanguage();
    void ignoreListSortedThenAppended_data();
    void ignoreListSortedThenAppended();
    void removesSelectedWords();
    void buttonsFollowInput();
    void visibilityOfOptionalParts();
    void languageSelection();
    void propertiesReachTheForm();
    void ignoreButtonsHaveIcons_data();
    void ignoreButtonsHaveIcons();
    void ignoreButtonsShowIconsOnScreen();

private:
    // Searches the whole tree below the view, not only direct children. The result is null if the
    // name is missing or the widget is not a T, so asking for QWidget checks the name alone.
    template<typename T>
    static T *child(const ConfigView &view, const char *name)
    {
        return view.findChild<T *>(QLatin1String(name));
    }
};

void tst_ConfigView::buildsTheForm()
{
    const ConfigView view;
    QCOMPARE(view.layout()->objectName(), QStringLiteral("LexornConfigUILayout"));
    QCOMPARE(view.layout()->contentsMargins(), QMargins());
    auto *form = child<QWidget>(view, "LexornConfigUI");
    QVERIFY(form);
    auto *grid = qobject_cast<QGridLayout *>(form->layout());
    QVERIFY(grid);

    // The grid cell of a widget as a QRect: x is the column, y the row, width and height the
    // spans. QRect(0, 2, 2, 1) thus means row 2, across columns 0 and 1. Meant for widgets placed
    // directly in this grid.
    const auto cellOf = [grid](QWidget *widget) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return QRect(column, row, columnSpan, rowSpan);
    };
    auto *noBackend = child<QLabel>(view, "nobackendfound");
    QCOMPARE(cellOf(noBackend), QRect(0, 0, 2, 1));
    QCOMPARE(noBackend->text(), QStringLiteral("No backend found for spell checking"));
    QVERIFY(noBackend->font().bold() && noBackend->font().italic());
    QCOMPARE(cellOf(child<QLabel>(view, "textLabel1")), QRect(0, 1, 1, 1));
    QCOMPARE(child<QLabel>(view, "textLabel1")->text(), QStringLiteral("Default language:"));
    QCOMPARE(cellOf(child<Lexorn::DictionaryComboBox>(view, "m_langCombo")), QRect(1, 1, 1, 1));
    auto *splitter = child<QSplitter>(view, "splitter");
    QCOMPARE(cellOf(splitter), QRect(0, 2, 2, 1));
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    // The splitter's index order is top to bottom here, as it is vertical: languages above,
    // ignored words below.
    QCOMPARE(splitter->widget(0), child<QWidget>(view, "languageList"));
    QCOMPARE(splitter->widget(1), child<QWidget>(view, "layoutWidget"));
    QCOMPARE(child<QWidget>(view, "languageList")->toolTip(), QStringLiteral("Choose your preferred languages"));

    // Each box is named after the Settings property it stands for.
    const QStringList boxes {"optn_autodetectLanguage=Enable autodetection of &language",
                             "optn_backgroundCheckerEnabled=Enable &background spellchecking",
                             "optn_checkerEnabledByDefault=&Automatic spell checking enabled by default",
                             "optn_skipUppercase=Skip all &uppercase words",
                             "optn_skipRunTogether=S&kip run-together words"};
    auto *options = child<QWidget>(view, "groupBox1")->findChild<QGridLayout *>(QStringLiteral("gridLayout1"));
    QVERIFY(options);
    // The boxes take rows 2 to 6, so row - 2 gives the index into the list: row 2 is compared with
    // entry 0, row 6 with entry 4.
    for (int row = 2; row <= 6; ++row) {
        auto *box = qobject_cast<QCheckBox *>(options->itemAtPosition(row, 0)->widget());
        QVERIFY(box);
        // Name and text are joined so that one comparison covers both and a failure prints both.
        // The & that marks the shortcut letter is part of text() and has to match too.
        QCOMPARE(box->objectName() + QLatin1Char('=') + box->text(), boxes.at(row - 2));
    }
    QCOMPARE(child<QPushButton>(view, "addButton")->text(), QStringLiteral("&Add"));
    QCOMPARE(child<QPushButton>(view, "removeButton")->text(), QStringLiteral("&Remove"));
}

void tst_ConfigView::listsLanguagesWithoutCheckBoxes()
{
    const ConfigView view;
    auto *combo = child<Lexorn::DictionaryComboBox>(view, "m_langCombo");
    auto *languages = child<QListWidget>(view, "languageList");
    // Rests on the test setup offering three dictionaries; other tests here rely on the same three
    // and their order.
    QCOMPARE(languages->count(), 3);
    for (int i = 0; i < languages->count(); ++i) {
        const QListWidgetItem *item = languages->item(i);
        QCOMPARE(item->text(), combo->itemText(i));
        // The display name is the item's text, while the language code sits in Qt::UserRole, which
        // is also the role that itemData() reads by default.
        QCOMPARE(item->data(Qt::UserRole).toString(), combo->itemData(i).toString());
        // An item view draws a check box only where CheckStateRole holds a valid value, so an
        // invalid one means no box at all, not an unticked one.
        QVERIFY(!item->data(Qt::CheckStateRole).isValid());
    }
    QVERIFY(view.preferredLanguages().isEmpty());
}

void tst_ConfigView::preferredLanguagesInListOrder_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");

    // The list shows en_US, de_DE, fr_FR (by display name).
    QTest::newRow("reverse order") << QStringList {"fr_FR", "en_US"} << QStringList {"en_US", "fr_FR"};
    QTest::newRow("unknown codes left out") << QStringList {"xx_XX", "de_DE"} << QStringList {"de_DE"};
    // Neither code differs from a real one except in case, and the expected list is still empty.
    QTest::newRow("codes compared exactly") << QStringList {"EN_us", "de_de"} << QStringList();
    QTest::newRow("none") << QStringList() << QStringList();
}

void tst_ConfigView::preferredLanguagesInListOrder()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);

    ConfigView view;
    QSignalSpy changed(&view, &ConfigView::configChanged);
    view.setPreferredLanguages(given);
    QCOMPARE(view.preferredLanguages(), expected);
    QCOMPARE(view.property("preferredLanguages").toStringList(), expected);
    // At least one signal is required, not an exact number. This holds for the "none" row as well,
    // where the empty list must still be reported and must still give the items their check boxes.
    QVERIFY(changed.count() >= 1);
    // Every item now has a check box.
    auto *languages = child<QListWidget>(view, "languageList");
    for (int i = 0; i < languages->count(); ++i)
        QVERIFY(languages->item(i)->data(Qt::CheckStateRole).isValid());
}

void tst_ConfigView::userChecksALanguage()
{
    ConfigView view;
    // Needed first, since items have no check box to toggle until preferred languages are set.
    view.setPreferredLanguages({QStringLiteral("fr_FR")});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Created after the setup, so it counts only what follows. Moving the current row must not
    // emit; only the key press may.
    QSignalSpy changed(&view, &ConfigView::configChanged);

    auto *languages = child<QListWidget>(view, "languageList");
    languages->setFocus();
    // Row 1 is de_DE. Space ticks it, and it comes out ahead of fr_FR because the result follows
    // the list and not the order of ticking.
    languages->setCurrentRow(1);
    QTest::keyClick(languages, Qt::Key_Space);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(view.preferredLanguages(), (QStringList {"de_DE", "fr_FR"}));
}

void tst_ConfigView::ignoreListSortedThenAppended_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // Signals expected from the typed word alone; the test adds the one from setIgnoreList().
    // "Zebra" gives 1 + 1 = 2 in total, the listed "zebra" stays at 1.
    QTest::addColumn<int>("changes");

    QTest::newRow("new word goes last") << "aardvark" << QStringList {"apple", "zebra", "aardvark"} << 1;
    QTest::newRow("other case is another word") << "Zebra" << QStringList {"apple", "zebra", "Zebra"} << 1;
    QTest::newRow("listed word changes nothing") << "zebra" << QStringList {"apple", "zebra"} << 0;
}

void tst_ConfigView::ignoreListSortedThenAppended()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QFETCH(int, changes);

    ConfigView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy changed(&view, &ConfigView::configChanged);
    // Given out of order on purpose: zebra, apple must show as apple, zebra. A word added later
    // goes to the end, without a new sort.
    view.setIgnoreList({QStringLiteral("zebra"), QStringLiteral("apple")});
    QCOMPARE(changed.count(), 1);
    auto *shown = child<QListWidget>(view, "ignoreListWidget");
    QCOMPARE(shownWords(shown), (QStringList {"apple", "zebra"}));

    auto *field = child<QLineEdit>(view, "newIgnoreEdit");
    QTest::keyClicks(field, typed);
    QTest::mouseClick(child<QPushButton>(view, "addButton"), Qt::LeftButton);

    // The field is emptied even when the word was already listed and nothing was added.
    QVERIFY(field->text().isEmpty());
    QCOMPARE(view.ignoreList(), expected);
    QCOMPARE(shownWords(shown), expected);
    QCOMPARE(changed.count(), 1 + changes);
}

void tst_ConfigView::removesSelectedWords()
{
    ConfigView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setIgnoreList({QStringLiteral("beta"), QStringLiteral("alpha"), QStringLiteral("gamma")});
    QSignalSpy changed(&view, &ConfigView::configChanged);

    auto *shown = child<QListWidget>(view, "ignoreListWidget");
    // setIgnoreList() sorted the words to alpha, beta, gamma, so item 1 is beta, though it was
    // given first. The view has to be on screen for the item to have a place to click.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(shown->item(1)).center());
    QTest::mouseClick(child<QPushButton>(view, "removeButton"), Qt::LeftButton);

    QCOMPARE(view.ignoreList(), (QStringList {"alpha", "gamma"}));
    QCOMPARE(shownWords(shown), (QStringList {"alpha", "gamma"}));
    QCOMPARE(changed.count(), 1);
}

void tst_ConfigView::buttonsFollowInput()
{
    // Never shown: whether a button is enabled does not depend on its being on screen.
    ConfigView view;
    view.setIgnoreList({QStringLiteral("alpha")});
    auto *add = child<QPushButton>(view, "addButton");
    auto *remove = child<QPushButton>(view, "removeButton");
    QVERIFY(!add->isEnabled());
    QVERIFY(!remove->isEnabled());

    auto *field = child<QLineEdit>(view, "newIgnoreEdit");
    QTest::keyClicks(field, QStringLiteral("b"));
    QVERIFY(add->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!add->isEnabled());

    auto *shown = child<QListWidget>(view, "ignoreListWidget");
    // Selecting from code must enable the button just as a click does, so the button has to follow
    // the selection and not the mouse.
    shown->item(0)->setSelected(true);
    QVERIFY(remove->isEnabled());
    shown->clearSelection();
    QVERIFY(!remove->isEnabled());
}

void tst_ConfigView::visibilityOfOptionalParts()
{
    ConfigView view;
    QVERIFY(!view.backgroundCheckingButtonShown());
    // Not visible yet only because the window is not shown. isHidden() is false, so nothing has
    // hidden the label and it will appear with the view.
    QVERIFY(!view.noBackendFoundVisible());
    QVERIFY(!child<QWidget>(view, "nobackendfound")->isHidden());

    view.setBackgroundCheckingButtonShown(true);
    // True before the view is shown, unlike noBackendFoundVisible(), which needs the label to be
    // really on screen.
    QVERIFY(view.backgroundCheckingButtonShown());
    QVERIFY(!view.noBackendFoundVisible());

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.noBackendFoundVisible());
    QVERIFY(child<QWidget>(view, "optn_backgroundCheckerEnabled")->isVisible());
    // The property that hides the label has another name than the getter that reports it.
    view.setProperty("showNoBackendFound", false);
    QVERIFY(!view.noBackendFoundVisible());
    view.setProperty("backgroundCheckingButtonShown", false);
    QVERIFY(!view.property("backgroundCheckingButtonShown").toBool());
}

void tst_ConfigView::languageSelection()
{
    ConfigView view;
    QSignalSpy changed(&view, &ConfigView::configChanged);
    QCOMPARE(view.language(), QStringLiteral("en_US"));

    view.setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(view.language(), QStringLiteral("fr_FR"));
    QCOMPARE(changed.count(), 1);
    // Neither the language already chosen nor an unknown code may change the choice or emit, so
    // the count stays at 1.
    view.setLanguage(QStringLiteral("fr_FR"));
    view.setLanguage(QStringLiteral("xx_XX"));
    QCOMPARE(view.language(), QStringLiteral("fr_FR"));
    QCOMPARE(changed.count(), 1);
}

void tst_ConfigView::propertiesReachTheForm()
{
    ConfigView view;
    // setProperty() returns false for a name the class does not declare and merely adds a dynamic
    // property, so checking its result proves that the property is a real one.
    QVERIFY(view.setProperty("language", QStringLiteral("de_DE")));
    QCOMPARE(view.property("language").toString(), QStringLiteral("de_DE"));
    QVERIFY(view.setProperty("ignoreList", QStringList {"b", "a"}));
    // Coming back sorted shows that the property goes through the same path as setIgnoreList().
    QCOMPARE(view.property("ignoreList").toStringList(), (QStringList {"a", "b"}));
    QVERIFY(view.setProperty("preferredLanguages", QStringList {"de_DE"}));
    QCOMPARE(view.preferredLanguages(), QStringList {"de_DE"});
    // The view never touches the boxes it shows; a host binds them.
    QVERIFY(!child<QCheckBox>(view, "optn_skipUppercase")->isChecked());
}

void tst_ConfigView::ignoreButtonsHaveIcons_data()
{
    QTest::addColumn<bool>("themeHasIcons");

    QTest::newRow("from the icon theme") << true;
    QTest::newRow("built-in fallback") << false;
}

void tst_ConfigView::ignoreButtonsHaveIcons()
{
    QFETCH(bool, themeHasIcons);

    // Stays empty in the fallback row, so the theme named below has no files there. The directory
    // is removed when the test function ends, after the view is gone.
    QTemporaryDir themes;
    if (themeHasIcons) {
        writeIconTheme(themes.path(), QStringLiteral("list-add"));
        writeIconTheme(themes.path(), QStringLiteral("list-remove"));
    }
    // Search paths and theme name belong to the whole process, so both are kept here and put back
    // at the end for the tests that follow.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    // Replaces the search paths instead of adding to them, which keeps the icons of an installed
    // theme out of the result.
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("lexorntest"));

    {
        const ConfigView view;
        for (const char *name : {"addButton", "removeButton"}) {
            const QIcon icon = child<QPushButton>(view, name)->icon();
            QVERIFY2(!icon.isNull(), name);
            const QImage image = icon.pixmap(16, 16).toImage();
            QVERIFY(!image.isNull());
            // The theme's icons are red; the fallback is a dark sign on a clear ground.
            const QColor centre = image.pixelColor(8, 8);
            // Both signs cross the middle, so one pixel serves for plus and minus. It must be red
            // exactly when the theme supplied the icon.
            QCOMPARE(centre == QColor(Qt::red), themeHasIcons);
            if (!themeHasIcons) {
                // The middle must be nearly opaque and dark, and the corner fully clear; a filled
                // square would pass the first check but not the second.
                QVERIFY(centre.alpha() > 200 && centre.lightness() < 100);
                QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            }
        }
    }

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

void tst_ConfigView::ignoreButtonsShowIconsOnScreen()
{
    // The test reads back the window's pixels from the server, so it runs only on the xcb
    // platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server");
    ConfigView view;
    view.setIgnoreList({QStringLiteral("word")});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Both buttons enabled, as when the user is about to use them.
    QTest::keyClicks(child<QLineEdit>(view, "newIgnoreEdit"), QStringLiteral("new"));
    // Selecting a word enables Remove, as the typed text enabled Add. A disabled button paints its
    // icon paler, which could drop it below the ink threshold.
    child<QListWidget>(view, "ignoreListWidget")->item(0)->setSelected(true);

    // What the X server shows of a button, painted just now.
    const auto grab = [&view](QWidget *button) {
        // repaint() paints at once, where update() would wait for the event loop, so an icon
        // removed just before is already gone from the grab.
        view.repaint();
        // grabWindow() takes its offset relative to the window given, hence the mapping to the
        // view and not to the screen.
        const QPoint at = button->mapTo(&view, QPoint(0, 0));
        return view.screen()->grabWindow(view.winId(), at.x(), at.y(), button->width(), button->height()).toImage();
    };

    // Optional path for an image of the whole view, to be looked at by eye. Unset or empty,
    // nothing is saved, and the checks below run either way.
    const QString keep = QString::fromLocal8Bit(qgetenv("LEXORN_TEST_SCREENSHOT"));
    if (!keep.isEmpty()) {
        view.repaint();
        view.screen()->grabWindow(view.winId()).save(keep);
    }

    for (const char *name : {"addButton", "removeButton"}) {
        auto *button = child<QPushButton>(view, name);
        QVERIFY(button->isEnabled());
        // The same button is measured with its icon and then without it, so the ink of the text
        // cancels out and the difference is that of the icon. With 100 dark pixels of text, at
        // least 111 are needed to pass.
        const int withIcon = inkPixels(grab(button));
        button->setIcon(QIcon());
        const int textOnly = inkPixels(grab(button));
        // A 16-pixel plus or minus sign is a dozen pixels or more.
        QVERIFY2(withIcon > textOnly + 10,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(name).arg(withIcon).arg(textOnly)));
    }
}

// The class lives in this .cpp file, so the moc output has to be included below for its slots to
// be known to QtTest.
LEXORN_WIDGETS_TEST_MAIN(tst_ConfigView)

#include "tst_configview.moc"
