#include "lexorntest.h"
#include "messagecapture.h"

#include <LexornCore/guesslanguage.h>
#include <LexornCore/loader.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtCore/QTemporaryDir>

using Lexorn::GuessLanguage;

// The dictionaries are the word lists of data/words/: de_DE, el_GR, en_US,
// fr_FR, he_IL, nl (a bare language code), ru_RU and zz (no locale). The
// fixture models (data/trigrams/) cover en_US, de_DE, fr_FR, nl_NL and el_GR,
// placing the trigrams of a few test texts so that their distances are known:
//
//   "hallo welt": en_US 80, de_DE 88, nl_NL 96, fr_FR 240
//   "ruby ruby":  en_US 100, nl_NL 100, fr_FR 200, de_DE 1500 (none found)
//   "kmkm vxvx":  en_US 0, nl_NL 0, de_DE 210, fr_FR 2100 (none found)
//
// nl knows "hallo" and "welt", de_DE "hallo" (and "καλημέρα"), en_US "kmkm",
// "vxvx" and "ruby", ru_RU "привет", he_IL "שלום".
//
// The process-wide tables are filled once, so the functions run in their
// order: the model file is missing first, then empty, then the fixture.
class tst_GuessLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void withoutModelFile();
    void modelFileWithoutLanguages();
    void loadsModelsOnce();
    void identify_data();
    void identify();
    void emptyText();
    void nothingToFallBackOn();
    void noScores();
    void regionalDictionaries_data();
    void regionalDictionaries();
    void sameAnswerInEveryProcess_data();
    void sameAnswerInEveryProcess();
    void loadsOnlyDictionariesThatCanWin_data();
    void loadsOnlyDictionariesThatCanWin();

private:
    QString fixture(const char *name) const;
    QString identifyInOwnProcess(const QString &text, const QStringList &suggestions = QStringList()) const;
    QString runProbe(const QProcessEnvironment &environment, const char *models, const QString &text,
                     const QStringList &suggestions) const;
};

namespace {

QStringList matching(const QStringList &messages, const QString &prefix)
{
    QStringList found;
    for (const QString &message : messages) {
        if (message.startsWith(prefix))
            found.append(message);
    }
    return found;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString tst_GuessLanguage::fixture(const char *name) const
{
    return qEnvironmentVariable("LEXORN_TRIGRAM_FIXTURES") + QLatin1Char('/') + QLatin1String(name);
}

// The regional scenario (data/regional/) serves English under nine codes
// (en_US among them, and Aspell-style variants of it: American spellings;
// en_AU, en_CA, en_GB, en_ZA: British ones), Spanish under 19 codes that
// share one trigram profile, pt_BR and pt_PT (only pt_PT knows "rapaz"),
// and French as fr_FR, fr, fr-40 and fr-60. Its dictionaries are read once
// per process, so each identification runs in a process of its own, with
// Qt's hash seed left to change from process to process.
QString tst_GuessLanguage::identifyInOwnProcess(const QString &text, const QStringList &suggestions) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LEXORN_TESTBACKEND_WORDS"), qEnvironmentVariable("LEXORN_REGIONAL_WORDS"));
    environment.remove(QStringLiteral("QT_HASH_SEED"));
    return runProbe(environment, "regional.rcc", text, suggestions);
}

QString tst_GuessLanguage::runProbe(const QProcessEnvironment &environment, const char *models, const QString &text,
                                    const QStringList &suggestions) const
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(qEnvironmentVariable("LEXORN_IDENTIFY_PROBE"), QStringList {fixture(models), text} + suggestions);
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("probe failed: ") + QString::fromLocal8Bit(probe.readAllStandardError());
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

void tst_GuessLanguage::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.debug=true"));
    QVERIFY(QFile::exists(fixture("models.rcc")));
    const QStringList dictionaries {QStringLiteral("de_DE"), QStringLiteral("el_GR"), QStringLiteral("en_US"),
                                    QStringLiteral("fr_FR"), QStringLiteral("he_IL"), QStringLiteral("nl"),
                                    QStringLiteral("ru_RU"), QStringLiteral("zz")};
    QCOMPARE(Lexorn::Loader::openLoader()->languages(), dictionaries);

