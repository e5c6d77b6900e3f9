#include "lexorntest.h"

#include <LexornCore/settings.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtTest/QtTest>

#include <algorithm>

// Runs the editor example on a real X server (xcb platform), types into it
// through the X server as a user would, and looks at the pixels.
class tst_Editor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void typedMisspelledWordIsUnderlinedInRed();
    void checkSpellingAppliesReplacementAndSavesUtf8();
    void wordsLeftInTheDialogLoseTheirUnderline_data();
    void wordsLeftInTheDialogLoseTheirUnderline();
    void languageComboSwitchesHighlighterLanguage();
    void fileInAnotherEncodingIsNotOpened();
    void settingsMenuOpensConfigurationDialog();

private:
    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr);
    WId visibleWindow(const QString &title, WId other = 0);
    void launchEditor(const QStringList &arguments);
    void startEditor(const QStringList &arguments);
    static void setLanguageDetection(bool detect);
    QImage grabEditor();

    QString m_xdotool;
    QProcess m_editor;
    WId m_window = 0;
    QImage m_lastGrab;
};

namespace {

// Red, also where the wavy line is blended into the white background or
// darkened by a descender that crosses it.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 140 && qRed(pixel) - qGreen(pixel) > 90 && qAbs(qGreen(pixel) - qBlue(pixel)) < 30;
}

bool isInk(QRgb pixel)
{
    return qMax(qMax(qRed(pixel), qGreen(pixel)), qBlue(pixel)) < 200;
}

struct Span {
    int left;
    int right;
};

// The horizontal extents of the words drawn in rows [top, bottom] of `after`
// and not of `before`: runs of columns holding new dark pixels, split at gaps
// of 3 or more columns. Runs narrower than 3 columns (the text cursor) are
// left out.
QVector<Span> newWords(const QImage &before, const QImage &after, int top, int bottom)
{
    QVector<Span> words;
    int runStart = -1;
    int lastInk = -10;
    for (int x = 0; x < after.width(); ++x) {
        bool ink = false;
        for (int y = qMax(top, 0); y <= bottom && !ink; ++y) {
            const QRgb pixel = after.pixel(x, y);
            ink = pixel != before.pixel(x, y) && isInk(pixel);
        }
        if (!ink)
            continue;
        if (x - lastInk > 3) {
            if (runStart >= 0 && lastInk - runStart >= 2)
                words.append({runStart, lastInk});
            runStart = x;
        }
        lastInk = x;
    }
    if (runStart >= 0 && lastInk - runStart >= 2)
        words.append({runStart, lastInk});
    return words;
}

// The horizontal extents of the red underlines, one per underlined word.
QVector<Span> redSpans(const QImage &image)
{
    QVector<Span> spans;
    for (int x = 0; x < image.width(); ++x) {
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            red = isRed(image.pixel(x, y));
        if (!red)
            continue;
        if (!spans.isEmpty() && x - spans.last().right <= 3)
            spans.last().right = x;
        else
            spans.append({x, x});
    }
    return spans;
}

} // namespace

bool tst_Editor::xdotool(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(m_xdotool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QImage tst_Editor::grabEditor()
{
    m_lastGrab = QGuiApplication::primaryScreen()->grabWindow(m_window).toImage().convertToFormat(QImage::Format_RGB32);
    return m_lastGrab;
}

void tst_Editor::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!m_xdotool.isEmpty(), "xdotool is missing (scripts/install-deps.sh installs it)");
}

void tst_Editor::cleanup()
{
    if (QTest::currentTestFailed() && !m_lastGrab.isNull()) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("tst_editor-failure.png"));
        m_lastGrab.save(path);
        qWarning() << "Last grab of the editor:" << path;
    }
    m_editor.kill();
    m_editor.waitForFinished();
}

// The first visible window with that title other than `other`, or 0.
WId tst_Editor::visibleWindow(const QString &title, WId other)
{
    QByteArray found;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title}, &found))
        return 0;
    for (const QByteArray &line : found.split('\n')) {
        const WId window = WId(line.trimmed().toULongLong());
        if (window != 0 && window != other)
            return window;
    }
    return 0;
}

// Stored for the editors started afterwards, which share this test's home.
void tst_Editor::setLanguageDetection(bool detect)
{
    Lexorn::Settings settings;
    settings.setAutodetectLanguage(detect);
    settings.save();
}

void tst_Editor::launchEditor(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LANGUAGE"));
    m_editor.setProcessEnvironment(environment);
    m_editor.setProcessChannelMode(QProcess::ForwardedChannels);
    m_editor.start(QStringLiteral(EDITOR),
                   QStringList {QStringLiteral("-geometry"), QStringLiteral("640x360+0+0")} + arguments);
    QVERIFY(m_editor.waitForStarted());
}

// Starts the editor and waits until its window has the keyboard focus.
void tst_Editor::startEditor(const QStringList &arguments)
{
    launchEditor(arguments);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT((m_window = visibleWindow(QStringLiteral("Lexorn Editor"))) != 0, 30000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(m_window)}));
}

