/*
 * Finds the prose in source code and clears its bits in a mask that has to start out all blank:
 * comments, Python's triple-quoted strings and, on request, the text of other string literals.
 * syntaxForFile() picks the syntax from the file name, and markProse() runs the scanner for it.
 * Each scanner goes through the text once from left to right and jumps over a whole comment or
 * literal at a time, so a quote in a comment opens no string and a comment sign in a string opens
 * no comment. Code is passed over and stays blank.
 */
#include "commentmarkup.h"

#include "blankmask.h"

#include <QtCore/QFileInfo>

namespace {

// Entries in these lists must be lower case and without the dot, as suffixOf() returns them.
const QStringList cLikeSuffixes {
    QStringLiteral("c"),     QStringLiteral("h"),   QStringLiteral("cc"),    QStringLiteral("cpp"),
    QStringLiteral("cxx"),   QStringLiteral("c++"), QStringLiteral("hh"),    QStringLiteral("hpp"),
    QStringLiteral("hxx"),   QStringLiteral("h++"), QStringLiteral("m"),     QStringLiteral("mm"),
    QStringLiteral("java"),  QStringLiteral("js"),  QStringLiteral("mjs"),   QStringLiteral("cjs"),
    QStringLiteral("jsx"),   QStringLiteral("ts"),  QStringLiteral("tsx"),   QStringLiteral("go"),
    QStringLiteral("rs"),    QStringLiteral("cs"),  QStringLiteral("swift"), QStringLiteral("kt"),
    QStringLiteral("scala"), QStringLiteral("qml"), QStringLiteral("css"),
};
const QStringList pythonSuffixes {QStringLiteral("py"), QStringLiteral("pyw"), QStringLiteral("pyi")};
const QStringList shellSuffixes {QStringLiteral("sh"),   QStringLiteral("bash"), QStringLiteral("zsh"),
                                 QStringLiteral("ksh"),  QStringLiteral("pl"),   QStringLiteral("rb"),
                                 QStringLiteral("cmake")};

QString suffixOf(const QString &fileName)
{
    // Only what follows the last dot counts: "a.test.JS" gives "js", and a name without a dot
    // gives an empty suffix.
    return QFileInfo(fileName).suffix().toLower();
}

// The end of the string literal opened by @p quote at text[from].
int stringEnd(const QString &text, int from, const QString &quote, bool escapes)
{
    const int size = text.size();
    for (int i = from + quote.size(); i < size; ++i) {
        const QChar c = text.at(i);
        // Skipping the next character keeps an escaped quote from closing the literal, and lets a
        // backslash at the line end carry a one-quote literal on to the next line.
        if (escapes && c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        // A one-quote literal ends at the line end when left open.
        if (quote.size() == 1 && c == QLatin1Char('\n'))
            return i;
        if (QStringView(text).mid(i).startsWith(quote))
            return i + quote.size();
    }
    // A literal left open runs to the end of the text.
    return size;
}

int lineEnd(const QString &text, int from)
{
    // The line break itself is left out, and a last line without one ends with the text.
    const int end = text.indexOf(QLatin1Char('\n'), from);
    return end < 0 ? text.size() : end;
}

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c.unicode() < 0x80 && QStringView(u"abcdefABCDEF").contains(c));
}

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Where the escape, format or placeholder starting at text[i] ends, or i
// when none starts there.
int placeholderEnd(const QString &text, int i, int to)
{
    const QChar c = text.at(i);
    int end = i + 1;
    if (c == QLatin1Char('\\')) {
        if (end < to && QStringView(u"xuU").contains(text.at(end))) {
            ++end;
            if (end < to && text.at(end) == QLatin1Char('{'))
                while (end < to && text.at(end++) != QLatin1Char('}')) { }
            else
                while (end < to && isHexDigit(text.at(end)))
                    ++end;
            return end;
        }
        while (end < to && text.at(end).isDigit())
            ++end;
        // An octal escape such as "\033" goes with all its digits; any other, such as "\n", is the
        // backslash and one character. The limit matters when the backslash comes last.
        return end == i + 1 ? qMin(end + 1, to) : end;
    }
    if (c == QLatin1Char('%')) {
        // Flags, width, precision and length come before the letter: "%-5.2f" and "%lu" are taken
        // whole.
        while (end < to && (text.at(end).isDigit() || QStringView(u"-+#.*lhzjtL").contains(text.at(end))))
            ++end;
        if (end < to && text.at(end).isLetter())
            return end + 1;
        // A number without a letter after it is a placeholder as well, as in "%1 files". The sign
        // in "50% off" has nothing of the kind after it and stays prose.
        return end > i + 1 && text.at(end - 1).isDigit() ? end : i;
    }
    if (c == QLatin1Char('$') && end < to && isIdentifierChar(text.at(end))) {
        while (end < to && isIdentifierChar(text.at(end)))
            ++end;
        return end;
    }
    if (c == QLatin1Char('{') || (c == QLatin1Char('$') && end < to && text.at(end) == QLatin1Char('{'))) {
        const int close = text.indexOf(QLatin1Char('}'), i);
        if (close < 0 || close >= to)
            return i;
        const QStringView inside = QStringView(text).mid(i, close - i);
        // "{name}" and "${HOME}" are placeholders, while braces around text with a space in it are
        // taken for prose.
        return inside.contains(QLatin1Char(' ')) ? i : close + 1;
    }
    return i;
}