    MessageCapture messages;
    const GuessLanguage first;
    messages.stop();

    QStringList unhandled;
    for (int script = 132; script < QChar::ScriptCount; ++script)
        unhandled.append(QStringLiteral("Unhandled script %1").arg(script));
    QCOMPARE(matching(messages.messages(QtDebugMsg), QStringLiteral("Unhandled script")), unhandled);
    // "nl" is found through its locale name nl_NL; "zz" has no locale at all.
    QCOMPARE(messages.messages(QtWarningMsg),
             QStringList {QStringLiteral("Unable to handle language from dictionary \"zz\" \"C\"")});

    // The tables are built once for all objects.
    MessageCapture again;
    const GuessLanguage second;
    again.stop();
    QVERIFY(again.messages(QtDebugMsg).isEmpty());
    QVERIFY(again.messages(QtWarningMsg).isEmpty());
}

void tst_GuessLanguage::withoutModelFile()
{
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        MessageCapture messages;
        // No model at all: every Latin language is a candidate, the
        // dictionaries decide.
        QCOMPARE(guesser.identify(QStringLiteral("hallo welt")), QStringLiteral("nl"));
        messages.stop();
        // Said once a process, not at every sentence checked.
        const QStringList told = attempt == 0
            ? QStringList {QStringLiteral("Lexorn: Unable to load trigram models from file "
                                          "\":/orvel.lexorn/trigrams.map\"")}
            : QStringList();
        QCOMPARE(messages.messages(QtWarningMsg), told);
        QCOMPARE(matching(messages.messages(QtDebugMsg), QStringLiteral("Loading trigrams from")).size(),
                 attempt == 0 ? 1 : 0);
        QVERIFY(matching(messages.messages(QtDebugMsg), QStringLiteral("Missing trigrams")).isEmpty());
    }
}

void tst_GuessLanguage::modelFileWithoutLanguages()
{
    QVERIFY(QResource::registerResource(fixture("empty.rcc")));
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        MessageCapture messages;
        QCOMPARE(guesser.identify(QStringLiteral("hallo welt")), QStringLiteral("nl"));
        messages.stop();
        QVERIFY(messages.messages(QtWarningMsg).isEmpty());
        const QStringList debug = messages.messages(QtDebugMsg);
        // Read again each time, since it gave no language.
        QCOMPARE(matching(debug, QStringLiteral("Loading trigrams from")).size(), 1);
        const QStringList missing = matching(debug, QStringLiteral("Missing trigrams for languages: "));
        QCOMPARE(missing.size(), 1);
        for (const char *language : {"de_DE", "el_GR", "en_US", "fr_FR", "he_IL", "nl_NL", "ru_RU"})
            QVERIFY2(missing.first().contains(quoted(QLatin1String(language))), qPrintable(missing.first()));
    }
    QVERIFY(QResource::unregisterResource(fixture("empty.rcc")));
}

