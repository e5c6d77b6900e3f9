#include "lexorntest.h"

#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>

#include <memory>

namespace {

// The X server every process of this test draws on.
QProcess *xServer = nullptr;

bool isMisspelledRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The longest horizontal run of misspelled-red pixels: an underline, where
// the red of the glyphs alone gives short runs.
int longestRedRun(const QImage &image)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = isMisspelledRed(image.pixel(x, y)) ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    return longest;
}

bool startXServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        qCritical("Xvfb is missing (scripts/install-deps.sh installs it)");
        return false;
    }
    xServer = new QProcess;
    // -displayfd 1: the server writes its display number to its output once
    // it accepts clients.
    xServer->start(program,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xServer->waitForStarted() || !xServer->waitForReadyRead(20000)) {
        qCritical("Xvfb did not start: %s", xServer->readAllStandardError().constData());
        return false;
    }
    const QByteArray display = xServer->readLine().trimmed();
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    return true;
}

} // namespace

class tst_QmlEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void typedMisspellingIsUnderlined();
    void suggestionFromTheMenuReplacesTheWord();
    void secondRightClickBringsTheMenuBack();

private:
    QString xdotool(const QStringList &arguments);
    QImage grabEditorWindow();

    QString xdotoolProgram;
    std::unique_ptr<QProcess> editor;
    QString editorOutput;
    WId window = 0;
};

void tst_QmlEditor::initTestCase()
{
    xdotoolProgram = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xdotoolProgram.isEmpty(), "xdotool is missing (scripts/install-deps.sh installs it)");
    // Where the editor, which runs outside Qt's test mode, looks.
    QSettings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Orvel/Lexorn.conf"), QSettings::IniFormat)
        .setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
}

void tst_QmlEditor::cleanup()
{
    if (editor) {
        editor->kill();
        editor->waitForFinished();
        editor.reset();
    }
}

QString tst_QmlEditor::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(xdotoolProgram, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << "xdotool" << arguments << "failed:" << process.readAllStandardError();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage tst_QmlEditor::grabEditorWindow()
{
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

void tst_QmlEditor::typedMisspellingIsUnderlined()
{
    editor = std::make_unique<QProcess>();
    // What it prints is read by the tests; the rest goes on to this output.
    connect(editor.get(), &QProcess::readyReadStandardError, this, [this] {
        const QByteArray printed = editor->readAllStandardError();
        editorOutput += QString::fromLocal8Bit(printed);
        fputs(printed.constData(), stderr);
    });
    editorOutput.clear();
    editor->start(qEnvironmentVariable("LEXORN_QMLEDITOR"), QStringList());
    QVERIFY2(editor->waitForStarted(), qPrintable(editor->errorString()));

    const QString id = xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"), QStringLiteral("Lexorn QML Editor")})
                           .section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(!id.isEmpty(), "the editor window did not appear");
    window = id.toULongLong();

    // No window manager: the keyboard goes to the window under the pointer,
    // and a click puts the caret into the text area. The pointer then rests
    // on the settings, away from the menu.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("150"), QStringLiteral("150"),
             QStringLiteral("click"), QStringLiteral("1")});
    xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("700"), QStringLiteral("400")});
    QTRY_VERIFY(!grabEditorWindow().isNull());
    QCOMPARE(longestRedRun(grabEditorWindow()), 0);

    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
             QStringLiteral("the wrold is the world")});

    QImage grab;
    QTRY_VERIFY_WITH_TIMEOUT((grab = grabEditorWindow(), longestRedRun(grab) >= 20), 10000);
    grab.save(QStringLiteral("qmleditor-typed.png"));
}

void tst_QmlEditor::suggestionFromTheMenuReplacesTheWord()
{
    typedMisspellingIsUnderlined();
    if (QTest::currentTestFailed())
        return;

    // The caret into "wrold", the menu from the keyboard, its first
    // suggestion ("world", from the test backend's list) chosen.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Home")});
    xdotool({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("Right")});
    xdotool({QStringLiteral("key"), QStringLiteral("Menu")});
    QTest::qWait(300);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    QImage grab;
    QTRY_VERIFY_WITH_TIMEOUT((grab = grabEditorWindow(), longestRedRun(grab) == 0), 10000);
    grab.save(QStringLiteral("qmleditor-replaced.png"));
}

void tst_QmlEditor::secondRightClickBringsTheMenuBack()
{
    typedMisspellingIsUnderlined();
    if (QTest::currentTestFailed())
        return;
    const QString id = QString::number(window);

    // Right-clicks on "wrold": the first menu dismissed, the second used
    // from the keyboard for its first suggestion.
    for (const char *key : {"Escape", "Down"}) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("55"),
                 QStringLiteral("15"), QStringLiteral("click"), QStringLiteral("3")});
        QTest::qWait(500);
        xdotool({QStringLiteral("key"), QLatin1String(key)});
    }
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    QImage grab;
    QTRY_VERIFY_WITH_TIMEOUT((grab = grabEditorWindow(), longestRedRun(grab) == 0), 10000);
    grab.save(QStringLiteral("qmleditor-second-click.png"));
    QVERIFY2(!editorOutput.contains(QLatin1String("Binding loop")), qPrintable(editorOutput));
}

int main(int argc, char *argv[])
{
    LexornTest::isolateUserFolders();
    if (!startXServer())
        return 1;
    int result;
    {
        QGuiApplication app(argc, argv);
        tst_QmlEditor tc;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&tc, argc, argv);
    }
    xServer->terminate();
    xServer->waitForFinished();
    delete xServer;
    return result;
}

#include "tst_qmleditor.moc"
