#include "textbreaks.h"

#include <QtCore/QTextBoundaryFinder>

namespace Lexorn {

class TextBreaksPrivate
{
public:
    QString text;
};

namespace {

// Qt's Thai word breaks (from libthai) mark the last break of a Thai run as
// an end but not as a start, and may place the ends of Thai words on the
// white space or punctuation next to them. So the end of a word followed by
// a Thai letter starts a word too, and a word's outer spaces and punctuation
// are not part of it. Other items never begin or end with either.
bool startsWord(const QString &text, int position, QTextBoundaryFinder::BoundaryReasons reasons)
{
    if (reasons.testFlag(QTextBoundaryFinder::StartOfItem))
        return true;
    if (!reasons.testFlag(QTextBoundaryFinder::EndOfItem) || position >= text.size())
        return false;
    const QChar c = text.at(position);
    // The Thai block, U+0E00 to U+0E7F.
    return (c.unicode() & 0xFF80) == 0x0E00 && c.isLetter();
}

bool isOuterSeparator(QChar c)
{
    if (c.isLetterOrNumber())
        return false;
    return c.isSpace() || (c.isPunct() && c.category() != QChar::Punctuation_Connector);
}

void appendTrimmed(TextBreaks::Spans &breaks, const QString &text, int begin, int end)
{
    while (begin < end && isOuterSeparator(text.at(begin)))
        ++begin;
    while (end > begin && isOuterSeparator(text.at(end - 1)))
        --end;
    if (end > begin)
        breaks.append({begin, end - begin});
}

// Word-break classes of the ASCII characters, as Qt's word rule sees them.
enum AsciiClass : unsigned char {
    OtherClass,
    LetterClass,
    DigitClass,
    QuoteClass, // ' joins letters, and digits
    MidNumClass, // . , ; join digits only
    UnderscoreClass, // _ joins words to each other and to itself
    SpaceClass,
    CarriageReturnClass,
    LineFeedClass,
    NewlineClass, // vertical tab, form feed
};

AsciiClass asciiClass(ushort u)
{
    if ((u | 0x20) >= 'a' && (u | 0x20) <= 'z')
        return LetterClass;
    if (u >= '0' && u <= '9')
        return DigitClass;
    switch (u) {
    case '\'':
        return QuoteClass;
    case '.':
    case ',':
    case ';':
        return MidNumClass;
    case '_':
        return UnderscoreClass;
    case ' ':
        return SpaceClass;
    case '\r':
        return CarriageReturnClass;
    case '\n':
        return LineFeedClass;
    case 0x0B:
    case 0x0C:
        return NewlineClass;
    default:
        return OtherClass;
    }
}

bool isWordClass(AsciiClass c)
{
    return c == LetterClass || c == DigitClass;
}

bool isAscii(const QString &text)
{
    const QChar *chars = text.constData();
    ushort any = 0;
    for (int i = 0, size = text.size(); i < size; ++i)
        any |= chars[i].unicode();
    return any < 0x80;
}

// The items QTextBoundaryFinder gives a text of ASCII characters only,
// found without building its Unicode tables, which take most of the time
// of a walk: the same boundaries, by the same rule (tst_textbreaks compares
// the two on many texts).
TextBreaks::Spans asciiWordBreaks(const QString &text)
{
    TextBreaks::Spans breaks;
    const int size = text.size();
    const QChar *chars = text.constData();
    const auto classAt = [&](int i) { return i >= 0 && i < size ? asciiClass(chars[i].unicode()) : OtherClass; };

    int segmentStart = 0;
    AsciiClass before = OtherClass;
    AsciiClass previous = asciiClass(chars[0].unicode());
    AsciiClass first = previous;
    for (int i = 1; i <= size; ++i) {
        const AsciiClass current = classAt(i);
        bool joined = false;
        if (i < size) {
            const AsciiClass next = classAt(i + 1);
            if (previous == CarriageReturnClass && current == LineFeedClass)
                joined = true;
            else if (previous >= CarriageReturnClass || current >= CarriageReturnClass)
                joined = false;
            else if (previous == SpaceClass && current == SpaceClass)
                joined = true;
            else if (isWordClass(previous) && isWordClass(current))
                joined = true;
            else if (previous == LetterClass && current == QuoteClass && next == LetterClass)
                joined = true;
            else if (before == LetterClass && previous == QuoteClass && current == LetterClass)
                joined = true;
            else if (previous == DigitClass && (current == MidNumClass || current == QuoteClass) && next == DigitClass)
                joined = true;
            else if (before == DigitClass && (previous == MidNumClass || previous == QuoteClass)
                     && current == DigitClass)
                joined = true;
            else if ((isWordClass(previous) || previous == UnderscoreClass) && current == UnderscoreClass)
                joined = true;
            else if (previous == UnderscoreClass && isWordClass(current))
                joined = true;
        }
        if (!joined) {
            // Only a segment that begins with a letter or a digit is a word.
            if (isWordClass(first))
                appendTrimmed(breaks, text, segmentStart, i);
            segmentStart = i;
            first = current;
        }
        before = previous;
        previous = current;
    }
    return breaks;
}

} // namespace

TextBreaks::TextBreaks(const QString &text)
    : d(new TextBreaksPrivate)
{
    d->text = text;
}

TextBreaks::~TextBreaks() = default;

QString TextBreaks::text() const
{
    return d->text;
}

void TextBreaks::setText(const QString &text)
{
    d->text = text;
}

TextBreaks::Spans TextBreaks::wordBreaks(const QString &text)
{
    Spans breaks;
    if (text.isEmpty())
        return breaks;

    if (isAscii(text))
        return asciiWordBreaks(text);

    // The finder's position is tracked from its moves rather than asked for.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    const int length = text.size();
    int position = 0;
    while (position < length) {
        if (startsWord(text, position, finder.boundaryReasons())) {
            const int offset = position;
            position = finder.toNextBoundary();
            if (position == -1)
                break;
            appendTrimmed(breaks, text, offset, position);
            // The boundary ending one word may start the next: in scripts
            // written without spaces and where scripts change, words touch.
            continue;
        }
        position = finder.toNextBoundary();
        if (position == -1)
            break;
    }
    return breaks;
}

TextBreaks::Spans TextBreaks::sentenceBreaks(const QString &text)
{
    Spans breaks;
    if (text.isEmpty())
        return breaks;

    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    const int length = text.size();
    int position = 0;
    while (position < length) {
        const int offset = position;
        position = finder.toNextBoundary();
        if (position == -1)
            break;
        const int size = position - offset;
        if (size >= 1)
            breaks.append({offset, size});
    }
    return breaks;
}

TextBreaks::Spans TextBreaks::wordBreaks() const
{
    return wordBreaks(d->text);
}

TextBreaks::Spans TextBreaks::sentenceBreaks() const
{
    return sentenceBreaks(d->text);
}

} // namespace Lexorn
