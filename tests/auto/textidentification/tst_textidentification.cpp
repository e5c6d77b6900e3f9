#include "lexorntest.h"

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
// other languages. The Loader's cache is tested here with as many languages.
class tst_TextIdentification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void dictionariesStayBoundedAfterTwentyLanguages();
    void sessionWordsSurviveRelease();
    void releasedDictionaryHeldBySpellerIsSharedAgain();

private:
    QTemporaryDir m_logs;
    QString m_opened;
    QString m_closed;
};

namespace {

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
    LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), code);
    Loader::openLoader()->settings()->restore();
    Loader::openLoader()->clearSpellerCache();
}

QStringList logLines(const QString &path)
{
    return QString::fromUtf8(LexornTest::contentOf(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void tst_TextIdentification::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.warning=false"));
    QVERIFY(m_logs.isValid());
    m_opened = m_logs.filePath(QStringLiteral("opened"));
    m_closed = m_logs.filePath(QStringLiteral("closed"));
    qputenv("LEXORN_TESTBACKEND_OPENED", QFile::encodeName(m_opened));
    qputenv("LEXORN_TESTBACKEND_CLOSED", QFile::encodeName(m_closed));
    const QStringList languages = Loader::openLoader()->languages();
    for (const QString &code : twentyCodes + QStringList {QStringLiteral("de_LI"), QStringLiteral("en_GB-ize")})
        QVERIFY2(languages.contains(code), qPrintable(code));
    QCOMPARE(Loader::openLoader()->wordListOf(QStringLiteral("de_LI")),
             Loader::openLoader()->wordListOf(QStringLiteral("de_CH")));
    QVERIFY(Loader::openLoader()->wordListOf(QStringLiteral("de_DE"))
            != Loader::openLoader()->wordListOf(QStringLiteral("de_CH")));
}

// Each test starts with no dictionary alive and empty logs.
void tst_TextIdentification::init()
{
    Loader::openLoader()->clearSpellerCache();
    QFile::remove(m_opened);
    QFile::remove(m_closed);
}

void tst_TextIdentification::dictionariesStayBoundedAfterTwentyLanguages()
{
    setDefaultLanguage(twentyCodes.first());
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
    int count = 0;
    for (int dictionaries : qAsConst(alive))
        count += dictionaries;
    QVERIFY2(count <= Loader::heldInUse + Loader::heldForVotes + 1, qPrintable(QString::number(count)));
}

void tst_TextIdentification::sessionWordsSurviveRelease()
{
    const QString language = twentyCodes.at(6);
    const QString word = QStringLiteral("sisu");
    {
        Speller speller(language);
        QVERIFY(speller.isMisspelled(word));
        QVERIFY(speller.addToSession(word));
    }
    // Asked for after it, as many others as the cache holds push it out.
    for (const QString &other : twentyCodes.mid(7, Loader::heldInUse + 1))
        QVERIFY(Speller(other).isValid());
    QVERIFY(logLines(m_closed).contains(language));

    const Speller again(language);
    QVERIFY(again.isCorrect(word));
    QCOMPARE(logLines(m_opened).count(language), 2);
}

void tst_TextIdentification::releasedDictionaryHeldBySpellerIsSharedAgain()
{
    const QString language = twentyCodes.at(6);
    const Speller held(language);
    const QSharedPointer<SpellerPlugin> first = Loader::openLoader()->cachedSpeller(language);
    for (const QString &other : twentyCodes.mid(7, Loader::heldInUse + 1))
        QVERIFY(Speller(other).isValid());
    QCOMPARE(Loader::openLoader()->cachedSpeller(language), first);
    QCOMPARE(logLines(m_opened).count(language), 1);
    QVERIFY(!logLines(m_closed).contains(language));
}

LEXORN_TEST_MAIN(tst_TextIdentification)

#include "tst_textidentification.moc"