void tst_GuessLanguage::loadsModelsOnce()
{
    QVERIFY(QResource::registerResource(fixture("models.rcc")));
    GuessLanguage guesser;

    MessageCapture messages;
    guesser.identify(QStringLiteral("hallo welt"));
    messages.stop();
    const QStringList debug = messages.messages(QtDebugMsg);
    QCOMPARE(matching(debug, QStringLiteral("Loading trigrams from")).size(), 1);
    const QStringList missing = matching(debug, QStringLiteral("Missing trigrams for languages: "));
    QCOMPARE(missing.size(), 1);
    QVERIFY2(missing.first().contains(quoted(QStringLiteral("he_IL"))), qPrintable(missing.first()));
    QVERIFY2(missing.first().contains(quoted(QStringLiteral("ru_RU"))), qPrintable(missing.first()));
    QCOMPARE(missing.first().count(QLatin1Char('"')), 4);
    // The fixture models are short; they are used all the same.
    QStringList shortModels = messages.messages(QtWarningMsg);
    shortModels.sort();
    QCOMPARE(shortModels,
             (QStringList {QStringLiteral("\"de_DE\" is has only 15 trigrams, expected 300"),
                           QStringLiteral("\"el_GR\" is has only 18 trigrams, expected 300"),
                           QStringLiteral("\"en_US\" is has only 20 trigrams, expected 300"),
                           QStringLiteral("\"fr_FR\" is has only 13 trigrams, expected 300"),
                           QStringLiteral("\"nl_NL\" is has only 20 trigrams, expected 300")}));

    MessageCapture later;
    guesser.identify(QStringLiteral("hallo welt"));
    later.stop();
    QVERIFY(matching(later.messages(QtDebugMsg), QStringLiteral("Loading trigrams from")).isEmpty());
}

