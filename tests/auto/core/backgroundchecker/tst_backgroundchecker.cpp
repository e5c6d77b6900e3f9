#include "lexorntest.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <functional>

using Lexorn::BackgroundChecker;
using Lexorn::Loader;
using Lexorn::SettingsImpl;
using Lexorn::Speller;

namespace {

const QString doneEvent = QStringLiteral("done");

QString wordEvent(const QString &word, int start)
{
    return word + QLatin1Char('@') + QString::number(start);
}

// Records what a checker reports, in order, as "word@start" and "done", and
// notes every report that arrives inside one of the calls made through it:
// reports must come from the event loop only.
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(BackgroundChecker *checker, QStringList *log = nullptr)
        : m_checker(checker)
        , m_log(log ? log : &m_ownLog)
    {
        connect(checker, &BackgroundChecker::misspelling, this, [this](const QString &word, int start) {
            // The word must be where the checker says it is in its own text.
            if (m_checker->text().mid(start, word.size()) != word)
                m_inconsistent.append(wordEvent(word, start));
            record(wordEvent(word, start));
        });
        connect(checker, &BackgroundChecker::done, this, [this] { record(doneEvent); });
    }

    // Makes a call on the checker; nothing may be reported before it returns.
    void call(const std::function<void()> &f)
    {
        m_insideCall = true;
        f();
        m_insideCall = false;
    }

    // Runs the event loop until the next report arrives; empty if none comes.
    QString next()
    {
        if (m_delivered == m_reports.size()) {
            QEventLoop loop;
            connect(this, &Recorder::recorded, &loop, &QEventLoop::quit);
            // Guards against a hang only; nothing here depends on the time taken.
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return m_delivered < m_reports.size() ? m_reports.at(m_delivered++) : QString();
    }

    // Runs every pending event; returns what was reported meanwhile.
    QStringList settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QStringList late = m_reports.mid(m_delivered);
        m_delivered = m_reports.size();
        return late;
    }

    // Checks @p text with continueChecking() after each word; the reports in order.
    QStringList checkAll(const QString &text)
    {
        call([&] { m_checker->setText(text); });
        return collect();
    }

    // Continues after the word reported last, up to done().
    QStringList resumeToEnd()
    {
        call([&] { m_checker->continueChecking(); });
        return collect();
    }

    // Collects reports up to done(), continuing after each word.
    QStringList collect()
    {
        QStringList reports;
        for (int guard = 0; guard < 1000; ++guard) {
            const QString report = next();
            reports.append(report);
            if (report.isEmpty() || report == doneEvent)
                break;
            call([&] { m_checker->continueChecking(); });
        }
        return reports;
    }

    QStringList nested() const
    {
        return m_nested;
    }
    QStringList inconsistent() const
    {
        return m_inconsistent;
    }

Q_SIGNALS:
    void recorded();

private:
    void record(const QString &report)
    {
        if (m_insideCall)
            m_nested.append(report);
        m_reports.append(report);
        m_log->append(report);
        Q_EMIT recorded();
    }

    BackgroundChecker *m_checker;
    QStringList m_ownLog;
    QStringList *m_log;
    QStringList m_reports;
    int m_delivered = 0;
    bool m_insideCall = false;
    QStringList m_nested;
    QStringList m_inconsistent;
};

// Feeds its chunks one by one and logs the hook calls into the same log as
// its Recorder, so the order of hooks and reports can be compared.
class ChunkedChecker : public BackgroundChecker
{
    Q_OBJECT
public:
    ChunkedChecker(const QStringList &chunks, QStringList *log)
        : BackgroundChecker(Speller(QStringLiteral("en_US")))
        , m_chunks(chunks)
        , m_log(log)
    {
    }

protected:
    QString fetchMoreText() override
    {
        m_log->append(QStringLiteral("fetch"));
        return m_chunks.isEmpty() ? QString() : m_chunks.takeFirst();
    }

    void finishedCurrentFeed() override
    {
        m_log->append(QStringLiteral("finished"));
    }

private:
    QStringList m_chunks;
    QStringList *m_log;
};

