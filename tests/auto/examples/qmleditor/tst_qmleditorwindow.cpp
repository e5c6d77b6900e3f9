/*
 * Loads the editor's QML document into an engine inside the test process and judges the window by
 * the properties of its objects, not by its pixels. The first slot writes an extra dictionary,
 * sets the initial text, loads the document and waits until the window is exposed. It leaves the
 * window in a member that the tests then search by object name, so it has to run before them. The
 * language box is measured both closed, by its font, and open, by the entries of its popup.
 */
#include "quicktestfixture.h"

#include <QtGui/QFontMetricsF>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

using QuickTest::settle;

namespace {

// The delegates of a popup's list that it has made, in their order.
QList<QQuickItem *> listEntries(QObject *popup)
{
    // Two levels down: the popup's content item is the list view, and the list view's own content
    // item is the parent of the delegates. Another kind of popup content ends in a null pointer
    // and so in an empty list.
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    auto *flickable = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    QList<QQuickItem *> entries;
    if (!flickable)
        return entries;
    const auto children = flickable->childItems();
    for (QQuickItem *child : children) {
        // property() gives an invalid QVariant for a name the item does not have, which keeps out
        // children that are not entries.
        if (child->isVisible() && child->property("text").isValid())
            entries.append(child);
    }
    return entries;
}

} // namespace

// The window of examples/qmleditor as its user sees it, loaded from its
// source with the module built in this tree. (What it prints on a
// right-click needs real X input: tst_qmleditor.)
class tst_QmlEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void statusLineNamesTheLanguage();
    void languageBoxShowsWholeNames();

private:
    QObject *item(const char *name) const
    {
        return window->findChild<QObject *>(QLatin1String(name));
    }

    QQmlApplicationEngine engine;
    // Created by the engine, which also destroys it; null until initTestCase() has loaded the
    // document.
    QQuickWindow *window = nullptr;
};

void tst_QmlEditorWindow::initTestCase()
{
    // A dictionary with one of the longest names there are.
    LexornTest::writeFile(
        qEnvironmentVariable("LEXORN_TESTBACKEND_WORDS") + QStringLiteral("/en_GB-ize-wo_accents.words"), "colour\n");
    // Set before load(), so that the name exists when the document's bindings are first evaluated.
    engine.rootContext()->setContextProperty(QStringLiteral("initialText"),
                                             QStringLiteral("Speling mistakes are here."));
    engine.load(QUrl::fromLocalFile(QStringLiteral(LEXORN_QMLEDITOR_QML)));
    // load() returns nothing; a document that failed to load shows only in the empty list, and
    // constFirst() needs an entry.
    QVERIFY(!engine.rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    settle();
}

void tst_QmlEditorWindow::statusLineNamesTheLanguage()
{
    QTRY_COMPARE(item("statusLine")->property("text").toString(),
                 QStringLiteral("Language: American English (United States)"));
}

void tst_QmlEditorWindow::languageBoxShowsWholeNames()
{
    QObject *box = item("languageBox");
    QVERIFY(box);
    const QString shown = box->property("displayText").toString();
    QCOMPARE(shown, QStringLiteral("American English (United States)"));
    auto *text = box->property("contentItem").value<QQuickItem *>();
    // The width left for the text itself: an item 200 pixels wide with paddings of 10 and 30 has
    // room for 160.
    const qreal room = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    QVERIFY2(QFontMetricsF(box->property("font").value<QFont>()).horizontalAdvance(shown) <= room,
             qPrintable(QStringLiteral("%1 in %2 pixels").arg(shown).arg(room)));

    // Every entry of the open list has the room its name needs.
    auto *popup = box->property("popup").value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(popup, "open"));
    QTRY_VERIFY(popup->property("opened").toBool());
    const QList<QQuickItem *> entries = listEntries(popup);
    // A list view makes delegates only for rows in or near its visible part, so equal counts show
    // that the loop below misses no language.
    QCOMPARE(entries.size(), box->property("count").toInt());
    for (const QQuickItem *entry : entries) {
        // The implicit width is what the delegate asks for to show its content in full.
        QVERIFY2(entry->width() >= entry->implicitWidth(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                .arg(entry->property("text").toString())
                                .arg(entry->width())
                                .arg(entry->implicitWidth())));
    }
    QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    QTRY_VERIFY(!popup->property("visible").toBool());
}

LEXORN_QUICK_TEST_MAIN(tst_QmlEditorWindow)

#include "tst_qmleditorwindow.moc"