void tst_GuessLanguage::identify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("itemLimit");
    QTest::addColumn<double>("confidenceLimit");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QString>("expected");

    const QString hallo = QStringLiteral("hallo welt");
    const QString greek = QStringLiteral("αβγδε καλημέρα");
    const QString noLetters = QStringLiteral("12345 !?");
    const QStringList frenchGerman {QStringLiteral("fr_FR"), QStringLiteral("de_DE")};

    // The trigram walk over "hallo welt": relative gaps 8/88 to de_DE, then
    // 8/96 to nl_NL, then 144/240 to fr_FR.
    QTest::newRow("default limits: no trigram candidate, nothing to fall back on")
        << hallo << 1 << 0.0 << QStringList() << QString();
    QTest::newRow("default limits: a modelled language only through a suggestion")
        << hallo << 1 << 0.0 << frenchGerman << QStringLiteral("de_DE");
    QTest::newRow("item limit 1: the best language alone, without a vote")
        << hallo << 1 << 0.1 << frenchGerman << QStringLiteral("en_US");
    QTest::newRow("runner-up beyond the confidence limit left out")
        << hallo << 5 << 0.05 << QStringList() << QStringLiteral("en_US");
    QTest::newRow("runner-up within the confidence limit added")
        << hallo << 5 << 0.1 << QStringList() << QStringLiteral("de_DE");
    QTest::newRow("runners-up added while the gaps add up below the limit")
        << hallo << 5 << 0.2 << QStringList() << QStringLiteral("nl");
    QTest::newRow("item limit caps the runners-up") << hallo << 2 << 0.2 << QStringList() << QStringLiteral("de_DE");

    QTest::newRow("equal distances: the language QLocale lists first")
        << QStringLiteral("ruby ruby") << 1 << 0.1 << QStringList() << QStringLiteral("nl");
    QTest::newRow("equal distances: no gap, both candidates")
        << QStringLiteral("ruby ruby") << 5 << 0.1 << QStringList() << QStringLiteral("en_US");
    QTest::newRow("two best distances 0: the best alone")
        << QStringLiteral("kmkm vxvx") << 5 << 0.1 << QStringList() << QStringLiteral("nl");

    QTest::newRow("single candidate returned without a vote")
        << greek << 5 << 0.1 << QStringList {QStringLiteral("de_DE")} << QStringLiteral("el_GR");
    QTest::newRow("default limits: the suggestion's dictionary decides")
        << greek << 1 << 0.0 << QStringList {QStringLiteral("de_DE")} << QStringLiteral("de_DE");
    QTest::newRow("four code units: no trigram comparison")
        << QStringLiteral("αβγδ") << 5 << 0.1 << QStringList {QStringLiteral("fr_FR")} << QStringLiteral("fr_FR");
    QTest::newRow("five code units: trigram comparison")
        << QStringLiteral("αβγδε") << 5 << 0.1 << QStringList {QStringLiteral("fr_FR")} << QStringLiteral("el_GR");
    QTest::newRow("four code units: a language without model still a candidate")
        << QStringLiteral("мама") << 5 << 0.1 << QStringList {QStringLiteral("fr_FR")} << QStringLiteral("ru_RU");

    // en_US knows "ruby", three times; de_DE knows two other words.
    QTest::newRow("a repeated word counts once in the vote")
        << QStringLiteral("ruby ruby ruby hallo καλημέρα") << 1 << 0.0
        << QStringList {QStringLiteral("en_US"), QStringLiteral("de_DE")} << QStringLiteral("de_DE");

    // The same past the first few dozen distinct words, which are told
    // apart another way.
    QString longText;
    for (char16_t letter = u'a'; letter < u'a' + 20; ++letter)
        longText += QStringLiteral("qx%1 qy%1 ").arg(QChar(letter));
    QTest::newRow("a repeated word counts once in a long text")
        << longText + QStringLiteral("ruby ruby ruby hallo καλημέρα") << 1 << 0.0
        << QStringList {QStringLiteral("en_US"), QStringLiteral("de_DE")} << QStringLiteral("de_DE");

    QTest::newRow("no letters: the first suggestion")
        << noLetters << 5 << 0.1 << frenchGerman << QStringLiteral("fr_FR");
    QTest::newRow("suggestion that is no dictionary ignored")
        << noLetters << 5 << 0.1 << QStringList {QStringLiteral("xx_YY"), QStringLiteral("de_DE")}
        << QStringLiteral("de_DE");
    QTest::newRow("suggestion that is no dictionary not a fallback either")
        << noLetters << 5 << 0.1 << QStringList {QStringLiteral("xx_YY")} << QString();
    QTest::newRow("no trigram found, no word known: the first suggestion")
        << QStringLiteral("zzzz qqqq") << 5 << 0.1 << frenchGerman << QStringLiteral("fr_FR");

    // No model holds a trigram of "bonjour"; only fr_FR knows it.
    QTest::newRow("a single word on its own goes to every language of its script")
        << QStringLiteral("bonjour") << 5 << 0.1 << QStringList() << QStringLiteral("fr_FR");
    QTest::newRow("a single word with a suggestion is walked as any text")
        << QStringLiteral("bonjour") << 5 << 0.1 << QStringList {QStringLiteral("de_DE")} << QStringLiteral("de_DE");
    QTest::newRow("words on their own that no close language knows go to the others")
        << QStringLiteral("bonjour bonjour") << 5 << 0.1 << QStringList() << QStringLiteral("fr_FR");
    QTest::newRow("words with a suggestion are not asked of the others")
        << QStringLiteral("bonjour bonjour") << 5 << 0.1 << QStringList {QStringLiteral("de_DE")}
        << QStringLiteral("de_DE");
    QTest::newRow("default limits: a single word gets no trigram candidates")
        << QStringLiteral("bonjour") << 1 << 0.0 << QStringList() << QString();
    QTest::newRow("equal hit counts: the language sorting first")
        << QStringLiteral("привет שלום") << 5 << 0.1 << QStringList() << QStringLiteral("he_IL");

    // Scripts: Cyrillic and Hebrew languages have no model, so their
    // languages are candidates whenever their script is detected.
    const QString cyrillicWord = QStringLiteral("абвгдежзи ");
    QTest::newRow("80 % Cyrillic, 20 % Latin: both scripts")
        << cyrillicWord.repeated(4) + hallo << 5 << 0.1 << QStringList() << QStringLiteral("nl");
    QTest::newRow("90 % Cyrillic, 10 % Latin: Cyrillic only")
        << cyrillicWord.repeated(9) + hallo << 5 << 0.1 << QStringList() << QStringLiteral("ru_RU");
    QTest::newRow("Latin at 15 %: used") << cyrillicWord.repeated(5) + QStringLiteral("абвгде ") + hallo << 5 << 0.1
                                         << QStringList() << QStringLiteral("nl");
    QTest::newRow("Latin at 14 %: not used") << cyrillicWord.repeated(6) + QStringLiteral("а ") + hallo << 5 << 0.1
                                             << QStringList() << QStringLiteral("ru_RU");
    QTest::newRow("Hebrew at 40 %: used")
        << QStringLiteral("привет שלום") << 5 << 0.1 << QStringList() << QStringLiteral("he_IL");
    QTest::newRow("Hebrew at 39 %: not used")
        << QStringLiteral("приветприветпр שלוםשלוםש") << 5 << 0.1 << QStringList() << QStringLiteral("ru_RU");
    QTest::newRow("three scripts of a third each: none")
        << QStringLiteral("абвгд αβγδε אבגדה") << 5 << 0.1 << QStringList() << QString();
    QTest::newRow("three scripts of a third, one Latin: Latin")
        << QStringLiteral("hallo абвгд אבגדה") << 5 << 0.1 << QStringList() << QStringLiteral("de_DE");
    // Counted as letters, the Hebrew points would lift Hebrew to 44 %.
    QTest::newRow("points, digits and punctuation are not counted")
        << QStringLiteral("приветприв 123456! ש\u05b0ל\u05b0ו\u05b0ם\u05b0") << 5 << 0.1 << QStringList()
        << QStringLiteral("ru_RU");
}

