// Runs the QML test cases of the file given with -input, like Qt's
// qmltestrunner; built here, it runs wherever the plug-in under test does,
// an emulated target included.
#include <QtGui/QImage>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuickTest/quicktest.h>

// Gives the tests the pixels of an item grab as "grabReader.pixels(image)":
// width, height and RGBA bytes, read at once in the test's own thread. (A
// canvas would load the grab through the image reader thread instead.)
class GrabReader : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QVariantMap pixels(const QVariant &grabbedImage) const
    {
        const QImage image = grabbedImage.value<QImage>().convertToFormat(QImage::Format_RGBA8888);
        QByteArray data;
        data.reserve(int(image.sizeInBytes()));
        for (int y = 0; y < image.height(); ++y)
            data.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        return {{QStringLiteral("width"), image.width()},
                {QStringLiteral("height"), image.height()},
                {QStringLiteral("data"), data}};
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("grabReader"), &m_grabReader);
    }

private:
    GrabReader m_grabReader;
};

QUICK_TEST_MAIN_WITH_SETUP(lexorn_qml, Setup)

#include "qmltestrunner.moc"