void tst_Editor::typedMisspelledWordIsUnderlinedInRed()
{
    // Two words are too few to tell their language reliably.
    setLanguageDetection(false);
    startEditor({});
    if (QTest::currentTestFailed())
        return;
    // Let the first full pass over the empty document run.
    QTest::qWait(500);
    const QImage before = grabEditor();
    QVERIFY(!before.isNull());

    QVERIFY(xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("hello wrold ")}));
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT(
        (after = grabEditor(),
         std::any_of(reinterpret_cast<const QRgb *>(after.constBits()),
                     reinterpret_cast<const QRgb *>(after.constBits()) + after.width() * after.height(), isRed)),
        15000);

    int redLeft = after.width();
    int redRight = -1;
    int redTop = after.height();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (isRed(after.pixel(x, y))) {
                redLeft = qMin(redLeft, x);
                redRight = qMax(redRight, x);
                redTop = qMin(redTop, y);
            }
        }
    }
    // The line of text right above the underline holds the two typed words,
    // and the red is under "wrold" only.
    const QVector<Span> words = newWords(before, after, redTop - 20, redTop - 1);
    QCOMPARE(words.size(), 2);
    QVERIFY2(redLeft > words[0].right,
             qPrintable(QStringLiteral("red from x %1, \"hello\" ends at %2").arg(redLeft).arg(words[0].right)));
    QVERIFY(redLeft >= words[1].left - 3);
    QVERIFY(redRight <= words[1].right + 3);
    QVERIFY(redRight - redLeft >= (words[1].right - words[1].left) / 2);
}

void tst_Editor::checkSpellingAppliesReplacementAndSavesUtf8()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hello wrold \xe2\x80\x93 the world\n");
    file.close();
    setLanguageDetection(false);

    startEditor({path});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F7")}));
    WId dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = visibleWindow(QStringLiteral("Check Spelling"))) != 0, 15000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(dialog)}));
    // The replacement field holds the first suggestion, "world".
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+r")}));
    // The check ends with the completion message, a window of the same title.
    WId message = 0;
    QTRY_VERIFY_WITH_TIMEOUT((message = visibleWindow(QStringLiteral("Check Spelling"), dialog)) != 0, 15000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(message)}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindow(QStringLiteral("Check Spelling")), WId(0), 15000);

    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(m_window)}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")}));
    const QByteArray expected = "hello world \xe2\x80\x93 the world\n";
    const auto savedText = [&path] {
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(savedText(), expected, 15000);
}

void tst_Editor::wordsLeftInTheDialogLoseTheirUnderline_data()
{
    QTest::addColumn<QString>("keys"); // in the dialog, on the word
    QTest::addColumn<QByteArray>("word"); // one of its own: word lists outlive a row
    QTest::addColumn<int>("underlinesAfter");

    QTest::newRow("Ignore All") << "alt+g" << QByteArray("zorbl") << 0;
    QTest::newRow("Add to Dictionary") << "alt+w shift+Tab space" << QByteArray("quxle") << 0;
    QTest::newRow("Ignore: this occurrence only") << "alt+i" << QByteArray("blorp") << 1;
}

void tst_Editor::wordsLeftInTheDialogLoseTheirUnderline()
{
    QFETCH(QString, keys);
    QFETCH(QByteArray, word);
    QFETCH(int, underlinesAfter);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    LexornTest::writeFile(path, "hello " + word + " and the world\n");
    setLanguageDetection(false);

    startEditor({path});
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(redSpans(grabEditor()).size(), 1, 15000);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F7")}));
    WId dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = visibleWindow(QStringLiteral("Check Spelling"))) != 0, 15000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(dialog)}));
    QVERIFY(xdotool(QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")}
                    + keys.split(QLatin1Char(' '))));
    WId message = 0;
    QTRY_VERIFY_WITH_TIMEOUT((message = visibleWindow(QStringLiteral("Check Spelling"), dialog)) != 0, 15000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(message)}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindow(QStringLiteral("Check Spelling")), WId(0), 15000);

    // At once, without the user touching the text.
    QTRY_COMPARE_WITH_TIMEOUT(redSpans(grabEditor()).size(), underlinesAfter, 5000);
    QTest::qWait(300);
    QCOMPARE(redSpans(grabEditor()).size(), underlinesAfter);
}

void tst_Editor::languageComboSwitchesHighlighterLanguage()
{
    // English beyond doubt, with one misspelled word; in German nearly every
    // word is unknown.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the quick brown fox jumps over the lazy dog and we think this is a good day to write one more wrold\n");
    file.close();
    setLanguageDetection(true);

    startEditor({path});
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(redSpans(grabEditor()).size(), 1, 15000);
    // The tool bar's combo box, then the dictionary after English: German,
    // which holds although the sentence was detected as English.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+l"), QStringLiteral("Down")}));
    QTRY_VERIFY_WITH_TIMEOUT(redSpans(grabEditor()).size() > 10, 15000);
}

void tst_Editor::fileInAnotherEncodingIsNotOpened()
{
    // Latin-1: opened as UTF-8 and saved, the letters would be lost.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("latin1.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("na\xefve caf\xe9\n");
    file.close();

    launchEditor({path});
    if (QTest::currentTestFailed())
        return;
    WId warning = 0;
    QTRY_VERIFY_WITH_TIMEOUT((warning = visibleWindow(QStringLiteral("Open"))) != 0, 30000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(warning)}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    // The editor comes up without the file.
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("untitled.txt")) != 0, 15000);
    QCOMPARE(visibleWindow(QStringLiteral("latin1.txt")), WId(0));
}

void tst_Editor::settingsMenuOpensConfigurationDialog()
{
    startEditor({});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+s"), QStringLiteral("Return")}));
    WId dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = visibleWindow(QStringLiteral("Spell Checking Configuration"))) != 0, 15000);
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(dialog)}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindow(QStringLiteral("Spell Checking Configuration")), WId(0), 15000);
}

// Run on an X server (lexorn_add_test(... XVFB)); the test and the editors
// it starts share one temporary home.
int main(int argc, char *argv[])
{
    LexornTest::isolateUserFolders();
    // Without test mode this process finds the settings where the editors
    // look for them.
    QStandardPaths::setTestModeEnabled(false);
    QGuiApplication app(argc, argv);
    tst_Editor test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editor.moc"
