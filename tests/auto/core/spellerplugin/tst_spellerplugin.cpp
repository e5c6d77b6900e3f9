/*
 * Exercises what SpellerPlugin builds on its overrides, with a small in-memory dictionary as the
 * subclass. The inherited checkAndSuggest(), isMisspelled() and language() are called on it, and
 * its fixed answers and call counters show which overrides ran and how often. Each data row builds
 * a fresh dictionary, so the counts start at zero.
 */
#include "lexorntest.h"

#include <LexornCore/spellerplugin.h>

using Lexorn::SpellerPlugin;

namespace {

// Knows a fixed set of words and counts how often the core asks it.
class CountingDictionary : public SpellerPlugin
{
public:
    // The flag behind destroyed must outlive the object, because the destructor writes to it; with
    // the default null nothing is written.
    explicit CountingDictionary(const QString &lang, bool *destroyed = nullptr)
        : SpellerPlugin(lang)
        , m_destroyed(destroyed)
    {
    }
    ~CountingDictionary() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

    bool isCorrect(const QString &word) const override
    {
        ++isCorrectCalls;
        return word == QLatin1String("good") || word == QLatin1String("fine");
    }
    QStringList suggest(const QString &word) const override
    {
        ++suggestCalls;
        // Derived from the word asked about, which sets the result apart from a list filled
        // earlier: "bda" gives "bda1" and "bda2".
        return {word + QLatin1Char('1'), word + QLatin1Char('2')};
    }
    bool storeReplacement(const QString &, const QString &) override
    {
        return false;
    }
    bool addToPersonal(const QString &) override
    {
        return false;
    }
    bool addToSession(const QString &) override
    {
        return false;
    }

    // Mutable because isCorrect() and suggest() are const overrides that still have to count.
    mutable int isCorrectCalls = 0;
    mutable int suggestCalls = 0;

private:
    bool *const m_destroyed;
};

} // namespace

class tst_SpellerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkAndSuggest_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("suggestCalls");

        const QStringList earlier {QStringLiteral("earlier"), QStringLiteral("list")};
        QTest::newRow("correct word keeps a filled list") << "good" << earlier << true << earlier << 0;
        QTest::newRow("correct word keeps an empty list") << "fine" << QStringList() << true << QStringList() << 0;
        QTest::newRow("misspelling replaces a filled list")
            << "bda" << earlier << false << QStringList {QStringLiteral("bda1"), QStringLiteral("bda2")} << 1;
        QTest::newRow("misspelling fills an empty list")
            << "bda" << QStringList() << false << QStringList {QStringLiteral("bda1"), QStringLiteral("bda2")} << 1;
    }

    void checkAndSuggest()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, before);
        QFETCH(bool, correct);
        QFETCH(QStringList, after);
        QFETCH(int, suggestCalls);

        CountingDictionary dictionary(QStringLiteral("xx_XX"));
        QStringList suggestions = before;
        QCOMPARE(dictionary.checkAndSuggest(word, suggestions), correct);
        QCOMPARE(suggestions, after);
        // One lookup has to serve both the returned verdict and the decision to ask for
        // suggestions; for a correct word suggest() must not run at all.
        QCOMPARE(dictionary.isCorrectCalls, 1);
        QCOMPARE(dictionary.suggestCalls, suggestCalls);
    }

    void isMisspelledIsTheOppositeOfIsCorrect_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("correct") << "good";
        QTest::newRow("misspelled") << "bda";
        // The empty word is not one of the known words, so isCorrect() is false and isMisspelled()
        // has to be true.
        QTest::newRow("empty") << "";
    }

    void isMisspelledIsTheOppositeOfIsCorrect()
    {
        QFETCH(QString, word);
        const CountingDictionary dictionary(QStringLiteral("xx_XX"));
        QCOMPARE(dictionary.isMisspelled(word), !dictionary.isCorrect(word));
    }

    void languageIsTheConstructionCode()
    {
        const CountingDictionary dictionary(QStringLiteral("en_GB-ize"));
        QCOMPARE(dictionary.language(), QStringLiteral("en_GB-ize"));
    }

    // The Loader's cache only knows the base class.
    void deletedThroughTheBaseClass()
    {
        bool destroyed = false;
        // Held by a base pointer: the flag turns true only if the delete reaches the derived
        // destructor, which needs a virtual one in SpellerPlugin.
        SpellerPlugin *dictionary = new CountingDictionary(QStringLiteral("xx_XX"), &destroyed);
        delete dictionary;
        QVERIFY(destroyed);
    }
};

LEXORN_TEST_MAIN(tst_SpellerPlugin)

#include "tst_spellerplugin.moc"
