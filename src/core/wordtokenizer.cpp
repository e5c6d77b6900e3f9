#include "wordtokenizer.h"

#include "segmentwalker_p.h"

namespace Lexorn {

namespace {

// The code point at @p index, a surrogate pair decoded; a lone surrogate is
// itself, and so neither a letter nor upper case.
char32_t codePointAt(QStringView text, qsizetype index)
{
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[index + 1]);
    return c.unicode();
}

// A word without any letter that is not an uppercase letter; digits and
// punctuation do not count either way.
bool isAllUppercase(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const ushort u = word[i].unicode();
        if (u < 0x80) {
            if (u >= 'a' && u <= 'z')
                return false;
            continue;
        }
        const char32_t c = codePointAt(word, i);
        if (c > 0xFFFF)
            ++i;
        if (QChar::isLetter(c) && QChar::category(c) != QChar::Letter_Uppercase)
            return false;
    }
    return true;
}

} // namespace

WordTokenizer::WordTokenizer(const QString &text)
    : d(new SegmentWalker(SegmentWalker::WordItems))
{
    setBuffer(text);
}

WordTokenizer::~WordTokenizer() = default;

void WordTokenizer::setBuffer(const QString &text)
{
    d->setBuffer(text);
}

bool WordTokenizer::hasNext() const
{
    return d->hasNext();
}

Token WordTokenizer::next()
{
    const Token n = d->next();
    if (n.view.isEmpty())
        return n;

    // An e-mail address or URL is the whole run of non-space characters
    // around its "@" or "://", dots, dashes and words before the mark
    // included. Each run is decided once, at its first word.
    const QString &text = d->content;
    const int begin = int(n.view.data() - text.constData());
    if (begin < d->addressRunEnd)
        return n;
    int runBegin = begin;
    int runEnd = begin + int(n.view.size());
    widenToNonSpaceRun(text, runBegin, runEnd);
    d->insideAddress = holdsAddressMark(text, runBegin, runEnd);
    d->addressRunEnd = runEnd;
    return n;
}

QString WordTokenizer::buffer() const
{
    return d->content;
}

void WordTokenizer::replace(int offset, int length, const QString &replacement)
{
    d->replace(offset, length, replacement);
}

void WordTokenizer::setIgnoreUppercase(bool ignore)
{
    d->skipAllCaps = ignore;
}

bool WordTokenizer::isSpellcheckable() const
{
    const QStringView word = d->current.view;
    if (word.isNull() || word.isEmpty())
        return false;
    if (!QChar::isLetter(codePointAt(word, 0)))
        return false;
    if (d->insideAddress)
        return false;
    if (d->skipAllCaps && isAllUppercase(word))
        return false;
    return true;
}

} // namespace Lexorn