void tst_GuessLanguage::identify()
{
    QFETCH(QString, text);
    QFETCH(int, itemLimit);
    QFETCH(double, confidenceLimit);
    QFETCH(QStringList, suggestions);
    QFETCH(QString, expected);

    GuessLanguage guesser;
    guesser.setLimits(itemLimit, confidenceLimit);
    const QString language = guesser.identify(text, suggestions);
    QCOMPARE(language, expected);
    QCOMPARE(language.isNull(), expected.isNull());
}

void tst_GuessLanguage::emptyText()
{
    GuessLanguage guesser;
    MessageCapture messages;
    const QString language = guesser.identify(QString(), {QStringLiteral("de_DE")});
    messages.stop();
    QVERIFY(language.isNull());
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
        QVERIFY(messages.messages(type).isEmpty());
}

void tst_GuessLanguage::nothingToFallBackOn()
{
    const QString text = QStringLiteral("абвгд αβγδε אבגדה");
    GuessLanguage guesser;
    MessageCapture messages;
    QVERIFY(guesser.identify(text, {QStringLiteral("xx_YY")}).isNull());
    messages.stop();
    QCOMPARE(messages.messages(QtDebugMsg),
             (QStringList {QStringLiteral("Unable to identify string with dictionaries: ") + quoted(text),
                           QStringLiteral("Unable to find any suggestion for ") + quoted(text)}));
    QVERIFY(messages.messages(QtWarningMsg).isEmpty());
}

void tst_GuessLanguage::noScores()
{
    const QString text = QStringLiteral("zzzz qqqq");
    GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    MessageCapture messages;
    QCOMPARE(guesser.identify(text, {QStringLiteral("de_DE")}), QStringLiteral("de_DE"));
    messages.stop();
    QCOMPARE(matching(messages.messages(QtDebugMsg), QStringLiteral("No scores for")),
             QStringList {QStringLiteral("No scores for ") + quoted(text)});
}

namespace {

const QString american = QStringLiteral("The color of the center is gray.");
const QString british = QStringLiteral("The colour of the centre is grey.");
const QString portuguese = QStringLiteral("O rapaz não quer comer a sopa.");
const QString french = QStringLiteral("Le chat est sur la table.");

} // namespace

