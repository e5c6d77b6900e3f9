/*
 * Blanks the requests, macros and escapes of a manual page line by line, leaving running text and
 * the arguments of text macros as prose. Each line is sorted by its first character and macro
 * name; where text may remain, its escapes are measured and blanked one at a time. The only state
 * carried between lines is the name that ends a skipped block. Blanked ranges stop at the line
 * end, so line breaks survive.
 */
#include "roffmarkup.h"

#include "blankmask.h"

#include <QtCore/QSet>

namespace {

// man(7) and mdoc(7) macros whose arguments are text.
const QSet<QString> &textMacros()
{
    // Names are case-sensitive, as "SH" and "Sh" come from different macro sets. A macro missing
    // here has its whole line blanked, arguments included.
    static const QSet<QString> macros {
        QStringLiteral("B"),  QStringLiteral("I"),  QStringLiteral("BR"), QStringLiteral("RB"), QStringLiteral("IR"),
        QStringLiteral("RI"), QStringLiteral("BI"), QStringLiteral("IB"), QStringLiteral("SM"), QStringLiteral("SB"),
        QStringLiteral("SH"), QStringLiteral("SS"), QStringLiteral("TP"), QStringLiteral("IP"), QStringLiteral("HP"),
        QStringLiteral("PP"), QStringLiteral("LP"), QStringLiteral("P"),  QStringLiteral("TQ"), QStringLiteral("OP"),
        QStringLiteral("Sh"), QStringLiteral("Ss"), QStringLiteral("Nd"), QStringLiteral("Em"), QStringLiteral("Sy"),
        QStringLiteral("It"), QStringLiteral("Pp"), QStringLiteral("Dq"), QStringLiteral("Qq"), QStringLiteral("Sq"),
    };
    return macros;
}

// The length of the escape at text[i] ('\'), at most to the line end.
int escapeLength(const QString &text, int i, int lineEnd)
{
    // A backslash that ends the line stands alone.
    if (i + 1 >= lineEnd)
        return 1;
    const QChar kind = text.at(i + 1);
    // A name: one character, "(xx" or "[name]".
    const auto nameLength = [&](int at) {
        if (at >= lineEnd)
            return at - i;
        if (text.at(at) == QLatin1Char('('))
            return qMin(at + 3, lineEnd) - i;
        if (text.at(at) == QLatin1Char('[')) {
            // The bracket may be found on a later line; the name then counts as unclosed and takes
            // the rest of this one.
            const int close = text.indexOf(QLatin1Char(']'), at);
            return (close < 0 || close >= lineEnd ? lineEnd : close + 1) - i;
        }
        return at + 1 - i;
    };
    switch (kind.unicode()) {
    case '(':
        // "\(em" is four characters long.
        return qMin(i + 4, lineEnd) - i;
    case '[':
        return nameLength(i + 1);
    case 'f':
    case '*':
    case 'n':
    case 'F':
    case 'g':
    case 'k':
    case 'm':
    case 'M':
    case 'Y':
    case 'V': {
        // With the name at offset 2, "\fB" gives 3 and "\f(CW" gives 5. Only 'n' may have a sign
        // before the name.
        int at = i + 2;
        if (kind == QLatin1Char('n') && at < lineEnd
            && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
            ++at;
        return nameLength(at);
    }
    case 's': {
        // "\s-2" passes the sign and then the digit, giving 4.
        int at = i + 2;
        if (at < lineEnd && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
            ++at;
        if (at < lineEnd && (text.at(at) == QLatin1Char('(') || text.at(at) == QLatin1Char('[')))
            return nameLength(at);
        while (at < lineEnd && text.at(at).isDigit())
            ++at;
        return at - i;
    }
    case 'w':
    case 'h':
    case 'v':
    case 'l':
    case 'L':
    case 'o':
    case 'D':
    case 'X':
    case 'b':
    case 'x':
    case 'A':
    case 'B':
    case 'C':
    case 'N':
    case 'R':
    case 'S':
    case 'Z': {
        // A delimited argument: \w'text'.
        const int open = i + 2;
        if (open >= lineEnd)
            return open - i;
        // Whatever character follows the letter is the delimiter, and its next occurrence closes
        // the argument: \w'text' opens at offset 2, closes at 7 and is 8 long.
        const int close = text.indexOf(text.at(open), open + 1);
        return (close < 0 || close >= lineEnd ? lineEnd : close + 1) - i;
    }
    default:
        return 2;
    }
}

void blankEscapes(BlankMask &mask, int from, int lineEnd)
{
    const QString &text = mask.text();
    for (int i = from; i < lineEnd; ++i) {
        if (text.at(i) != QLatin1Char('\\'))
            continue;
        // These two begin a comment, so the rest of the line goes as well.
        if (i + 1 < lineEnd && (text.at(i + 1) == QLatin1Char('"') || text.at(i + 1) == QLatin1Char('#'))) {
            mask.blank(i, lineEnd);
            return;
        }
        const int length = escapeLength(text, i, lineEnd);
        mask.blank(i, i + length);
        // The loop adds the last step itself. In "\fBbold\fR" the first three and last three
        // characters are blanked and "bold" stays.
        i += length - 1;
    }
}

} // namespace

void RoffMarkup::blankMarkup(BlankMask &mask)
{
    const QString &text = mask.text();
    const int size = text.size();
    // Set inside .EX/.EE examples and .de/.ig definitions: the line that ends it.
    QString blockEnd;
    for (int line = 0; line < size;) {
        int lineEnd = text.indexOf(QLatin1Char('\n'), line);
        // Without a final line break the last line ends at the text's size, and the next start
        // lies beyond it, ending the loop.
        lineEnd = lineEnd < 0 ? size : lineEnd;
        const int next = lineEnd + 1;
        const QChar first = text.at(line);
        const bool control = first == QLatin1Char('.') || first == QLatin1Char('\'');

        int nameBegin = line + 1;
        while (control && nameBegin < lineEnd
               && (text.at(nameBegin) == QLatin1Char(' ') || text.at(nameBegin) == QLatin1Char('\t')))
            ++nameBegin;
        int nameEnd = nameBegin;
        while (control && nameEnd < lineEnd && !text.at(nameEnd).isSpace())
            ++nameEnd;
        // For ".." the name is a single dot, which is what ends a definition. For a comment line
        // starting with .\" the name is no text macro, so the line is blanked whole.
        const QString name = control ? text.mid(nameBegin, nameEnd - nameBegin) : QString();

        // Tested before the macro names, so that macros inside an example or definition neither
        // keep text nor open another block. The closing line is blanked too.
        if (!blockEnd.isNull()) {
            mask.blank(line, lineEnd);
            if (control && name == blockEnd)
                blockEnd = QString();
        } else if (!control) {
            blankEscapes(mask, line, lineEnd);
        } else if (textMacros().contains(name)) {
            // In ".SH NAME" the first three characters go and "NAME" remains prose.
            mask.blank(line, nameEnd);
            blankEscapes(mask, nameEnd, lineEnd);
        } else {
            mask.blank(line, lineEnd);
            if (name == QLatin1String("EX"))
                blockEnd = QStringLiteral("EE");
            else if (name == QLatin1String("de") || name == QLatin1String("ig") || name == QLatin1String("am"))
                blockEnd = QStringLiteral(".");
        }
        line = next;
    }
}
