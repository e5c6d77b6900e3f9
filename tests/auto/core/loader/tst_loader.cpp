#include "creationscenario.h"
#include "failoverscenario.h"
#include "lexorntest.h"
#include "nobackendscenario.h"
#include "registrationscenario.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>

#include <memory>

namespace {

const QString scenarioOption = QStringLiteral("--scenario");

std::unique_ptr<QObject> makeScenario(const QString &name)
{
    if (name == QLatin1String("registration"))
        return std::make_unique<RegistrationScenario>();
    if (name == QLatin1String("creation"))
        return std::make_unique<CreationScenario>();
    if (name == QLatin1String("failover"))
        return std::make_unique<FailoverScenario>();
    if (name == QLatin1String("no-backends"))
        return std::make_unique<NoBackendScenario>();
    return nullptr;
}

} // namespace

// Runs every scenario in a process of its own, since the Loader loads its
// backends once per process: the child sees only its scenario's plug-ins.
class tst_Loader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scenario_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("pluginRoot");

        QTest::newRow("registration") << "registration"
                                      << "registration";
        QTest::newRow("dictionary creation") << "creation"
                                             << "creation";
        QTest::newRow("backends that cannot make a listed dictionary") << "failover"
                                                                       << "failover";
        QTest::newRow("no plug-in folder") << "no-backends"
                                           << "missing";
        QTest::newRow("only a file that is no plug-in") << "no-backends"
                                                        << "brokenonly";
        QTest::newRow("only a Qt plug-in that is no backend") << "no-backends"
                                                              << "foreignonly";
    }

    void scenario()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, pluginRoot);

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {scenarioOption, scenario, QStringLiteral(LEXORN_LOADER_SCENARIOS "/") + pluginRoot});
        // Only a guard against a scenario that hangs, far above its real run time.
        const bool finished = child.waitForFinished(120 * 1000);
        if (!finished)
            child.kill();
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(finished, qPrintable(child.errorString() + QLatin1Char('\n') + output));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    }
};

// "tst_loader --scenario NAME ROOT [test options]" runs one scenario with
// ROOT as the only library path; without it the scenarios are run in turn.
int main(int argc, char *argv[])
{
    LexornTest::isolateUserFolders();
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const int option = arguments.indexOf(scenarioOption);
    if (option < 0) {
        tst_Loader runner;
        return QTest::qExec(&runner, arguments);
    }

    if (option + 2 >= arguments.size())
        qFatal("usage: tst_loader --scenario NAME ROOT");
    const std::unique_ptr<QObject> scenario = makeScenario(arguments.at(option + 1));
    if (!scenario)
        qFatal("unknown scenario %s", qPrintable(arguments.at(option + 1)));
    QCoreApplication::setLibraryPaths({arguments.at(option + 2)});
    arguments.erase(arguments.begin() + option, arguments.begin() + option + 3);

    // The routine steps of loading are logged at debug level.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.debug=true"));
    qunsetenv("LEXORN_TESTBACKEND_WORDS");
    return QTest::qExec(scenario.get(), arguments);
}

#include "tst_loader.moc"
