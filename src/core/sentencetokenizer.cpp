/*
 * Walks text sentence by sentence, handing each call to a SegmentWalker made for sentences, which
 * holds the buffer, the cursor and the cached breaks.
 */
#include "sentencetokenizer.h"

#include "segmentwalker_p.h"

namespace Lexorn {

SentenceTokenizer::SentenceTokenizer(const QString &text)
    : d(new SegmentWalker(SegmentWalker::SentenceItems))
{
    // Finds no breaks yet: the walker segments at the first hasNext() or next().
    setBuffer(text);
}

SentenceTokenizer::~SentenceTokenizer() = default;

void SentenceTokenizer::setBuffer(const QString &text)
{
    d->setBuffer(text);
}

bool SentenceTokenizer::hasNext() const
{
    return d->hasNext();
}

Token SentenceTokenizer::next()
{
    return d->next();
}

QString SentenceTokenizer::buffer() const
{
    return d->content;
}

void SentenceTokenizer::replace(int offset, int length, const QString &replacement)
{
    d->replace(offset, length, replacement);
}

} // namespace Lexorn
