#ifndef QUICKTESTFIXTURE_H
#define QUICKTESTFIXTURE_H

#include "lexorntest.h"

#include <QtCore/QSettings>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickTextDocument>

#include <memory>

namespace QuickTest {

// A QML TextEdit made by a real engine, with the document QML code hands to
// a SpellcheckHighlighter.
class TextEdit
{
public:
    explicit TextEdit(QQmlEngine &engine, const QString &text = QString())
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nTextEdit { textFormat: TextEdit.PlainText }", QUrl());
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setProperty("text", text);
    }

    QQuickTextDocument *quickDocument() const
    {
        return item->property("textDocument").value<QQuickTextDocument *>();
    }

    QTextDocument *document() const
    {
        return quickDocument()->textDocument();
    }

    QTextBlock block(int number) const
    {
        return document()->findBlockByNumber(number);
    }

    std::unique_ptr<QQuickItem> item;
};

// The formats the highlighter gave one block, without empty ones.
inline QVector<QTextLayout::FormatRange> formatsOf(const QTextBlock &block)
{
    QVector<QTextLayout::FormatRange> formats = block.layout()->formats();
    formats.erase(std::remove_if(formats.begin(), formats.end(),
                                 [](const QTextLayout::FormatRange &range) { return range.format.isEmpty(); }),
                  formats.end());
    return formats;
}

// Lets the zero-time timers and single shots of the highlighters run, also
// those that the first ones start, on a busy machine too.
inline void settle()
{
    for (int round = 0; round < 3; ++round)
        QTest::qWait(10);
}

// Points the test backend at a copy of its word lists, which a test may
// change; must run before anything opens the Loader.
inline void useOwnCopyOfTestWords(const QTemporaryDir &home)
{
    const QDir source(qEnvironmentVariable("LEXORN_TEST_WORDS_SOURCE"));
    const QString target = home.filePath(QStringLiteral("testbackend-words"));
    QDir().mkpath(target);
    const QStringList files = source.entryList(QDir::Files);
    for (const QString &file : files)
        QFile::copy(source.filePath(file), target + QLatin1Char('/') + file);
    qputenv("LEXORN_TESTBACKEND_WORDS", QFile::encodeName(target));
}

} // namespace QuickTest

// Like LEXORN_TEST_MAIN, with the GUI application QML text items need and
// stored settings that choose the test backend's "en_US".
#define LEXORN_QUICK_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QuickTest::useOwnCopyOfTestWords(LexornTest::isolateUserFolders());                                            \
        LexornTest::storedSettings().setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));             \
        QGuiApplication app(argc, argv);                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#endif
