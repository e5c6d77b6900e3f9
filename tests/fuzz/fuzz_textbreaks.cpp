// Word and sentence segmentation of arbitrary text: the spans stay inside
// the text, in order, without overlap, and the sentences cover it.

#include "fuzzsupport.h"

#include <LexornCore/textbreaks.h>

using Lexorn::TextBreaks;
using LexornFuzz::require;

namespace {

void checkOrdered(const TextBreaks::Spans &spans, int length)
{
    int end = 0;
    for (const TextBreaks::Span &span : spans) {
        require(span.size >= 1, "a span is not empty");
        require(span.offset >= end, "spans in order, without overlap");
        require(span.offset + span.size <= length, "a span lies inside the text");
        end = span.offset + span.size;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    LexornFuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString text = LexornFuzz::takeText(input, 1 << 16);

    const TextBreaks::Spans words = TextBreaks::wordBreaks(text);
    checkOrdered(words, text.size());

    const TextBreaks::Spans sentences = TextBreaks::sentenceBreaks(text);
    checkOrdered(sentences, text.size());
    int covered = 0;
    for (const TextBreaks::Span &span : sentences) {
        require(span.offset == covered, "sentences leave no gap");
        covered += span.size;
    }
    require(covered == text.size(), "sentences cover the text");

    // The virtual operations segment the text the object holds.
    TextBreaks breaks {QString()};
    breaks.setText(text);
    require(breaks.wordBreaks().size() == words.size(), "the object finds the same words");
    require(breaks.sentenceBreaks().size() == sentences.size(), "the object finds the same sentences");
    return 0;
}
