#ifndef LEXORN_ASYOUTYPETEST_H
#define LEXORN_ASYOUTYPETEST_H

// What the highlighter and decorator tests share: the backend they run
// against, the settings they start from, and the underlines they read back.

#include "lexorntest.h"

#include <LexornCore/loader.h>
#include <LexornCore/settingsimpl.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

namespace AsYouTypeTest {

// The backend under test: the test backend unless LEXORN_TEST_CLIENT names
// a real one.
inline QString clientUnderTest()
{
    return QString::fromLocal8Bit(qgetenv("LEXORN_TEST_CLIENT"));
}

inline bool usesTestBackend()
{
    return clientUnderTest().isEmpty();
}

// Fresh settings: English by the backend under test, no language detection.
inline void storeDefaults()
{
    QSettings stored = LexornTest::storedSettings();
    stored.clear();
    stored.setValue(QStringLiteral("defaultLanguage"), QStringLiteral("en_US"));
    stored.setValue(QStringLiteral("autodetectLanguage"), false);
    if (!usesTestBackend())
        stored.setValue(QStringLiteral("defaultClient"), clientUnderTest());
    stored.sync();
    Lexorn::Loader::openLoader()->settings()->restore();
    Lexorn::Loader::openLoader()->clearSpellerCache();
}

// The words of block that carry the spell-check underline, read back from
// its layout.
inline QStringList underlinedWords(const QTextBlock &block)
{
    QStringList words;
    const auto ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words.append(block.text().mid(range.start, range.length));
    }
    return words;
}

// The same for a whole document, in document order.
inline QStringList underlinedWords(const QTextDocument *document)
{
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        words += underlinedWords(block);
    return words;
}

} // namespace AsYouTypeTest

#endif
