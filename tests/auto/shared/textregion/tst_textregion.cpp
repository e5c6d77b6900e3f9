/*
 * Checks a set of text ranges, each including its start but not its end, as it is built, cut and
 * moved along with edits. The helper region() builds a set from "from-to" strings and items()
 * reads one back into the same form, so tables of strings serve as both input and expected result.
 * The reading relies on firstFrom() and intersects(), which makes every table here depend on those
 * two as well.
 */
#include "lexorntest.h"
#include "textregion_p.h"

namespace {

// A region from "from-to" items, and the items of a region, read back
// through firstFrom() and intersects() alone.
TextRegion region(const QStringList &items)
{
    TextRegion made;
    for (const QString &item : items) {
        // The dash separates the two ends, so the items cannot hold negative positions.
        const QStringList ends = item.split(QLatin1Char('-'));
        made.add(ends.at(0).toInt(), ends.at(1).toInt());
    }
    return made;
}

QStringList items(const TextRegion &region, int end = 200)
{
    QStringList found;
    int from = region.firstFrom(0);
    // firstFrom() wraps round to the first range once nothing follows, so the loop ends when a
    // range does not start after the last one found. For 10-20 and 40-50 the starts are 10, 40 and
    // then 10 again, which is not past 50. The limit keeps a range without an end from running on.
    while (from >= 0 && from < end && (found.isEmpty() || from > found.last().section(QLatin1Char('-'), 1).toInt())) {
        int to = from;
        // Tests one character at a time, so the end found is the first position that is no longer
        // covered.
        while (to < end && region.intersects(to, to + 1))
            ++to;
        found << QStringLiteral("%1-%2").arg(from).arg(to);
        from = region.firstFrom(to);
    }
    return found;
}

} // namespace

class tst_TextRegion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addAndRemove_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("apart") << QStringList {"10-20", "40-50"} << QStringList() << QStringList {"10-20", "40-50"};
        QTest::newRow("touching ranges merge") << QStringList {"10-20", "20-30"} << QStringList() << QStringList {"10-30"};
        QTest::newRow("one spanning others") << QStringList {"10-20", "40-50", "5-60"} << QStringList()
                                             << QStringList {"5-60"};
        // The last range overlaps both earlier ones and fills the space between them, leaving a
        // single range.
        QTest::newRow("added in any order") << QStringList {"40-50", "10-20", "15-45"} << QStringList()
                                            << QStringList {"10-50"};
        QTest::newRow("empty range adds nothing") << QStringList {"10-10"} << QStringList() << QStringList();
        QTest::newRow("a hole") << QStringList {"10-50"} << QStringList {"20-30"} << QStringList {"10-20", "30-50"};
        // One removal cuts the tail of the first range and the head of the second.
        QTest::newRow("both ends") << QStringList {"10-20", "30-40"} << QStringList {"15-35"}
                                   << QStringList {"10-15", "35-40"};
        QTest::newRow("all of it") << QStringList {"10-20"} << QStringList {"0-100"} << QStringList();
    }

    void addAndRemove()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, left);

        TextRegion made = region(added);
        for (const QString &item : qAsConst(removed)) {
            const QStringList ends = item.split(QLatin1Char('-'));
            made.remove(ends.at(0).toInt(), ends.at(1).toInt());
        }
        QCOMPARE(items(made), left);
        // Checked apart from the items, since isEmpty() is not used in reading them back.
        QCOMPARE(made.isEmpty(), left.isEmpty());
    }

    void followEdit_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("after");

        const QStringList two {"10-20", "40-50"};
        QTest::newRow("typing after both") << two << 60 << 0 << 3 << two;
        QTest::newRow("typing between moves the later one") << two << 30 << 0 << 3 << QStringList {"10-20", "43-53"};
        // Text typed inside a range belongs to it: its end moves from 20 to 23, and the later
        // range moves by the same 3.
        QTest::newRow("typing inside one stretches it") << two << 15 << 0 << 3 << QStringList {"10-23", "43-53"};
        QTest::newRow("deleting before both") << two << 0 << 5 << 0 << QStringList {"5-15", "35-45"};
        QTest::newRow("deleting one whole") << two << 5 << 20 << 0 << QStringList {"20-30"};
        // Removes 35 to 45, which takes the first half of 40-50. What is left, 45 to 50, moves
        // back by 10.
        QTest::newRow("deleting into one keeps its rest") << two << 35 << 10 << 0 << QStringList {"10-20", "35-40"};
        // The second range moves back to 20, where the first one ends, and the two become one.
        QTest::newRow("deleting the gap joins them") << two << 20 << 20 << 0 << QStringList {"10-30"};
        // Removing 15 to 45 leaves 10-15 and five characters of the second range. The two new
        // characters between them count as covered, so the range ends at 15 + 2 + 5 = 22.
        QTest::newRow("replacing across both") << two << 15 << 30 << 2 << QStringList {"10-22"};
    }

    void followEdit()
    {
        QFETCH(QStringList, before);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(QStringList, after);

        TextRegion made = region(before);
        made.followEdit(position, removed, added);
        QCOMPARE(items(made), after);
    }

    void firstFrom_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("first");

        QTest::newRow("before the first range") << 0 << 10;
        // A position already in a range is its own answer, not the start of that range.
        QTest::newRow("inside a range") << 15 << 15;
        QTest::newRow("between ranges") << 25 << 40;
        QTest::newRow("after the last wraps to the first") << 60 << 10;
    }

    void firstFrom()
    {
        QFETCH(int, from);
        QFETCH(int, first);
        QCOMPARE(region({"10-20", "40-50"}).firstFrom(from), first);
        // With no range there is nothing to wrap round to, so -1 is the answer for each position
        // in the table.
        QCOMPARE(TextRegion().firstFrom(from), -1);
    }
};

LEXORN_TEST_MAIN(tst_TextRegion)

#include "tst_textregion.moc"
