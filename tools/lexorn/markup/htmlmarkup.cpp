/*
 * Walks a range of the text once from left to right and blanks tags, comments, references and code
 * elements on the mask; what it passes over stays prose. The helpers find where a construct stops,
 * and the walk resumes at that position. A tag or comment that is not closed runs to the end of
 * the range, so nothing beyond the range is touched.
 */
#include "htmlmarkup.h"

#include "blankmask.h"

namespace {

// Elements whose content is code, not prose.
const char *const codeElements[] = {"script", "style", "code", "pre", "kbd", "samp"};

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('_');
}

// The end of the tag starting at text[from] ('<'), quoted attribute values
// skipped; @p to when it is not closed.
int tagEnd(const QString &text, int from, int to)
{
    // Holds the open quote character, null outside quotes. In <a title="x>y"> the first '>' is
    // passed over and the second ends the tag.
    QChar quote;
    for (int i = from + 1; i < to; ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return to;
}

int findEnd(const QString &text, const QString &marker, int from, int to)
{
    // The search itself is not bounded by the range, so a marker that ends past it counts as not
    // found.
    const int found = text.indexOf(marker, from, Qt::CaseInsensitive);
    return found < 0 || found + marker.size() > to ? to : found + marker.size();
}

// "&amp;", "&#39;", "&#x2014;": the end of the reference at text[from], or -1.
int referenceEnd(const QString &text, int from, int to)
{
    int i = from + 1;
    if (i < to && text.at(i) == QLatin1Char('#'))
        ++i;
    const int nameStart = i;
    // For "&amp;" the name spans offsets 1 to 3 and the result is 5. Names are ASCII and at most
    // 32 long, so a bare '&' in running text stays prose.
    while (i < to && i - nameStart < 32 && text.at(i).isLetterOrNumber() && text.at(i).unicode() < 0x80)
        ++i;
    if (i == nameStart || i >= to || text.at(i) != QLatin1Char(';'))
        return -1;
    return i + 1;
}

} // namespace

void HtmlMarkup::blankMarkup(BlankMask &mask, int from, int to)
{
    const QString &text = mask.text();
    int i = from;
    while (i < to) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            const int end = referenceEnd(text, i, to);
            if (end > 0) {
                mask.blank(i, end);
                i = end;
                continue;
            }
        }
        // A '<' in the last position is text too; the tests below read the character after it.
        if (c != QLatin1Char('<') || i + 1 >= to) {
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i, to - i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            const int end = findEnd(text, QStringLiteral("-->"), i + 4, to);
            mask.blank(i, end);
            i = end;
            continue;
        }
        if (rest.startsWith(QLatin1String("<![CDATA["))) {
            mask.blank(i, i + 9);
            const int end = findEnd(text, QStringLiteral("]]>"), i + 9, to);
            mask.blank(end - 3, end);
            i = end;
            continue;
        }
        const QChar next = text.at(i + 1);
        // Keeps comparisons such as "a < b" as prose.
        if (!next.isLetter() && next != QLatin1Char('/') && next != QLatin1Char('!') && next != QLatin1Char('?')) {
            ++i;
            continue;
        }
        const int end = tagEnd(text, i, to);
        mask.blank(i, end);

        // A closing tag gives an empty name, since '/' is no name character, so "</code>" cannot
        // start a code element.
        int nameEnd = i + 1;
        while (nameEnd < end && isNameCharacter(text.at(nameEnd)))
            ++nameEnd;
        const QString name = text.mid(i + 1, nameEnd - i - 1).toLower();
        i = end;
        for (const char *element : codeElements) {
            // For "<script/>" the character at end - 2 is '/': there is no content to blank.
            if (name != QLatin1String(element) || text.at(end - 2) == QLatin1Char('/'))
                continue;
            const int close = text.indexOf(QLatin1String("</") + name, end, Qt::CaseInsensitive);
            const int contentEnd = close < 0 || close > to ? to : close;
            mask.blank(end, contentEnd);
            // Stops before the closing tag, which the next round blanks like other tags.
            i = contentEnd;
            break;
        }
    }
}
