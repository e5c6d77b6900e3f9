/*
 * Checks the cache that remembers the language of each sentence in a text block, keyed by the
 * sentence's start and length. Tables of compact strings are turned into such maps by entries(),
 * one cache method is run on them, and the map left behind is compared with another table. For
 * edits, the list of sentences kept beside the map is checked as well, since both have to move
 * together.
 */
#include "languagecache_p.h"
#include "lexorntest.h"

using Lexorn::LanguageCache;

namespace {

using Entries = QMap<QPair<int, int>, QString>;

// "start,length=language" items, as compact table cells.
Entries entries(const QStringList &items)
{
    // QMap sorts the pairs by start and then by length, whatever the order of the items, and a
    // repeated key keeps the last language given.
    Entries map;
    for (const QString &item : items) {
        const int comma = item.indexOf(QLatin1Char(','));
        const int equals = item.indexOf(QLatin1Char('='));
        // For "10,5=de_DE" the comma is at 2 and the equals sign at 4, so the start is "10", the
        // length is the 4 - 2 - 1 = 1 character "5", and the language is the rest. "0,10=" gives
        // an empty language.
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

        // The end of a sentence counts as part of it: the first covers 0 to 10 and the second 10
        // to 15. Position 10 lies in both and goes to the earlier one, 15 still has an answer and
        // 16 has none.
        const QStringList touching {"0,10=en_US", "10,5=de_DE"};
        QTest::newRow("boundary goes to the earlier sentence") << touching << 10 << "en_US";
        QTest::newRow("inside the later sentence") << touching << 12 << "de_DE";
        QTest::newRow("end of the last sentence") << touching << 15 << "de_DE";
        QTest::newRow("after the last sentence") << touching << 16 << "";
        QTest::newRow("start of the first sentence") << touching << 0 << "en_US";
        QTest::newRow("before the first sentence") << touching << -1 << "";
        QTest::newRow("gap between sentences") << QStringList {"0,5=en_US", "8,4=de_DE"} << 6 << "";
        // The entry (0,10) covers position 5 and has no language. The lookup must stop there and
        // not go on to fr_FR, although the result then looks the same as finding nothing.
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

        // These end at 10 and 20, and an entry goes when its end is at or past the position. So 15
        // removes the second, 10 removes both and 21 removes neither.
        const QStringList apart {"0,10=en_US", "12,8=de_DE"};
        QTest::newRow("only the entry reaching the position") << apart << 15 << QStringList {"0,10=en_US"};
        QTest::newRow("an entry ending at the position goes") << apart << 10 << QStringList();
        QTest::newRow("negative position clears all") << apart << -3 << QStringList();
        QTest::newRow("after every entry nothing goes") << apart << 21 << apart;
        // Keys are ordered by start, not by end: (0,50) comes first and reaches past 20, while
        // (10,5) after it ends at 15 and stays. A search that stops at the first match from either
        // side would get this wrong.
        QTest::newRow("an entry reaching past the position goes, whatever ends before it")
            << QStringList {"0,50=en_US", "10,5=de_DE"} << 20 << QStringList {"10,5=de_DE"};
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

    // An edit drops what it touched, boundaries included, and moves what
    // follows it, into the block that now holds it when the edit made one.
    void followEdit_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("tailStart"); // -1: no new block
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("inTail");

        // Entries (0,10), (11,10) and (22,10).
        QTest::newRow("typing in the middle one") << 15 << 0 << 2 << -1 << QStringList {"0,10=en_US", "24,10=fr_FR"}
                                                  << QStringList();
        QTest::newRow("typing where one ends") << 10 << 0 << 1 << -1
                                               << QStringList {"12,10=de_DE", "23,10=fr_FR"} << QStringList();
        // The removed character spans 21 to 22, touching the end of the second entry and the start
        // of the third, so both go.
        QTest::newRow("deleting between two drops both") << 21 << 1 << 0 << -1 << QStringList {"0,10=en_US"}
                                                         << QStringList();
        QTest::newRow("deleting inside the last") << 25 << 2 << 0 << -1
                                                  << QStringList {"0,10=en_US", "11,10=de_DE"} << QStringList();
        QTest::newRow("deleting across all") << 5 << 20 << 0 << -1 << QStringList() << QStringList();
        // The break added at 15 makes a block that starts at 16. The last entry moves to 22 + 1 =
        // 23 in the old numbering, which is 23 - 16 = 7 in the new block.
        QTest::newRow("a new paragraph in the middle one")
            << 15 << 0 << 1 << 16 << QStringList {"0,10=en_US"} << QStringList {"7,10=fr_FR"};
        QTest::newRow("a new paragraph at the start") << 0 << 0 << 1 << 1 << QStringList()
                                                      << QStringList {"11,10=de_DE", "22,10=fr_FR"};
    }

    void followEdit()
    {
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        QFETCH(int, tailStart);
        QFETCH(QStringList, left);
        QFETCH(QStringList, inTail);

        LanguageCache cache;
        LanguageCache tail;
        cache.sentenceLanguages = entries({"0,10=en_US", "11,10=de_DE", "22,10=fr_FR"});
        // Fills the sentence list from the map, so that both describe the same ranges before the
        // edit.
        for (auto it = cache.sentenceLanguages.cbegin(); it != cache.sentenceLanguages.cend(); ++it) {
            LanguageCache::Sentence sentence;
            sentence.start = it.key().first;
            sentence.length = it.key().second;
            sentence.language = it.value();
            cache.sentences.push_back(sentence);
        }
        // Set by hand so that the check at the end proves followEdit() cleared it.
        cache.aligned = true;
        // When the edit makes no block, the cache is passed as its own tail with start 0, so
        // entries after the edit stay in it. The separate tail is then never touched and must be
        // empty.
        cache.followEdit(position, removed, added, tailStart < 0 ? &cache : &tail, qMax(0, tailStart));

        // The verdicts go where the languages go.
        for (const LanguageCache *block : {&cache, &tail}) {
            Entries found;
            for (const LanguageCache::Sentence &sentence : block->sentences)
                found.insert({sentence.start, sentence.length}, sentence.language);
            QCOMPARE(found, block->sentenceLanguages);
        }
        QCOMPARE(cache.sentenceLanguages, entries(left));
        QCOMPARE(tail.sentenceLanguages, entries(inTail));
        QVERIFY(!cache.aligned);
    }

    void isBlockUserData()
    {
        // QTextBlock owns its user data and deletes it through this base type, so the cache has to
        // derive from it, and code reading it back needs the cast to succeed.
        QTextBlockUserData *data = new LanguageCache;
        QVERIFY(dynamic_cast<LanguageCache *>(data));
        delete data;
    }
};

LEXORN_TEST_MAIN(tst_LanguageCache)

#include "tst_languagecache.moc"
