#include "textbreaks.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>

namespace Lexorn {

class TextBreaksPrivate
{
public:
    QString text;
};

namespace {

bool isThai(QChar c)
{
    // The Thai block, U+0E00 to U+0E7F.
    return (c.unicode() & 0xFF80) == 0x0E00;
}

// Qt's Thai word breaks (from libthai) mark the last break of a Thai run as
// an end but not as a start, and may stretch a Thai word over the spaces,
// punctuation and symbols after it, even over a line break. So the end of a
// word followed by a Thai letter starts a word too, and an item holding Thai
// is cut into its runs of Thai and of other word characters. Other items
// never begin or end with a space.
bool startsWord(const QString &text, int position, QTextBoundaryFinder::BoundaryReasons reasons)
{
    if (reasons.testFlag(QTextBoundaryFinder::StartOfItem))
        return true;
    if (!reasons.testFlag(QTextBoundaryFinder::EndOfItem) || position >= text.size())
        return false;
    const QChar c = text.at(position);
    return isThai(c) && c.isLetter();
}

bool isWordCharacter(QChar c)
{
    return !c.isSpace() && !c.isSymbol() && !(c.isPunct() && c.category() != QChar::Punctuation_Connector);
}

void appendTrimmed(TextBreaks::Spans &breaks, const QString &text, int begin, int end)
{
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    const QStringView item = QStringView(text).mid(begin, end - begin);
    if (!std::any_of(item.begin(), item.end(), isThai)) {
        if (end > begin)
            breaks.append({begin, end - begin});
        return;
    }
    for (int i = begin; i < end;) {
        if (!isWordCharacter(text.at(i))) {
            ++i;
            continue;
        }
        const bool thai = isThai(text.at(i));
        int runEnd = i + 1;
        while (runEnd < end && isWordCharacter(text.at(runEnd)) && isThai(text.at(runEnd)) == thai)
            ++runEnd;
        breaks.append({i, runEnd - i});
        i = runEnd;
    }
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

// The class of each ASCII character, built once.
struct AsciiClassTable {
    AsciiClass classes[0x80];

    constexpr AsciiClassTable()
        : classes()
    {
        for (int u = 0; u < 0x80; ++u) {
            AsciiClass c = OtherClass;
            if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
                c = LetterClass;
            else if (u >= '0' && u <= '9')
                c = DigitClass;
            else if (u == '\'')
                c = QuoteClass;
            else if (u == '.' || u == ',' || u == ';')
                c = MidNumClass;
            else if (u == '_')
                c = UnderscoreClass;
            else if (u == ' ')
                c = SpaceClass;
            else if (u == '\r')
                c = CarriageReturnClass;
            else if (u == '\n')
                c = LineFeedClass;
            else if (u == 0x0B || u == 0x0C)
                c = NewlineClass;
            classes[u] = c;
        }
    }
};

constexpr AsciiClassTable asciiClasses;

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
    // About one word in six characters, in most prose.
    breaks.reserve(text.size() / 6 + 1);
    const int size = text.size();
    const QChar *chars = text.constData();
    const auto classAt = [&](int i) { return i < size ? asciiClasses.classes[chars[i].unicode()] : OtherClass; };

    int segmentStart = 0;
    AsciiClass before = OtherClass;
    AsciiClass previous = classAt(0);
    AsciiClass current = classAt(1);
    AsciiClass first = previous;
    for (int i = 1; i <= size; ++i) {
        const AsciiClass next = classAt(i + 1);
        bool joined = false;
        if (i < size) {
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
            // Only a segment that begins with a letter or a digit is a word;
            // it also ends with one, or with "_", so it needs no trimming.
            if (isWordClass(first))
                breaks.append({segmentStart, i - segmentStart});
            segmentStart = i;
            first = current;
        }
        before = previous;
        previous = current;
        current = next;
    }
    return breaks;
}

// Sentence-break classes of the ASCII characters, and the states of the
// machine that QTextBoundaryFinder's sentence rule amounts to on them.
enum SentenceClass : unsigned char {
    AnySentenceClass,
    CarriageReturnSentenceClass,
    LineFeedSentenceClass,
    SpaceSentenceClass, // tab, vertical tab, form feed, space
    LowerSentenceClass,
    UpperSentenceClass,
    NumericSentenceClass,
    FullStopSentenceClass, // .
    ContinueSentenceClass, // , - :
    TerminalSentenceClass, // ! ?
    CloseSentenceClass, // quotes and brackets
    SentenceClassCount,
};

enum SentenceState : unsigned char {
    InitialState,
    LowerState, // a lone lower-case letter: "i.e."
    UpperState, // a run of capitals: "U.S."
    LetterFullStopState,
    FullStopState,
    FullStopCloseState,
    FullStopSpaceState,
    TerminalState,
    TerminalCloseState,
    TerminalSpaceState,
    CarriageReturnState,
    LineFeedState,
    BreakState,
    LookAheadState, // the break depends on whether a lower-case letter follows
};

struct SentenceClassTable {
    SentenceClass classes[0x80];

