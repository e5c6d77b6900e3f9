/*
 * Walks fixed texts sentence by sentence through the language identification and checks three
 * things: the language each sentence gets, the words its dictionary then flags, and which
 * dictionaries are opened and closed on the way. The last is read from two log files whose paths
 * are handed over in environment variables. The loader keeps its cache and its default language
 * from one test to the next, so init() empties the cache and the logs, and tests that depend on
 * the default language set it before they identify anything. Expected counts of openings hold only
 * from that clean start.
 */
#include "lexorntest.h"

#include <LexornCore/guesslanguage.h>
#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/spellerplugin.h>
#include <LexornCore/wordtokenizer.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>

using namespace Lexorn;

// The word lists (data/words/) serve four English territories (each with a
// word of its own: en_GB "lorry", en_CA "toque", en_AU "arvo"; en_GB-ize, a
// variant of the British list), two Portuguese and two German ones (de_LI a
// link to de_CH's list), and one short sentence's words in each of seventeen
// other languages.
class tst_TextIdentification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void territoryInEachOthersText_data();
    void territoryInEachOthersText();
    void sharedWordListAskedOnce_data();
    void sharedWordListAskedOnce();
    void nameLineStaysInTheTextsLanguage_data();
    void nameLineStaysInTheTextsLanguage();
    void newLanguageAfterTenSentences();
    void dictionariesStayBoundedAfterTwentyLanguages();
    void sessionWordsSurviveRelease();
    void releasedDictionaryHeldBySpellerIsSharedAgain();
    void preparedIdentificationLoadsNothing_data();
    void preparedIdentificationLoadsNothing();

private:
    // Holds both logs and is deleted with the test object.
    QTemporaryDir m_logs;
    // Paths set once in initTestCase(). Each log has one language code per line, and a dictionary
    // opened twice has two lines, which the tests that count openings rely on.
    QString m_opened;
    QString m_closed;
};

namespace {

// The first sentence of each text must already tell its territory from the others of its language,
// because territoryInEachOthersText_data() also uses it alone. British and Australian, for
// instance, differ there only in "lorry" and "arvo".
const QString american = QStringLiteral("The color of the center is gray. We realize the program.");
const QString british = QStringLiteral("The colour of the lorry is grey. We realise the programme.");
const QString canadian = QStringLiteral("The colour of the toque is grey. We realize the program.");
const QString australian = QStringLiteral("The colour of the arvo is grey. We realise the programme.");
const QString brazilian = QStringLiteral("A equipe econômica teve um ótimo resultado. O ônibus chegou cedo.");
const QString european = QStringLiteral("A equipa económica teve um óptimo resultado. O autocarro chegou cedo.");
const QString german = QStringLiteral("Die Straße war groß. Wir aßen draußen einen süßen Kuchen.");
const QString swiss = QStringLiteral("Die Strasse war gross. Wir assen draussen einen süssen Kuchen.");

// One sentence in each of twenty languages, each known only to its own list.
const QStringList twentyLanguages {
    QStringLiteral("Huset är rött och stort."),    QStringLiteral("Il gatto dorme sul divano."),
    QStringLiteral("De hond slaapt op bank."),     QStringLiteral("El perro duerme en casa."),
    QStringLiteral("Le chat mange du poisson."),   QStringLiteral("Pigen læser bogen hurtigt."),
    QStringLiteral("Kissa juo maitoa aamulla."),   QStringLiteral("Kot pije mleko rano."),
    QStringLiteral("Pes běží lesem rychle."),      QStringLiteral("Macska alszik csendben ma."),
    QStringLiteral("Câinele doarme liniștit acum."), QStringLiteral("Djevojka čita knjigu polako."),
    QStringLiteral("Fant teče hitro domov."),      QStringLiteral("Poiss jookseb kiiresti koju."),
    QStringLiteral("Zēns skrien ātri mājās."),     QStringLiteral("Berniukas bėga greitai namo."),
    QStringLiteral("Chlapec beží rýchlo späť."),   QStringLiteral("We realize the program."),
    QStringLiteral("Wir aßen draußen einen süßen Kuchen."), QStringLiteral("O ônibus chegou cedo."),
};
// Parallel to twentyLanguages: the code at a position is the language of the sentence at that
// position. Some tests pick codes by position as well, so reordering one list means reordering the
// other and checking those tests.
const QStringList twentyCodes {
    QStringLiteral("sv_SE"), QStringLiteral("it_IT"), QStringLiteral("nl_NL"), QStringLiteral("es_ES"),
    QStringLiteral("fr_FR"), QStringLiteral("da_DK"), QStringLiteral("fi_FI"), QStringLiteral("pl_PL"),
    QStringLiteral("cs_CZ"), QStringLiteral("hu_HU"), QStringLiteral("ro_RO"), QStringLiteral("hr_HR"),
    QStringLiteral("sl_SI"), QStringLiteral("et_EE"), QStringLiteral("lv_LV"), QStringLiteral("lt_LT"),
    QStringLiteral("sk_SK"), QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("pt_BR"),
};

// The stored default language; the dictionaries cached so far are dropped,
// as a change through the store would drop them.
void setDefaultLanguage(const QString &code)
{
    // The value has to be in the store before restore() reads the settings again. The cache goes
    // last, so dictionaries asked for afterwards are opened under the new default.
    LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), code);
    Loader::openLoader()->settings()->restore();
    Loader::openLoader()->clearSpellerCache();
}