void tst_GuessLanguage::regionalDictionaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QString>("expected");

    QTest::newRow("American: the plain code of the likely territory among equal counts")
        << american << QStringList() << QStringLiteral("en_US");
    QTest::newRow("British: the first territory whose dictionary knows the spellings")
        << british << QStringList() << QStringLiteral("en_AU");
    QTest::newRow("Portuguese beside 19 Spanish codes of one profile reaches the vote and wins")
        << portuguese << QStringList() << QStringLiteral("pt_PT");
    QTest::newRow("a locale name that is itself a code is not mapped to a variant")
        << french << QStringList() << QStringLiteral("fr_FR");
    QTest::newRow("a suggested territory wins among equal counts")
        << british << QStringList {QStringLiteral("en_GB")} << QStringLiteral("en_GB");
    // en_CA's British spellings flag those of the text; en_US knows them.
    QTest::newRow("the previous item's language goes on while only its language remains, in the territory that knows the words")
        << american << QStringList {QStringLiteral("en_CA")} << QStringLiteral("en_US");
    // The trigrams rank Spanish first for any text with "er "; es_AR knows
    // "comer" and "a" only.
    QTest::newRow("the previous item's language ranked first by the trigrams goes on while it knows most words")
        << QStringLiteral("comer a sopa.") << QStringList {QStringLiteral("es_AR")} << QStringLiteral("es_AR");
    QTest::newRow("a suggested language ranked first by the trigrams goes on while it knows most words")
        << QStringLiteral("comer a sopa.") << QStringList {QStringLiteral("en_US"), QStringLiteral("es_AR")}
        << QStringLiteral("es_AR");
    // The vote finds Portuguese through its likely territory, pt_BR, which
    // does not know "rapaz"; pt_PT does.
    QTest::newRow("the previous item's language ranked first by the trigrams gives way when it knows few words")
        << portuguese << QStringList {QStringLiteral("es_AR")} << QStringLiteral("pt_PT");
    QTest::newRow("the previous item's language ranked first by the trigrams gives way when it knows no word")
        << QStringLiteral("O rapaz não quer sopa.") << QStringList {QStringLiteral("es_AR")} << QStringLiteral("pt_PT");
    // es_ES, pt_PT and en_US know one word each; the trigrams rank Spanish
    // and Portuguese, not English.
    QTest::newRow("on equal counts a language the trigrams rank beats a suggestion they do not")
        << QStringLiteral("comer the.") << QStringList {QStringLiteral("en_US")} << QStringLiteral("es_ES");
    QTest::newRow("the previous item's territory gives way to one that knows a word it does not")
        << portuguese << QStringList {QStringLiteral("pt_BR")} << QStringLiteral("pt_PT");
    QTest::newRow("the previous item's territory goes on when it knows every word")
        << QStringLiteral("O não quer comer a sopa.") << QStringList {QStringLiteral("pt_BR")}
        << QStringLiteral("pt_BR");
    // en_US knows three of eleven words: other territories are not tried.
    QTest::newRow("a text its language mostly does not know keeps the first territory")
        << QStringLiteral("The colour of the centre is grey zzzz qqqq kkkk.") << QStringList()
        << QStringLiteral("en_US");
    // en_AU, en_CA, en_GB and en_ZA know every word; the first in code
    // order wins, the suggested one first.
    QTest::newRow("a suggested territory gives way to one that knows more words")
        << british << QStringList {QStringLiteral("es_AR"), QStringLiteral("en_US")} << QStringLiteral("en_AU");
    QTest::newRow("among territories that know as many words, a suggested one")
        << british << QStringList {QStringLiteral("en_US"), QStringLiteral("en_GB")} << QStringLiteral("en_GB");
    QTest::newRow("a suggestion the trigrams do not rank first does not outweigh the words")
        << british << QStringList {QStringLiteral("es_AR")} << QStringLiteral("en_AU");
}

void tst_GuessLanguage::regionalDictionaries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, suggestions);
    QFETCH(QString, expected);

    QCOMPARE(identifyInOwnProcess(text, suggestions), expected);
}

void tst_GuessLanguage::sameAnswerInEveryProcess_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("codes tied by words and profile") << american;
    QTest::newRow("territories tied by words") << british;
    QTest::newRow("variants of one locale") << french;
}

