#include "wordtokenizer.h"

#include "segmentwalker_p.h"

namespace Lexorn {

namespace {

// A word without any letter that is not an uppercase letter; digits and
// punctuation do not count either way.
bool isAllUppercase(QStringView word)
{
    for (const QChar c : word) {
        const ushort u = c.unicode();
        if (u < 0x80) {
            if (u >= 'a' && u <= 'z')
                return false;
        } else if (c.isLetter() && c.category() != QChar::Letter_Uppercase) {
            return false;
        }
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
    const QString &text = d->content;
    const int length = text.size();

    // An address ends at the first word preceded by white space.
    if (d->insideAddress && n.position >= 1 && n.position <= length && text.at(n.position - 1).isSpace())
        d->insideAddress = false;

    if (d->insideAddress && !hasNext())
        return n;

    // The word right before "@" or "://" already belongs to the address. The
    // empty token, and items moved before the buffer by edits, have no end
    // inside the buffer to look at.
    const int end = n.position + n.view.size();
    if (end >= 0) {
        if (end < length && text.at(end) == QLatin1Char('@'))
            d->insideAddress = true;
        if (end + 2 < length && text.at(end) == QLatin1Char(':') && text.at(end + 1) == QLatin1Char('/')
            && text.at(end + 2) == QLatin1Char('/'))
            d->insideAddress = true;
    }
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
    if (!word.front().isLetter())
        return false;
    if (d->insideAddress)
        return false;
    if (d->skipAllCaps && isAllUppercase(word))
        return false;
    return true;
}

} // namespace Lexorn