// The language of each sentence of @p text, as the checkers walk it.
QStringList sentenceLanguages(const QString &text)
{
    LanguageFilter filter(new SentenceTokenizer(text));
    QStringList languages;
    while (filter.hasNext()) {
        filter.next();
        // A sentence that is not to be checked gives an empty string instead of being left out, so
        // the list keeps one entry per sentence and can be compared by position.
        languages << (filter.isSpellcheckable() ? filter.language() : QString());
    }
    return languages;
}

// The words of @p text that the dictionary found for their sentence flags,
// as `lexorn check --detect` checks them.
QStringList flaggedWords(const QString &text)
{
    LanguageFilter filter(new SentenceTokenizer(text));
    QStringList flagged;
    while (filter.hasNext()) {
        const Token sentence = filter.next();
        // Each sentence gets a speller for its own language, so a wrong identification shows up
        // here as flagged words: "lorry" is known to the British list, not to the American one.
        const Speller speller(filter.language());
        WordTokenizer words(sentence.view.toString());
        while (words.hasNext()) {
            const QString word = words.next().view.toString();
            // isSpellcheckable() speaks of the word that next() has just returned, so it can only
            // be asked after that call.
            if (words.isSpellcheckable() && speller.isMisspelled(word))
                flagged << word;
        }
    }
    return flagged;
}