void tst_GuessLanguage::sameAnswerInEveryProcess()
{
    QFETCH(QString, text);

    const QString first = identifyInOwnProcess(text);
    QVERIFY2(!first.startsWith(QLatin1String("probe failed")), qPrintable(first));
    for (int run = 0; run < 4; ++run)
        QCOMPARE(identifyInOwnProcess(text), first);
}

void tst_GuessLanguage::loadsOnlyDictionariesThatCanWin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("failing");

    // The trigrams rank nl and en_US for "ruby ruby"; only en_US knows it.
    // Knowing every word, the suggested en_US cannot be beaten by nl, which
    // at best would tie and ranks after a suggestion.
    QTest::newRow("a suggestion that knows every word leaves the other candidates unloaded")
        << QStringLiteral("ruby ruby") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("en_US")}
        << QStringLiteral("en_US") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("en_US")} << QString();
    // en_US and de_DE, ranked by the trigrams, could each know more than the
    // suggested ru_RU, which knows nothing: both are asked.
    QTest::newRow("languages that can still win are asked")
        << QStringLiteral("hallo welt") << QStringList {QStringLiteral("ru_RU")} << QStringLiteral("de_DE")
        << QStringList {QStringLiteral("ru_RU"), QStringLiteral("en_US"), QStringLiteral("de_DE")} << QString();
    // Items of a longer text (the languages after "--text" are the text's).
    // nl knows none of the words; en_US and nl are as close by the trigrams.
    QTest::newRow("in a text, two words none of its languages knows load no other dictionary")
        << QStringLiteral("hallo welt") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("--text"), QStringLiteral("fr_FR")}
        << QStringLiteral("fr_FR") << QStringList {QStringLiteral("fr_FR")} << QString();
    QTest::newRow("in a text, a language the trigrams put no closer than the text's is not asked")
        << QStringLiteral("kmkm vxvx ruby") << QStringList {QStringLiteral("nl"), QStringLiteral("--text"), QStringLiteral("nl")}
        << QStringLiteral("nl") << QStringList {QStringLiteral("nl")} << QString();
    // fr_FR has none of the trigrams: nl, en_US and de_DE are far closer.
    // Knowing every word, en_US leaves de_DE, asked after it, unloaded.
    QTest::newRow("in a text, languages the trigrams put clearly closer are asked, and the one that knows the words wins")
        << QStringLiteral("kmkm vxvx ruby")
        << QStringList {QStringLiteral("fr_FR"), QStringLiteral("--text"), QStringLiteral("fr_FR")} << QStringLiteral("en_US")
        << QStringList {QStringLiteral("fr_FR"), QStringLiteral("nl"), QStringLiteral("en_US")} << QString();
    // One identification tries a dictionary that cannot be made once, though
    // the check of the first suggestion and the vote both ask for it.
    QTest::newRow("a suggestion whose dictionary cannot be made drops out")
        << QStringLiteral("ruby ruby") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("en_US")}
        << QStringLiteral("en_US") << QStringList {QStringLiteral("fr_FR"), QStringLiteral("en_US")}
        << QStringLiteral("fr_FR");
}

void tst_GuessLanguage::loadsOnlyDictionariesThatCanWin()
{
    QFETCH(QString, text);
    QFETCH(QStringList, suggestions);
    QFETCH(QString, expected);
    QFETCH(QStringList, opened);
    QFETCH(QString, failing);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString log = folder.filePath(QStringLiteral("opened"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LEXORN_TESTBACKEND_OPENED"), log);
    environment.insert(QStringLiteral("LEXORN_TESTBACKEND_FAILING"), failing);
    QCOMPARE(runProbe(environment, "models.rcc", text, suggestions), expected);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), opened);
}

LEXORN_TEST_MAIN(tst_GuessLanguage)

#include "tst_guesslanguage.moc"