    constexpr SentenceClassTable()
        : classes()
    {
        for (int u = 0; u < 0x80; ++u) {
            SentenceClass c = AnySentenceClass;
            if (u >= 'a' && u <= 'z')
                c = LowerSentenceClass;
            else if (u >= 'A' && u <= 'Z')
                c = UpperSentenceClass;
            else if (u >= '0' && u <= '9')
                c = NumericSentenceClass;
            else if (u == '\r')
                c = CarriageReturnSentenceClass;
            else if (u == '\n')
                c = LineFeedSentenceClass;
            else if (u == '\t' || u == 0x0B || u == 0x0C || u == ' ')
                c = SpaceSentenceClass;
            else if (u == '.')
                c = FullStopSentenceClass;
            else if (u == ',' || u == '-' || u == ':')
                c = ContinueSentenceClass;
            else if (u == '!' || u == '?')
                c = TerminalSentenceClass;
            else if (u == '"' || u == '\'' || u == '(' || u == ')' || u == '[' || u == ']' || u == '{' || u == '}')
                c = CloseSentenceClass;
            classes[u] = c;
        }
    }
};

constexpr SentenceClassTable sentenceClasses;

// The next state for each state and class; the columns are in the order of
// SentenceClass.
constexpr SentenceState sentenceTable[BreakState][SentenceClassCount] = {
    // clang-format off
    {InitialState, CarriageReturnState, LineFeedState, InitialState, LowerState, UpperState, InitialState, FullStopState, InitialState, TerminalState, InitialState},
    {InitialState, CarriageReturnState, LineFeedState, InitialState, InitialState, InitialState, InitialState, LetterFullStopState, InitialState, TerminalState, InitialState},
    {InitialState, CarriageReturnState, LineFeedState, InitialState, InitialState, UpperState, InitialState, LetterFullStopState, InitialState, TerminalState, InitialState},
    {LookAheadState, CarriageReturnState, LineFeedState, FullStopSpaceState, InitialState, UpperState, InitialState, FullStopState, TerminalState, TerminalState, FullStopCloseState},
    {LookAheadState, CarriageReturnState, LineFeedState, FullStopSpaceState, InitialState, BreakState, InitialState, FullStopState, TerminalState, TerminalState, FullStopCloseState},
    {LookAheadState, CarriageReturnState, LineFeedState, FullStopSpaceState, InitialState, BreakState, LookAheadState, FullStopState, TerminalState, TerminalState, FullStopCloseState},
    {LookAheadState, CarriageReturnState, LineFeedState, FullStopSpaceState, InitialState, BreakState, LookAheadState, FullStopState, TerminalState, TerminalState, LookAheadState},
    {BreakState, CarriageReturnState, LineFeedState, TerminalSpaceState, BreakState, BreakState, BreakState, FullStopState, TerminalState, TerminalState, TerminalCloseState},
    {BreakState, CarriageReturnState, LineFeedState, TerminalSpaceState, BreakState, BreakState, BreakState, FullStopState, TerminalState, TerminalState, TerminalCloseState},
    {BreakState, CarriageReturnState, LineFeedState, TerminalSpaceState, BreakState, BreakState, BreakState, FullStopState, TerminalState, TerminalState, BreakState},
    {BreakState, BreakState, LineFeedState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState},
    {BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState, BreakState},
    // clang-format on
};

// The sentence items QTextBoundaryFinder gives a text of ASCII characters
// only, without its Unicode tables (tst_textbreaks compares the two).
TextBreaks::Spans asciiSentenceBreaks(const QString &text)
{
    TextBreaks::Spans breaks;
    const int size = text.size();
    const QChar *chars = text.constData();
    const auto classAt = [&](int i) { return sentenceClasses.classes[chars[i].unicode()]; };

    int sentenceStart = 0;
    SentenceState state = sentenceTable[InitialState][classAt(0)];
    for (int i = 1; i < size; ++i) {
        SentenceState next = sentenceTable[state][classAt(i)];
        if (next == LookAheadState) {
            // No break when a lower-case letter comes before any capital,
            // line break or sentence end: "etc. and so on".
            next = BreakState;
            for (int ahead = i + 1; ahead < size; ++ahead) {
                const SentenceClass c = classAt(ahead);
                if (c == LowerSentenceClass) {
                    next = InitialState;
                    i = ahead;
                    break;
                }
                if (c == UpperSentenceClass || c == CarriageReturnSentenceClass || c == LineFeedSentenceClass
                    || c == FullStopSentenceClass || c == TerminalSentenceClass)
                    break;
            }
            if (next == InitialState) {
                state = InitialState;
                continue;
            }
        }
        if (next == BreakState) {
            breaks.append({sentenceStart, i - sentenceStart});
            sentenceStart = i;
            next = sentenceTable[InitialState][classAt(i)];
        }
        state = next;
    }
    breaks.append({sentenceStart, size - sentenceStart});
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

    if (isAscii(text))
        return asciiSentenceBreaks(text);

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