QStringList logLines(const QString &path)
{
    // Dropping empty parts removes the piece after the final line break, so the size of the list
    // is the number of entries: "de_DE\nde_CH\n" gives two.
    return QString::fromUtf8(LexornTest::contentOf(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void tst_TextIdentification::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.warning=false"));
    QVERIFY(m_logs.isValid());
    m_opened = m_logs.filePath(QStringLiteral("opened"));
    m_closed = m_logs.filePath(QStringLiteral("closed"));
    // Both paths must be in the environment before the first dictionary is opened, or its line
    // would be missing from the log.
    qputenv("LEXORN_TESTBACKEND_OPENED", QFile::encodeName(m_opened));
    qputenv("LEXORN_TESTBACKEND_CLOSED", QFile::encodeName(m_closed));
    const QStringList languages = Loader::openLoader()->languages();
    for (const QString &code : twentyCodes + QStringList {QStringLiteral("de_LI"), QStringLiteral("en_GB-ize")})
        QVERIFY2(languages.contains(code), qPrintable(code));
    // The premises of the tests on shared lists: de_LI and de_CH lead to one word list, de_DE and
    // de_CH to two.
    QCOMPARE(Loader::openLoader()->wordListOf(QStringLiteral("de_LI")),
             Loader::openLoader()->wordListOf(QStringLiteral("de_CH")));
    QVERIFY(Loader::openLoader()->wordListOf(QStringLiteral("de_DE"))
            != Loader::openLoader()->wordListOf(QStringLiteral("de_CH")));
}

// Each test starts with no dictionary alive and empty logs.
void tst_TextIdentification::init()
{
    // The cache is emptied before the logs are removed, because letting dictionaries go can itself
    // write to the log of closings.
    Loader::openLoader()->clearSpellerCache();
    QFile::remove(m_opened);
    QFile::remove(m_closed);
}

void tst_TextIdentification::territoryInEachOthersText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultLanguage");
    QTest::addColumn<QString>("expected");

    struct Region {
        const char *name;
        QString text;
        QString code;
    };
    const Region regions[] = {
        {"American", american, QStringLiteral("en_US")},     {"British", british, QStringLiteral("en_GB")},
        {"Canadian", canadian, QStringLiteral("en_CA")},     {"Australian", australian, QStringLiteral("en_AU")},
        {"Brazilian", brazilian, QStringLiteral("pt_BR")},   {"European Portuguese", european, QStringLiteral("pt_PT")},
        {"German", german, QStringLiteral("de_DE")},         {"Swiss", swiss, QStringLiteral("de_CH")},
    };
    for (const Region &region : regions) {
        for (const Region &other : regions) {
            // Pairs a text with each other territory of the same language, compared by the two
            // letters before the underscore. That makes 12 English, 2 Portuguese and 2 German
            // pairs, and with two rows for each pair, 32 rows.
            if (other.code == region.code || other.code.left(2) != region.code.left(2))
                continue;
            // Cuts after the first full stop, keeping it, so the row has a single sentence and no
            // later one to help decide.
            const QString firstSentence = region.text.left(region.text.indexOf(QLatin1Char('.')) + 1);
            QTest::addRow("%s text under %s", region.name, qPrintable(other.code))
                << region.text << other.code << region.code;
            QTest::addRow("%s sentence on its own under %s", region.name, qPrintable(other.code))
                << firstSentence << other.code << region.code;
        }
    }
}

void tst_TextIdentification::territoryInEachOthersText()
{
    QFETCH(QString, text);
    QFETCH(QString, defaultLanguage);
    QFETCH(QString, expected);

    setDefaultLanguage(defaultLanguage);
    const QStringList languages = sentenceLanguages(text);
    // Without this check an empty result would skip the loop below and pass.
    QVERIFY(!languages.isEmpty());
    for (const QString &language : languages)
        QCOMPARE(language, expected);
    // Walks the text a second time, now with the dictionaries: the right language must also know
    // every word of it.
    QCOMPARE(flaggedWords(text), QStringList());
}

void tst_TextIdentification::sharedWordListAskedOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultLanguage");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("notAsked");

    // Both rows use a text whose word list is reachable under two codes. Only one of them may be
    // opened, since the other would read the same words again.
    QTest::newRow("a link to another territory's list")
        << swiss << QStringLiteral("de_DE") << QStringLiteral("de_CH") << QStringLiteral("de_LI");
    QTest::newRow("a variant of a territory's list")
        << british << QStringLiteral("en_US") << QStringLiteral("en_GB") << QStringLiteral("en_GB-ize");
}

void tst_TextIdentification::sharedWordListAskedOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, defaultLanguage);
    QFETCH(QString, asked);
    QFETCH(QString, notAsked);

    setDefaultLanguage(defaultLanguage);
    // Starts the log afresh, so that it shows only what the identification itself opens.
    QFile::remove(m_opened);
    // The languages are of no interest here; the call is made for the lines it leaves in the log.
    sentenceLanguages(text);
    const QStringList opened = logLines(m_opened);
    QVERIFY2(opened.contains(asked), qPrintable(opened.join(QLatin1Char(' '))));
    QVERIFY2(!opened.contains(notAsked), qPrintable(opened.join(QLatin1Char(' '))));
}