// A checker in US English that never detects languages, so that the
// reports depend on the walk alone.
struct EnglishChecker {
    EnglishChecker()
        : checker(Speller(QStringLiteral("en_US")))
        , recorder(&checker)
    {
        checker.setAutoDetectLanguageDisabled(true);
    }

    BackgroundChecker checker;
    Recorder recorder;
};

} // namespace

class tst_BackgroundChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before the Loader reads the settings: a default language the test backend serves.
        LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
        QVERIFY(Speller(QStringLiteral("en_US")).isValid());
    }

    void cleanup()
    {
        Speller options;
        options.setAttribute(Speller::CheckUppercase, true);
        options.setAttribute(Speller::AutodetectLanguage, true);
    }

    void reports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty text: done only") << "" << QStringList {doneEvent};
        QTest::newRow("all words correct: done only") << "Hello world. The day is good." << QStringList {doneEvent};
        QTest::newRow("two in one sentence, in order")
            << "the wrold and teh day" << QStringList {wordEvent("wrold", 4), wordEvent("teh", 14), doneEvent};
        QTest::newRow("start counted from the text, not the sentence")
            << "Hello world. The wrold is good.\nA teh day."
            << QStringList {wordEvent("wrold", 17), wordEvent("teh", 34), doneEvent};
        QTest::newRow("start in UTF-16 code units")
            << QString::fromUtf8("\xF0\x9F\x98\x80 hello wrold") << QStringList {wordEvent("wrold", 9), doneEvent};
        QTest::newRow("words of an e-mail address are not checked")
            << "write to wrold@exmple.com now" << QStringList {doneEvent};
        QTest::newRow("words of a URL's query are not checked")
            << "See https://www.youtube.com/watch?v=dQw4w9WgXcQ and "
               "https://en.wikipedia.org/w/index.php?title=Spell_checker&oldid=12345 teh day."
            << QStringList {wordEvent("teh", 121), doneEvent};
        QTest::newRow("a token starting with a digit is not checked") << "the 4wrold day" << QStringList {doneEvent};
        // Words of scripts that touch, or that lie outside the Basic
        // Multilingual Plane, are each checked where they stand.
        QTest::newRow("Latin word touching a Katakana word")
            << QString::fromUtf8("the wrold\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A day")
            << QStringList {wordEvent("wrold", 4),
                            wordEvent(QString::fromUtf8("\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A"), 9),
                            doneEvent};
        QTest::newRow("Katakana word touching a Latin word")
            << QString::fromUtf8("\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8Awrold day")
            << QStringList {wordEvent(QString::fromUtf8("\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A"), 0),
                            wordEvent("wrold", 4), doneEvent};
        QTest::newRow("Deseret word, surrogate pairs")
            << QString::fromUtf8("the \xF0\x90\x90\x94\xF0\x90\x90\xAF\xF0\x90\x91\x85 day")
            << QStringList {wordEvent(QString::fromUtf8("\xF0\x90\x90\x94\xF0\x90\x90\xAF\xF0\x90\x91\x85"), 4),
                            doneEvent};
    }

    void reports()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);

        EnglishChecker c;
        QCOMPARE(c.recorder.checkAll(text), expected);
        QCOMPARE(c.recorder.nested(), QStringList());
        QCOMPARE(c.recorder.inconsistent(), QStringList());
        QCOMPARE(c.checker.text(), text);
    }

    void pausesAtEachWord()
    {
        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(QStringLiteral("teh wrold xyzzy qqqq")); });
        QCOMPARE(c.recorder.next(), wordEvent("teh", 0));
        QCOMPARE(c.recorder.settle(), QStringList());

        for (const QString &expected : {wordEvent("wrold", 4), wordEvent("xyzzy", 10)}) {
            c.recorder.call([&] { c.checker.continueChecking(); });
            QCOMPARE(c.recorder.next(), expected);
            QCOMPARE(c.recorder.settle(), QStringList());
        }

        // stop() does nothing here: the checker stays paused, and a step
        // already queued still runs.
        c.recorder.call([&] { c.checker.stop(); });
        QCOMPARE(c.recorder.settle(), QStringList());
        c.recorder.call([&] {
            c.checker.continueChecking();
            c.checker.stop();
        });
        QCOMPARE(c.recorder.next(), wordEvent("qqqq", 16));
        QCOMPARE(c.recorder.resumeToEnd(), QStringList {doneEvent});

        // Idle: continuing finds nothing and ends again.
        c.recorder.call([&] { c.checker.continueChecking(); });
        QCOMPARE(c.recorder.next(), doneEvent);
        QCOMPARE(c.recorder.nested(), QStringList());
    }

    // Requests made before the event loop runs share one step: the caller
    // must never be shown a word past one it has not decided on yet.
    // Calls: "set:text", "continue", "start".
    void atMostOneStepPending_data()
    {
        QTest::addColumn<QString>("pausedOn"); // text checked up to its first word first; empty: idle
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("report"); // the one report that follows

        QTest::newRow("setText, setText")
            << "" << QStringList {"set:teh wrold", "set:xyzzy qqqq"} << wordEvent("xyzzy", 0);
        QTest::newRow("setText, continueChecking")
            << "" << QStringList {"set:teh wrold", "continue"} << wordEvent("teh", 0);
        QTest::newRow("continueChecking twice while paused")
            << "teh wrold xyzzy" << QStringList {"continue", "continue"} << wordEvent("wrold", 4);
        QTest::newRow("continueChecking, then setText while paused")
            << "teh wrold xyzzy" << QStringList {"continue", "set:qqqq teh"} << wordEvent("qqqq", 0);
        QTest::newRow("start, then setText") << "" << QStringList {"start", "set:the wrold"} << wordEvent("wrold", 4);
        QTest::newRow("setText, start: the empty feed") << "" << QStringList {"set:teh wrold", "start"} << doneEvent;
    }

    void atMostOneStepPending()
    {
        QFETCH(QString, pausedOn);
        QFETCH(QStringList, calls);
        QFETCH(QString, report);

        EnglishChecker c;
        if (!pausedOn.isEmpty()) {
            c.recorder.call([&] { c.checker.setText(pausedOn); });
            QVERIFY(!c.recorder.next().isEmpty());
        }
        c.recorder.call([&] {
            for (const QString &call : qAsConst(calls)) {
                if (call.startsWith(QLatin1String("set:")))
                    c.checker.setText(call.mid(4));
                else if (call == QLatin1String("start"))
                    c.checker.start();
                else
                    c.checker.continueChecking();
            }
        });
        QCOMPARE(c.recorder.next(), report);
        QCOMPARE(c.recorder.settle(), QStringList());
        QCOMPARE(c.recorder.nested(), QStringList());
    }

    void copyOfAnInvalidSpellerChecksNothing()
    {
        // No dictionary for the language: the neutral answer is that every
        // word is correct, not a check in the default language.
        QTest::ignoreMessage(QtWarningMsg, "No language dictionaries for the language: \"xx_XX\"");
        BackgroundChecker checker(Speller(QStringLiteral("xx_XX")));
        checker.setAutoDetectLanguageDisabled(true);
        QVERIFY(!checker.speller().isValid());
        QCOMPARE(checker.speller().language(), QString());

        Recorder recorder(&checker);
        QCOMPARE(recorder.checkAll(QStringLiteral("the wrold and teh day")), QStringList {doneEvent});
    }

    void setTextWhilePausedRestarts()
    {
        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(QStringLiteral("the wrold and teh day")); });
        QCOMPARE(c.recorder.next(), wordEvent("wrold", 4));
        QCOMPARE(c.recorder.checkAll(QStringLiteral("xyzzy and teh")),
                 QStringList({wordEvent("xyzzy", 0), wordEvent("teh", 10), doneEvent}));
        QCOMPARE(c.recorder.nested(), QStringList());
    }

    void replace_data()
    {
        QTest::addColumn<QString>("replacement");

        QTest::newRow("three longer") << "worldxyz";
        QTest::newRow("same length") << "world";
        QTest::newRow("shorter") << "wo";
        QTest::newRow("removed") << "";
    }

    void replace()
    {
        QFETCH(QString, replacement);
        const QString text = QStringLiteral("the wrold and teh day. Then xyzzy is here.");
        const int delta = replacement.size() - 5;

        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(text); });
        QCOMPARE(c.recorder.next(), wordEvent("wrold", 4));
        c.recorder.call([&] { c.checker.replace(4, QStringLiteral("wrold"), replacement); });
        QCOMPARE(c.recorder.settle(), QStringList());

        QString edited = text;
        edited.replace(4, 5, replacement);
        QCOMPARE(c.checker.text(), edited);

        // The walk goes on after the replaced word, in this sentence and the next.
        QCOMPARE(c.recorder.resumeToEnd(),
                 QStringList({wordEvent("teh", 14 + delta), wordEvent("xyzzy", 28 + delta), doneEvent}));
        QCOMPARE(c.recorder.inconsistent(), QStringList());
        QCOMPARE(c.checker.text(), edited);
    }

    void feeds_data()
    {
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no chunk") << QStringList() << QStringList({"fetch", "finished", "fetch", doneEvent});
        QTest::newRow("two chunks, positions in each chunk")
            << QStringList({"hello wrold.", "the day. teh day"})
            << QStringList({"fetch", wordEvent("wrold", 6), "finished", "fetch", wordEvent("teh", 9), "finished",
                            "fetch", doneEvent});
        QTest::newRow("an empty chunk is a feed too")
            << QStringList({"", "xyzzy"})
            << QStringList({"fetch", "finished", "fetch", wordEvent("xyzzy", 0), "finished", "fetch", doneEvent});
    }

    void feeds()
    {
        QFETCH(QStringList, chunks);
        QFETCH(QStringList, expected);

        QStringList log;
        ChunkedChecker checker(chunks, &log);
        checker.setAutoDetectLanguageDisabled(true);
        Recorder recorder(&checker, &log);
        recorder.call([&] { checker.start(); });
        recorder.collect();
        QCOMPARE(recorder.settle(), QStringList());
        QCOMPARE(log, expected);
        QCOMPARE(recorder.nested(), QStringList());
    }

    void plainStartEndsAtOnce()
    {
        EnglishChecker c;
        c.recorder.call([&] { c.checker.start(); });
        QCOMPARE(c.recorder.collect(), QStringList {doneEvent});
        QCOMPARE(c.checker.text(), QString());
    }

    void upperCase_data()
    {
        QTest::addColumn<bool>("checkUppercase");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("checked") << true
                                 << QStringList({wordEvent("XYZZY", 4), wordEvent("Qqqq", 10), wordEvent("ABCDE", 20),
                                                 doneEvent});
        QTest::newRow("not checked: capitals only are skipped")
            << false << QStringList({wordEvent("Qqqq", 10), doneEvent});
    }

    void upperCase()
    {
        QFETCH(bool, checkUppercase);
        QFETCH(QStringList, expected);

        Speller().setAttribute(Speller::CheckUppercase, checkUppercase);
        EnglishChecker c;
        QCOMPARE(c.recorder.checkAll(QStringLiteral("the XYZZY Qqqq day. ABCDE")), expected);
    }

    void upperCaseOptionTakesEffectAtNextSentence()
    {
        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(QStringLiteral("teh ABCDE. FGHIJ teh.")); });
        QCOMPARE(c.recorder.next(), wordEvent("teh", 0));
        Speller().setAttribute(Speller::CheckUppercase, false);
        QCOMPARE(c.recorder.resumeToEnd(), QStringList({wordEvent("ABCDE", 4), wordEvent("teh", 17), doneEvent}));
    }

    void detection_data()
    {
        QTest::addColumn<bool>("attribute");
        QTest::addColumn<bool>("disabledOnChecker");
        QTest::addColumn<QStringList>("expected");

        const QString text =
            QStringLiteral("Der Hund ist gut und das Haus ist groß. The dog is good and the wrold is new.");
        QTest::addColumn<QString>("text");

        QTest::newRow("on: each sentence in its own language")
            << true << false << QStringList({wordEvent("wrold", 64), doneEvent}) << text;
        QTest::newRow("disabled on the checker: English throughout")
            << true << true << QStringList({wordEvent("Der", 0), wordEvent("Hund", 4), wordEvent("ist", 9)}) << text;
        QTest::newRow("off in the settings: English throughout")
            << false << false << QStringList({wordEvent("Der", 0), wordEvent("Hund", 4), wordEvent("ist", 9)}) << text;
    }

    void detection()
    {
        QFETCH(bool, attribute);
        QFETCH(bool, disabledOnChecker);
        QFETCH(QStringList, expected);
        QFETCH(QString, text);

        Speller().setAttribute(Speller::AutodetectLanguage, attribute);
        BackgroundChecker checker(Speller(QStringLiteral("en_US")));
        checker.setAutoDetectLanguageDisabled(disabledOnChecker);
        QCOMPARE(checker.autoDetectLanguageDisabled(), disabledOnChecker);
        Recorder recorder(&checker);
        recorder.call([&] { checker.setText(text); });

        QStringList reports;
        while (reports.size() < expected.size()) {
            reports.append(recorder.next());
            if (reports.constLast() == doneEvent)
                break;
            recorder.call([&] { checker.continueChecking(); });
        }
        QCOMPARE(reports, expected);
        QCOMPARE(checker.speller().language(), QStringLiteral("en_US"));
    }

    void context_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // 30 and 31 characters before the word, then a tail long enough to fill the window.
        const QString tail = QStringLiteral(" is the day and the world is good and here");
        const QString lead30 = QStringLiteral("the day is good and the world ");
        const QString lead31 = QStringLiteral("the day is good and the world  ");
        const QString marked30 = lead30 + QStringLiteral("<b>wrold</b>") + tail;
        const QString marked31 = lead31 + QStringLiteral("<b>wrold</b>") + tail;
        QTest::newRow("word at 30: from the start") << lead30 + "wrold" + tail << marked30.left(60) + "...";
        QTest::newRow("word at 31: dots on both sides")
            << lead31 + "wrold" + tail << "..." + marked31.mid(11, 60) + "...";
        QTest::newRow("short text: dots all the same") << "a wrold"
                                                       << "a <b>wrold</b>...";
        QTest::newRow("line feeds become spaces") << "the\nday\nwrold\nis"
                                                  << "the day <b>wrold</b> is...";
        QTest::newRow("text and markup-like text escaped")
            << "you & me <a>do</a> the day wrold is good"
            << "you &amp; me &lt;a&gt;do&lt;/a&gt; the day <b>wrold</b> is good...";
        // The word at 36: the window covers 20 characters before it, the
        // markup and 28 after it, counted before escaping.
        QTest::newRow("window counted before escaping, entities whole")
            << "the day is good and " + QStringLiteral("&").repeated(15) + " wrold " + QStringLiteral("&").repeated(40)
            << "...and " + QStringLiteral("&amp;").repeated(15) + " <b>wrold</b> "
                + QStringLiteral("&amp;").repeated(27) + "...";
        const QString longWord = QStringLiteral("q").repeated(50);
        QTest::newRow("a word longer than the window keeps its closing tag")
            << lead31 + longWord << "..." + lead31.mid(11) + "<b>" + longWord.left(37) + "</b>...";
    }

    void context()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);

        EnglishChecker c;
        QCOMPARE(c.checker.currentContext(), QString());
        c.recorder.call([&] { c.checker.setText(text); });
        QVERIFY(!c.recorder.next().isEmpty());
        QCOMPARE(c.checker.currentContext(), expected);

        // The excerpt is kept while the walk moves on, up to the end.
        QCOMPARE(c.recorder.resumeToEnd().constLast(), doneEvent);
        QCOMPARE(c.checker.currentContext(), expected);

        c.recorder.call([&] { c.checker.setText(text); });
        QCOMPARE(c.checker.currentContext(), QString());
    }

    void contextFollowsReplacement_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");

        // The feed is "the day wrold is good", the word reported at 8.
        QTest::newRow("the word itself, escaped in bold") << 8 << 5 << "<i>&</i>"
                                                          << "the day <b>&lt;i&gt;&amp;&lt;/i&gt;</b> is good...";
        QTest::newRow("an edit before it moves it") << 0 << 3 << "a"
                                                    << "a day <b>wrold</b> is good...";
        QTest::newRow("an edit after it leaves it") << 14 << 2 << "was"
                                                    << "the day <b>wrold</b> was good...";
        QTest::newRow("an edit reaching into it grows it") << 4 << 6 << "to"
                                                           << "the <b>toold</b> is good...";
    }

    void contextFollowsReplacement()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);

        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(QStringLiteral("the day wrold is good")); });
        QCOMPARE(c.recorder.next(), wordEvent("wrold", 8));
        c.checker.replace(start, QString(length, QLatin1Char('-')), replacement);
        QCOMPARE(c.checker.currentContext(), expected);
    }

    void replaceOutsideTheTextIsIgnored_data()
    {
        QTest::addColumn<int>("start");

        QTest::newRow("negative") << -1;
        QTest::newRow("beyond the end") << 22;
    }

    void replaceOutsideTheTextIsIgnored()
    {
        QFETCH(int, start);

        EnglishChecker c;
        c.recorder.call([&] { c.checker.setText(QStringLiteral("the day wrold is teh")); });
        QCOMPARE(c.recorder.next(), wordEvent("wrold", 8));
        c.checker.replace(start, QStringLiteral("abc"), QStringLiteral("xyz"));
        QCOMPARE(c.checker.text(), QStringLiteral("the day wrold is teh"));
        QCOMPARE(c.recorder.resumeToEnd(), QStringList({wordEvent("teh", 17), doneEvent}));
    }

    void ignoredWordsAreNotReported_data()
    {
        QTest::addColumn<QStringList>("ignored"); // added to the stored list
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("the built-in list") << QStringList() << "Lexorn and libxml and Nuspell with teh"
                                           << QStringList({wordEvent("teh", 35), doneEvent});
        QTest::newRow("a word the user added")
            << QStringList({"wrold"}) << "the wrold and teh" << QStringList({wordEvent("teh", 14), doneEvent});
        QTest::newRow("only as written") << QStringList({"wrold"}) << "the Wrold and teh"
                                         << QStringList({wordEvent("Wrold", 4), wordEvent("teh", 14), doneEvent});
    }

    void ignoredWordsAreNotReported()
    {
        QFETCH(QStringList, ignored);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);

        SettingsImpl *settings = Loader::openLoader()->settings();
        const QStringList before = settings->currentIgnoreList();
        for (const QString &word : qAsConst(ignored))
            settings->addWordToIgnore(word);
        EnglishChecker c;
        const QStringList reports = c.recorder.checkAll(text);
        settings->setCurrentIgnoreList(before);
        QCOMPARE(reports, expected);
    }

    void wordOperations()
    {
        BackgroundChecker checker(Speller(QStringLiteral("en_US")));
        QCOMPARE(checker.speller().language(), QStringLiteral("en_US"));
        QVERIFY(checker.checkWord(QStringLiteral("hello")));
        QVERIFY(!checker.checkWord(QStringLiteral("sessionword")));
        QCOMPARE(checker.suggest(QStringLiteral("teh")), QStringList({"the", "tea"}));

        QVERIFY(checker.addWordToSession(QStringLiteral("sessionword")));
        QVERIFY(checker.checkWord(QStringLiteral("sessionword")));
        QVERIFY(checker.addWordToPersonal(QStringLiteral("personalword")));
        QVERIFY(Speller(QStringLiteral("en_US")).isCorrect(QStringLiteral("personalword")));

        checker.changeLanguage(QStringLiteral("de_DE"));
        QCOMPARE(checker.speller().language(), QStringLiteral("de_DE"));
        QVERIFY(checker.checkWord(QStringLiteral("Straße")));
        checker.setSpeller(Speller(QStringLiteral("fr_FR")));
        QCOMPARE(checker.speller().language(), QStringLiteral("fr_FR"));
    }

    void deletedByReceiver_data()
    {
        QTest::addColumn<bool>("onDone");

        QTest::newRow("on misspelling") << false;
        QTest::newRow("on done") << true;
    }

    // A host may drop the checker in its slot; the step must not touch it afterwards.
    void deletedByReceiver()
    {
        QFETCH(bool, onDone);

        QPointer<BackgroundChecker> checker = new BackgroundChecker(Speller(QStringLiteral("en_US")));
        checker->setAutoDetectLanguageDisabled(true);
        QEventLoop loop;
        const auto drop = [&] {
            delete checker.data();
            loop.quit();
        };
        if (onDone)
            connect(checker.data(), &BackgroundChecker::done, &loop, drop);
        else
            connect(checker.data(), &BackgroundChecker::misspelling, &loop, drop);
        checker->setText(onDone ? QStringLiteral("the day") : QStringLiteral("the wrold and teh day"));
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(checker.isNull());
        QCoreApplication::processEvents();
    }

    // Random edits at random places while paused: no crash, and every word is
    // reported where the checker's own text holds it.
    void randomReplacements_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("detect");

        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %u", seed) << seed << (seed % 8 == 0);
    }

    void randomReplacements()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, detect);

        QRandomGenerator random(seed);
        const QStringList pieces = {"the",
                                    "day",
                                    "world",
                                    "good",
                                    "wrold",
                                    "teh",
                                    "xyzzy",
                                    "QQQ",
                                    "Straße",
                                    " ",
                                    " ",
                                    ". ",
                                    ", ",
                                    "\n",
                                    "! ",
                                    QString::fromUtf8("\xF0\x9F\x98\x80"),
                                    QString::fromUtf8("\xC3\xBC"),
                                    "a@b.c",
                                    "http://x.y",
                                    "<&>",
                                    "3rd"};
        const auto randomText = [&](int count) {
            QString s;
            for (int i = 0; i < count; ++i)
                s += pieces.at(random.bounded(pieces.size()));
            return s;
        };

        BackgroundChecker checker(Speller(QStringLiteral("en_US")));
        checker.setAutoDetectLanguageDisabled(!detect);
        Recorder recorder(&checker);
        QString model = randomText(60);
        recorder.call([&] { checker.setText(model); });

        int reports = 0;
        for (;;) {
            const QString report = recorder.next();
            QVERIFY(!report.isEmpty());
            if (report == doneEvent)
                break;
            QVERIFY2(++reports < 2000, "the walk does not end");
            QVERIFY(checker.currentContext().contains(QLatin1String("<b>")));

            // Edits stop after a while, so that the walk must come to its end.
            const int edits = reports < 200 ? random.bounded(4) : 0;
            for (int i = 0; i < edits; ++i) {
                const int start = random.bounded(-2, model.size() + 3);
                const QString oldText(random.bounded(12), QLatin1Char('-'));
                const QString newText = randomText(random.bounded(3));
                recorder.call([&] { checker.replace(start, oldText, newText); });
                if (start >= 0 && start <= model.size())
                    model.replace(start, qMin(oldText.size(), model.size() - start), newText);
                QCOMPARE(checker.text(), model);
                checker.currentContext();
            }
            recorder.call([&] { checker.continueChecking(); });
        }
        QCOMPARE(recorder.inconsistent(), QStringList());
        QCOMPARE(recorder.nested(), QStringList());
        QCOMPARE(checker.text(), model);
    }
};

LEXORN_TEST_MAIN(tst_BackgroundChecker)

#include "tst_backgroundchecker.moc"
