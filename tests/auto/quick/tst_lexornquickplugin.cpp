/*
 * Checks the built QML plug-in through its library file: the metadata, the root object and the
 * types it registers. initTestCase() loads the file into the loader member, and the other slots
 * depend on that; the last one registers the types under a URI of its own and creates them from
 * inline QML.
 */
#include "quicktestfixture.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLibrary>
#include <QtCore/QPluginLoader>
#include <QtQml/QQmlExtensionPlugin>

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

private:
    QPluginLoader loader;
};

void tst_LexornQuickPlugin::initTestCase()
{
    loader.setFileName(qEnvironmentVariable("LEXORN_QUICK_PLUGIN"));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
}

void tst_LexornQuickPlugin::instanceIsOneObject()
{
    using InstanceFunction = QObject *(*)();
    // Resolves the exported function by name, past QPluginLoader. Both refer to the same loaded
    // library, so the object must be the same one that loader.instance() returns.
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
    const QJsonArray uri = metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("uri")).toArray();
    QCOMPARE(uri, QJsonArray {QStringLiteral("orvel.lexorn")});
}

void tst_LexornQuickPlugin::registersUnderTheUriGiven_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");

    QTest::newRow("highlighter") << "SpellcheckHighlighter"
                                 << "SpellcheckHighlighter";
    // The QML name has no namespace, but the meta-object reports the C++ class name with it.
    QTest::newRow("settings") << "Settings"
                              << "Lexorn::Settings";
}

void tst_LexornQuickPlugin::registersUnderTheUriGiven()
{
    QFETCH(QString, type);
    QFETCH(QString, className);

    // This slot runs once per row, while QML types are registered for the whole process, so only
    // the first row registers them. The URI differs from the one in the metadata, which shows that
    // registerTypes() uses its argument.
    static bool registered = false;
    if (!registered) {
        qobject_cast<QQmlExtensionPlugin *>(loader.instance())->registerTypes("lexorn.test.elsewhere");
        registered = true;
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import lexorn.test.elsewhere 1.0\n" + type.toUtf8() + " {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QVERIFY(!object->parent());

    // Nothing is registered under version 2.0, so the import alone puts the component in error,
    // without a create() call.
    QQmlComponent otherVersion(&engine);
    otherVersion.setData("import lexorn.test.elsewhere 2.0\n" + type.toUtf8() + " {}", QUrl());
    QVERIFY(otherVersion.isError());
}

LEXORN_QUICK_TEST_MAIN(tst_LexornQuickPlugin)

#include "tst_lexornquickplugin.moc"
