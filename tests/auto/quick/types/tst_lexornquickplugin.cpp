/*
 * Loads the built plug-in from the path in LEXORN_QUICK_PLUGIN and checks what a QML application
 * gets from it. initTestCase() has to come first: it makes sure the trigram resource is absent and
 * then loads the library through the loader that the other tests share. These look at the plug-in
 * object, its embedded metadata and the types it registers, and finally at the resource that
 * loading has brought in.
 */
#include "messagecapture.h"
#include "quicktestfixture.h"

#include <LexornCore/guesslanguage.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLibrary>
#include <QtCore/QPluginLoader>
#include <QtCore/QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>

const QString modelsResource = QStringLiteral(":/orvel.lexorn/trigrams.map");

// The plug-in as the QML engine sees it: the file built in this tree,
// loaded through its two entry points.
class tst_LexornQuickPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void instanceIsOneObject();
    void metadata();
    void registersUnderTheUriGiven_data();
    void registersUnderTheUriGiven();
    void bringsTheTrigramModels();

private:
    // Loaded once in initTestCase() and never unloaded here, so types registered by one test keep
    // valid code behind them in the next.
    QPluginLoader loader;
};

void tst_LexornQuickPlugin::initTestCase()
{
    // This test links no trigram models of its own.
    QVERIFY(!QFile::exists(modelsResource));
    // The absence of the resource has to be checked before this point, as loading the library is
    // what adds it.
    loader.setFileName(qEnvironmentVariable("LEXORN_QUICK_PLUGIN"));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
}

void tst_LexornQuickPlugin::instanceIsOneObject()
{
    using InstanceFunction = QObject *(*)();
    // The library is already loaded, so this second handle reaches the same copy; it is needed
    // because QPluginLoader offers no way to look up a plain symbol.
    QLibrary library(loader.fileName());
    const auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QObject *first = instance();
    QVERIFY(first);
    QCOMPARE(instance(), first);
    QCOMPARE(loader.instance(), first);
    QVERIFY(!first->parent());
    QCOMPARE(first->metaObject()->className(), "LexornQuickPlugin");
    QVERIFY(qobject_cast<QQmlExtensionPlugin *>(first));
}

void tst_LexornQuickPlugin::metadata()
{
    const QJsonObject metaData = loader.metaData();
    QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface"));
    QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("LexornQuickPlugin"));
    // The outer object is written by Qt's build tools; what the plug-in itself declares sits one
    // level down, under "MetaData".
    const QJsonArray uri = metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("uri")).toArray();
    QCOMPARE(uri, QJsonArray {QStringLiteral("orvel.lexorn")});
}

void tst_LexornQuickPlugin::registersUnderTheUriGiven_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");

    QTest::newRow("highlighter") << "SpellcheckHighlighter"
                                 << "SpellcheckHighlighter";
    // The QML name leaves out the C++ namespace, hence the separate column for the class.
    QTest::newRow("settings") << "Settings"
                              << "Lexorn::Settings";
}

void tst_LexornQuickPlugin::registersUnderTheUriGiven()
{
    QFETCH(QString, type);
    QFETCH(QString, className);

    // This function runs once for each row, while registered types belong to the whole process, so
    // the static flag keeps the registration to a single call.
    static bool registered = false;
    if (!registered) {
        // The plug-in's metadata names "orvel.lexorn". Registering under another name shows that
        // the types go where the argument says and not to a fixed URI.
        qobject_cast<QQmlExtensionPlugin *>(loader.instance())->registerTypes("lexorn.test.elsewhere");
        registered = true;
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import lexorn.test.elsewhere 1.0\n" + type.toUtf8() + " {}", QUrl());
    // create() leaves ownership with the caller. Declared after the engine and the component, the
    // object is destroyed before both.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QVERIFY(!object->parent());

    QQmlComponent otherVersion(&engine);
    otherVersion.setData("import lexorn.test.elsewhere 2.0\n" + type.toUtf8() + " {}", QUrl());
    // Only the 1.0 import is served; another major version has to fail at the import, before an
    // object is made.
    QVERIFY(otherVersion.isError());
}

// A QML application has no build step that could link the models: loading
// the module must be enough for language detection to use them.
void tst_LexornQuickPlugin::bringsTheTrigramModels()
{
    QVERIFY(QFile::exists(modelsResource));
    MessageCapture messages;
    Lexorn::GuessLanguage guesser;
    guesser.setLimits(5, 0.1);
    guesser.identify(QStringLiteral("Das Haus ist alt und der Garten ist gut."));
    messages.stop();
    // The language found is not checked, only that no warning speaks of trigrams. Other warnings
    // do not fail the test, but they are printed along with a failure.
    QVERIFY2(!messages.contains(QtWarningMsg, QRegularExpression(QStringLiteral("trigram"))),
             qPrintable(messages.messages(QtWarningMsg).join(QLatin1Char('\n'))));
}

LEXORN_QUICK_TEST_MAIN(tst_LexornQuickPlugin)

#include "tst_lexornquickplugin.moc"