// Keeps the contents text[from, to) of a string literal that reads as
// prose, less its escapes and placeholders.
void keepStringText(BlankMask &mask, int from, int to)
{
    // A literal without a space, such as a key or a file name, is not taken for prose and stays
    // blank.
    const QString &text = mask.text();
    if (from >= to || !QStringView(text).mid(from, to - from).contains(QLatin1Char(' ')))
        return;
    mask.keep(from, to);
    for (int i = from; i < to; ++i) {
        const int end = placeholderEnd(text, i, to);
        if (end > i) {
            mask.blank(i, end);
            // One less than the end, because the loop adds one.
            i = end - 1;
        }
    }
}

// Skips the string literal opened by @p quote at text[from], keeping its
// text when @p strings asks for it; returns where it ends.
int skipString(BlankMask &mask, int from, const QString &quote, bool escapes, CommentMarkup::Strings strings)
{
    const QString &text = mask.text();
    const int end = stringEnd(text, from, quote, escapes);
    if (strings == CommentMarkup::CheckStrings) {
        const int close = end - quote.size();
        // For a lone quote at the end of the text, close equals from: without the first test the
        // opening quote would pass for the closing one. In "a b" with its quotes at 0 and 4, the
        // text from 1 up to 4 is kept; an open literal is kept up to its end.
        const bool closed = close > from && QStringView(text).mid(close).startsWith(quote);
        keepStringText(mask, from + quote.size(), closed ? close : end);
    }
    return end;
}

bool isQuote(QChar c, bool backquote)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || (backquote && c == QLatin1Char('`'));
}

void markCLike(BlankMask &mask, CommentMarkup::Strings strings)
{
    const QString &text = mask.text();
    const int size = text.size();
    for (int i = 0; i < size;) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(QLatin1String("//"))) {
            int marker = i;
            // Takes in the longer markers of documentation comments, "///" and "//!", so that none
            // of their signs count as prose.
            while (marker < size && (text.at(marker) == QLatin1Char('/') || text.at(marker) == QLatin1Char('!')))
                ++marker;
            const int end = lineEnd(text, i);
            mask.keep(marker, end);
            i = end;
        } else if (rest.startsWith(QLatin1String("/*"))) {
            const int close = text.indexOf(QLatin1String("*/"), i + 2);
            const int end = close < 0 ? size : close;
            mask.keep(i + 2, end);
            i = close < 0 ? size : close + 2;
        } else if (rest.startsWith(QLatin1String("R\"")) && (i == 0 || !text.at(i - 1).isLetterOrNumber())) {
            // C++ raw string: R"delimiter( ... )delimiter"
            const int open = text.indexOf(QLatin1Char('('), i + 2);
            // The delimiter is part of the closing sign: R"x(a)" b)x" ends at )x", not at the
            // first )". Without a parenthesis the next quote ends it. The contents stay blank even
            // when strings are checked.
            const QString close =
                open < 0 ? QStringLiteral("\"") : QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int found = text.indexOf(close, open < 0 ? i + 2 : open);
            i = found < 0 ? size : found + close.size();
        } else if (text.at(i) == QLatin1Char('\'') && i > 0 && text.at(i - 1).isDigit()) {
            // A digit separator: 1'000'000.
            ++i;
        } else if (isQuote(text.at(i), true)) {
            // The backquote counts too, for the languages of this group that have it; like the
            // other one-quote literals it ends at the line end.
            i = skipString(mask, i, QString(text.at(i)), true, strings);
        } else {
            ++i;
        }
    }
}