void tst_TextIdentification::nameLineStaysInTheTextsLanguage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // it_IT knows both names, German neither.
    QTest::newRow("two words no language of the text knows") << QStringLiteral("Fabrizio Polacco.")
                                                            << QStringLiteral("de_DE");
    // One more word than in the row above turns the sentence Italian. The Italian list knows
    // "dorme" too, from its sentence in twentyLanguages.
    QTest::newRow("three such words are another language")
        << QStringLiteral("Fabrizio Polacco dorme.") << QStringLiteral("it_IT");
}

void tst_TextIdentification::nameLineStaysInTheTextsLanguage()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    setDefaultLanguage(QStringLiteral("de_DE"));
    // Two German sentences stand on each side of the line, so the tested one is the third of five.
    // Those after it show that a sentence in another language does not carry the rest of the text
    // along.
    const QStringList languages = sentenceLanguages(german + QLatin1Char(' ') + line + QLatin1Char(' ') + german);
    QCOMPARE(languages,
             (QStringList {QStringLiteral("de_DE"), QStringLiteral("de_DE"), expected, QStringLiteral("de_DE"),
                           QStringLiteral("de_DE")}));
}

void tst_TextIdentification::newLanguageAfterTenSentences()
{
    setDefaultLanguage(QStringLiteral("de_DE"));
    const QString text = german.repeated(5) + QStringLiteral(" De hond slaapt op bank.");
    QStringList expected;
    for (int sentence = 0; sentence < 10; ++sentence)
        expected << QStringLiteral("de_DE");
    expected << QStringLiteral("nl_NL");
    // Comparing whole lists catches both mistakes: a German sentence given away early and the
    // Dutch one still taken for German.
    QCOMPARE(sentenceLanguages(text), expected);
}

void tst_TextIdentification::dictionariesStayBoundedAfterTwentyLanguages()
{
    // The default is the language of the first sentence, Swedish.
    setDefaultLanguage(twentyCodes.first());
    // One filter walks all twenty sentences and stays in scope until the dictionaries are counted.
    LanguageFilter filter(new SentenceTokenizer(twentyLanguages.join(QLatin1Char(' '))));
    QStringList languages;
    while (filter.hasNext()) {
        filter.next();
        languages << filter.language();
    }
    QCOMPARE(languages, twentyCodes);

    // Alive while the filter is: the cache's dictionaries and the one its
    // own Speller holds for the default language.
    QMap<QString, int> alive;
    for (const QString &code : logLines(m_opened))
        ++alive[code];
    for (const QString &code : logLines(m_closed))
        --alive[code];
    // Openings minus closings, summed over the codes: one opened twice and closed once counts as
    // one.
    int count = 0;
    for (int dictionaries : qAsConst(alive))
        count += dictionaries;
    // The bound is built from the loader's own constants, so it follows a change of the cache's
    // sizes.
    QVERIFY2(count <= Loader::heldInUse + Loader::heldForVotes + 1, qPrintable(QString::number(count)));
}

void tst_TextIdentification::sessionWordsSurviveRelease()
{
    // Finnish, at position 6, leaves thirteen codes behind it to push it out of the cache. mid()
    // returns fewer without complaint if more are asked for, so heldInUse + 1 has to stay within
    // thirteen.
    const QString language = twentyCodes.at(6);
    const QString word = QStringLiteral("sisu");
    {
        // The inner block ends this Speller before the others are asked for. While it lived, it
        // would keep its dictionary alive and nothing would be closed.
        Speller speller(language);
        // The word must be unknown at first, or finding it correct at the end would prove nothing.
        QVERIFY(speller.isMisspelled(word));
        QVERIFY(speller.addToSession(word));
    }
    // Asked for after it, as many others as the cache holds push it out.
    for (const QString &other : twentyCodes.mid(7, Loader::heldInUse + 1))
        QVERIFY(Speller(other).isValid());
    // Proves that the dictionary was really let go; otherwise the word might simply still be in
    // it.
    QVERIFY(logLines(m_closed).contains(language));

    const Speller again(language);
    QVERIFY(again.isCorrect(word));
    // One opening for the first Speller and one for this one: the word has survived into a newly
    // opened dictionary.
    QCOMPARE(logLines(m_opened).count(language), 2);
}

