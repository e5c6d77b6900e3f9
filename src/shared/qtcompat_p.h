#ifndef LEXORN_QTCOMPAT_P_H
#define LEXORN_QTCOMPAT_P_H

// What Qt 5 and Qt 6 spell differently, in one place: the code elsewhere
// calls these and stays the same for both.

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QTextStream>
#include <QtCore/QtGlobal>

#include <functional>
#include <utility>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QtCore/QStringDecoder>
#else
#include <QtCore/QScopedPointer>
#include <QtCore/QTextCodec>
#endif

namespace QtCompat {

// Decodes UTF-8 into text, a byte order mark included; false when data holds
// bytes that are not UTF-8 or ends inside a character (text then has
// replacement characters there).
inline bool decodeUtf8(const char *data, qsizetype size, QString *text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    *text = utf8.decode(QByteArrayView(data, size));
    return !utf8.hasError();
#else
    // Looked up once: the look-up takes a lock, and files are decoded line by line.
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = utf8->toUnicode(data, int(size), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
#endif
}

inline bool isUtf8(const char *data, qsizetype size)
{
    QString text;
    return decodeUtf8(data, size, &text);
}

// Qt 6 streams are in UTF-8 from the start.
inline void setUtf8(QTextStream &stream)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    stream.setEncoding(QStringConverter::Utf8);
#else
    stream.setCodec("UTF-8");
#endif
}

// Qt 6 reads and writes INI files in UTF-8 always.
inline void setUtf8(QSettings &settings)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    Q_UNUSED(settings)
#else
    settings.setIniCodec("UTF-8");
#endif
}

// Scales to the screen's device pixel ratio, as Qt 6 always does; called
// before the application object is made.
inline void enableHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
}

// Decodes UTF-8 that arrives in pieces: a character split between two
// pieces comes out whole; bytes that are not UTF-8 become replacement
// characters.
class Utf8StreamDecoder
{
public:
    Utf8StreamDecoder()
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        : m_decoder(QStringDecoder::Utf8)
#else
        : m_decoder(QTextCodec::codecForMib(106)->makeDecoder(QTextCodec::DefaultConversion))
#endif
    {
    }

    QString decode(const QByteArray &piece)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return m_decoder.decode(piece);
#else
        return m_decoder->toUnicode(piece);
#endif
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder m_decoder;
#else
    QScopedPointer<QTextDecoder> m_decoder;
#endif
};

// A process that runs setup in the child between fork and exec.
class ChildSetupProcess : public QProcess
{
public:
    explicit ChildSetupProcess(std::function<void()> setup)
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    {
        setChildProcessModifier(std::move(setup));
    }
#else
        : m_setup(std::move(setup))
    {
    }

protected:
    void setupChildProcess() override
    {
        m_setup();
    }

private:
    std::function<void()> m_setup;
#endif
};

} // namespace QtCompat

#endif