void markPython(BlankMask &mask, CommentMarkup::Strings strings)
{
    const QString &text = mask.text();
    const int size = text.size();
    // A "#!" first line names the interpreter.
    const int start = QStringView(text).startsWith(QLatin1String("#!")) ? lineEnd(text, 0) : 0;
    for (int i = start; i < size;) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('#')) {
            const int end = lineEnd(text, i);
            mask.keep(i + 1, end);
            i = end;
        } else if (isQuote(c, false)) {
            const QString triple(3, c);
            // Has to be tested before the single quote, which would read the first two of the
            // three as an empty string. This text is kept whatever strings says, since docstrings
            // are written this way.
            if (QStringView(text).mid(i).startsWith(triple)) {
                const int end = stringEnd(text, i, triple, true);
                mask.keep(i + 3, qMax(i + 3, end - 3));
                i = end;
            } else {
                i = skipString(mask, i, QString(c), true, strings);
            }
        } else {
            ++i;
        }
    }
}

void markShell(BlankMask &mask, CommentMarkup::Strings strings)
{
    const QString &text = mask.text();
    const int size = text.size();
    for (int i = 0; i < size;) {
        const QChar c = text.at(i);
        // A "#" within a word, as in "$#" or "a#b", starts no comment.
        const bool wordStart = i == 0 || text.at(i - 1).isSpace() || text.at(i - 1) == QLatin1Char(';');
        if (c == QLatin1Char('#') && wordStart) {
            const int end = lineEnd(text, i);
            // A "#!" first line names the interpreter.
            if (!(i == 0 && QStringView(text).startsWith(QLatin1String("#!"))))
                mask.keep(i + 1, end);
            i = end;
        } else if (c == QLatin1Char('\\')) {
            // An escaped quote opens no string and an escaped "#" no comment. This may step past
            // the end of the text, which the loop condition allows for.
            i += 2;
        } else if (isQuote(c, true)) {
            // Between single quotes a backslash is an ordinary character in the shell, so 'a\' is
            // complete.
            i = skipString(mask, i, QString(c), c != QLatin1Char('\''), strings);
        } else {
            ++i;
        }
    }
}

} // namespace

CommentMarkup::Syntax CommentMarkup::syntaxForFile(const QString &fileName)
{
    const QString suffix = suffixOf(fileName);
    if (pythonSuffixes.contains(suffix))
        return Python;
    if (shellSuffixes.contains(suffix) || QFileInfo(fileName).fileName() == QLatin1String("CMakeLists.txt"))
        return Shell;
    // The fallback for every other name, known or not; isSourceFile() is what tells the two apart.
    return CLike;
}

bool CommentMarkup::isSourceFile(const QString &fileName)
{
    const QString suffix = suffixOf(fileName);
    // CMakeLists.txt is matched by its full name, case included, because its suffix says only
    // "txt".
    return cLikeSuffixes.contains(suffix) || pythonSuffixes.contains(suffix) || shellSuffixes.contains(suffix)
        || QFileInfo(fileName).fileName() == QLatin1String("CMakeLists.txt");
}

void CommentMarkup::markProse(BlankMask &mask, Syntax syntax, Strings strings)
{
    // The scanners clear bits and set them again just for placeholders in strings, so code is
    // blank afterwards only if it was blank before.
    switch (syntax) {
    case CLike:
        markCLike(mask, strings);
        break;
    case Python:
        markPython(mask, strings);
        break;
    case Shell:
        markShell(mask, strings);
        break;
    }
}