void tst_TextIdentification::releasedDictionaryHeldBySpellerIsSharedAgain()
{
    const QString language = twentyCodes.at(6);
    // Keeps the dictionary in use while the codes below fill the cache. The pointer in the next
    // line is a second strong reference to it.
    const Speller held(language);
    const QSharedPointer<SpellerPlugin> first = Loader::openLoader()->cachedSpeller(language);
    for (const QString &other : twentyCodes.mid(7, Loader::heldInUse + 1))
        QVERIFY(Speller(other).isValid());
    // The same object, not an equal one: a second copy would cost memory and would not share what
    // is added to the first.
    QCOMPARE(Loader::openLoader()->cachedSpeller(language), first);
    QCOMPARE(logLines(m_opened).count(language), 1);
    QVERIFY(!logLines(m_closed).contains(language));
}

void tst_TextIdentification::preparedIdentificationLoadsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultLanguage");
    // The complete set of dictionaries that preparing should open. Their order does not matter, as
    // the test sorts both lists.
    QTest::addColumn<QStringList>("prepared");

    // One dictionary per word list: en_GB-ize and de_LI share another's.
    QTest::newRow("British text under en_US")
        << british << QStringLiteral("en_US")
        << QStringList {QStringLiteral("en_US"), QStringLiteral("en_AU"), QStringLiteral("en_CA"), QStringLiteral("en_GB")};
    QTest::newRow("Swiss text under de_DE")
        << swiss << QStringLiteral("de_DE") << QStringList {QStringLiteral("de_DE"), QStringLiteral("de_CH")};
}

void tst_TextIdentification::preparedIdentificationLoadsNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, defaultLanguage);
    QFETCH(QStringList, prepared);

    setDefaultLanguage(defaultLanguage);
    // The result without preparation is the yardstick. The cache and both logs are then emptied,
    // so that preparing starts from nothing.
    const QStringList unprepared = sentenceLanguages(text);
    Loader::openLoader()->clearSpellerCache();
    QFile::remove(m_opened);
    QFile::remove(m_closed);

    GuessLanguage guesser;
    int calls = 0;
    int opened = 0;
    while (guesser.prepare({defaultLanguage})) {
        // prepare() returns true while work is left; the limit turns a preparation that never
        // finishes into a failure instead of a hang.
        QVERIFY(++calls < 1000);
        // A piece at a time: at most one dictionary per call.
        const int now = int(logLines(m_opened).size());
        QVERIFY2(now - opened <= 1, qPrintable(logLines(m_opened).join(QLatin1Char(' '))));
        opened = now;
    }
    // Compared as sorted lists, not sets, so a dictionary opened twice fails as well.
    QStringList loaded = logLines(m_opened);
    loaded.sort();
    prepared.sort();
    QCOMPARE(loaded, prepared);
    // Only the log of openings is started again. The log of closings goes on from before the
    // preparation, so a prepared dictionary let go at either stage is noticed below.
    QFile::remove(m_opened);

    // The same languages, and none of the territories read again or let go
    // on the way (the filter's own Speller opens the default language).
    QCOMPARE(sentenceLanguages(text), unprepared);
    for (const QString &code : qAsConst(prepared)) {
        if (code != defaultLanguage)
            QVERIFY2(!logLines(m_opened).contains(code), qPrintable(code));
        QVERIFY2(!logLines(m_closed).contains(code), qPrintable(code));
    }
    // Identifying the text has left nothing to prepare again.
    QVERIFY(!guesser.prepare({defaultLanguage}));
}

LEXORN_TEST_MAIN(tst_TextIdentification)

#include "tst_textidentification.moc"
