/*
 * Checks that a string list model stays read-only, first through the flags it reports and then
 * through a QListView in which each edit trigger is tried. QtTest calls a slot's _data() companion
 * first and then runs the slot once for each row. Every row builds its own model, so nothing
 * carries over.
 */
#include "lexorntest.h"

#include "readonlystringlistmodel_p.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

class tst_ReadOnlyStringListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flagsAreSelectableAndEnabled_data();
    void flagsAreSelectableAndEnabled();
    void viewCannotEditItems_data();
    void viewCannotEditItems();
};

void tst_ReadOnlyStringListModel::flagsAreSelectableAndEnabled_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("first row") << 0;
    QTest::newRow("last row") << 2;
    QTest::newRow("row past the end") << 3;
    QTest::newRow("no row") << -1;
}

void tst_ReadOnlyStringListModel::flagsAreSelectableAndEnabled()
{
    QFETCH(int, row);

    ReadOnlyStringListModel model;
    // Three strings give rows 0 to 2. Rows 3 and -1 therefore yield an invalid index, and the same
    // flags are expected for it.
    model.setStringList({QStringLiteral("the"), QStringLiteral("tea"), QStringLiteral("ten")});
    const Qt::ItemFlags flags = model.flags(model.index(row, 0));
    // 33 is ItemIsSelectable (1) plus ItemIsEnabled (32). An editable item would add 2.
    QCOMPARE(int(flags), 33);
    QCOMPARE(flags, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void tst_ReadOnlyStringListModel::viewCannotEditItems_data()
{
    QTest::addColumn<int>("trigger");

    QTest::newRow("double click") << int(QAbstractItemView::DoubleClicked);
    QTest::newRow("edit key") << int(QAbstractItemView::EditKeyPressed);
    QTest::newRow("any key") << int(QAbstractItemView::AnyKeyPressed);
}

void tst_ReadOnlyStringListModel::viewCannotEditItems()
{
    QFETCH(int, trigger);

    ReadOnlyStringListModel model;
    model.setStringList({QStringLiteral("the"), QStringLiteral("tea")});
    QListView view;
    view.setModel(&model);
    view.setEditTriggers(QAbstractItemView::EditTriggers(trigger));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex first = model.index(0, 0);
    // The key triggers act on the current item, so one has to be current before a key is sent.
    view.setCurrentIndex(first);
    switch (trigger) {
    case QAbstractItemView::DoubleClicked:
        // visualRect() is in viewport coordinates, so the double click goes to the viewport and
        // not to the view.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(first).center());
        break;
    case QAbstractItemView::EditKeyPressed:
        QTest::keyClick(&view, Qt::Key_F2);
        break;
    default:
        // Neither string starts with "x", so a keyboard search in the view leaves the current
        // index alone.
        QTest::keyClicks(&view, QStringLiteral("x"));
        break;
    }

    // An editor would be a line edit on the viewport.
    QVERIFY(view.viewport()->findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(model.stringList(), (QStringList {QStringLiteral("the"), QStringLiteral("tea")}));
    // The view still selects: the dialog copies the clicked suggestion.
    QCOMPARE(view.currentIndex(), first);
}

LEXORN_WIDGETS_TEST_MAIN(tst_ReadOnlyStringListModel)

#include "tst_readonlystringlistmodel.moc"
