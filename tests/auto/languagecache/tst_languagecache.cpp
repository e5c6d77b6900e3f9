/*
 * Tests how cached sentence languages are looked up by position and how they are dropped from a
 * position on. The entries sit in a map keyed by start and length, which the tables write as short
 * strings and entries() parses, for the input as well as for the expected rest. The map sorts by
 * start and then by length, and both operations depend on that order where sentences touch or
 * overlap.
 */
#include "languagecache_p.h"
#include "lexorntest.h"

using Lexorn::LanguageCache;

namespace {

using Entries = QMap<QPair<int, int>, QString>;

// "start,length=language" items, as compact table cells.
Entries entries(const QStringList &items)
{
    Entries map;
    for (const QString &item : items) {
        const int comma = item.indexOf(QLatin1Char(','));
        const int equals = item.indexOf(QLatin1Char('='));
        // In "10,5=de_DE" the comma is at 2 and the equals sign at 4, so the length is the one
        // character from 3 and the language begins at 5.
        map.insert({item.left(comma).toInt(), item.mid(comma + 1, equals - comma - 1).toInt()}, item.mid(equals + 1));
    }
    return map;
}

} // namespace

class tst_LanguageCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageAt_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("language");

        const QStringList touching {"0,10=en_US", "10,5=de_DE"};
        // An entry includes its end position: "0,10" still covers 10, where "10,5" starts, and the
        // earlier one wins.
        QTest::newRow("boundary goes to the earlier sentence") << touching << 10 << "en_US";
        QTest::newRow("inside the later sentence") << touching << 12 << "de_DE";
        // 10 + 5 = 15 is still inside; 16 in the next row is not.
        QTest::newRow("end of the last sentence") << touching << 15 << "de_DE";
        QTest::newRow("after the last sentence") << touching << 16 << "";
        QTest::newRow("start of the first sentence") << touching << 0 << "en_US";
        QTest::newRow("before the first sentence") << touching << -1 << "";
        QTest::newRow("gap between sentences") << QStringList {"0,5=en_US", "8,4=de_DE"} << 6 << "";
        // Both entries cover 5. The shorter sorts first, and its empty language is returned
        // instead of being passed over for fr_FR.
        QTest::newRow("empty language is an answer") << QStringList {"0,10=", "0,20=fr_FR"} << 5 << "";
        QTest::newRow("shorter key first at one start") << QStringList {"0,20=fr_FR", "0,10=en_US"} << 5 << "en_US";
        QTest::newRow("empty cache") << QStringList() << 0 << "";
    }

    void languageAt()
    {
        QFETCH(QStringList, items);
        QFETCH(int, position);
        QFETCH(QString, language);

        LanguageCache cache;
        cache.sentenceLanguages = entries(items);
        QCOMPARE(cache.languageAt(position), language);
    }

    void invalidateFrom_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("left");

        const QStringList apart {"0,10=en_US", "12,8=de_DE"};
        // The first entry ends at 10, before 15, and stays; the second reaches 12 + 8 = 20 and
        // goes.
        QTest::newRow("only the entry reaching the position") << apart << 15 << QStringList {"0,10=en_US"};
        QTest::newRow("an entry ending at the position goes") << apart << 10 << QStringList();
        QTest::newRow("negative position clears all") << apart << -3 << QStringList();
        QTest::newRow("after every entry nothing goes") << apart << 21 << apart;
        // Going back from the last entry, "10,5" ends at 15, before 20, and stops the walk. "0,50"
        // reaches past 20 but is not looked at, so it stays.
        QTest::newRow("walk stops at the first entry ending before")
            << QStringList {"0,50=en_US", "10,5=de_DE"} << 20 << QStringList {"0,50=en_US", "10,5=de_DE"};
        QTest::newRow("empty cache") << QStringList() << 0 << QStringList();
    }

    void invalidateFrom()
    {
        QFETCH(QStringList, items);
        QFETCH(int, position);
        QFETCH(QStringList, left);

        LanguageCache cache;
        cache.sentenceLanguages = entries(items);
        cache.invalidateFrom(position);
        QCOMPARE(cache.sentenceLanguages, entries(left));
    }

    void isBlockUserData()
    {
        // A text block hands its user data out as the base type and deletes it as such, so the
        // cache must be recoverable by a cast and deletable through the base pointer.
        QTextBlockUserData *data = new LanguageCache;
        QVERIFY(dynamic_cast<LanguageCache *>(data));
        delete data;
    }
};

LEXORN_TEST_MAIN(tst_LanguageCache)

#include "tst_languagecache.moc"
