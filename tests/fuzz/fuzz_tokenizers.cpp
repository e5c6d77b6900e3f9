// Both tokenizers driven by a random script of next(), replace() at any
// offset and length (outside the buffer too), setBuffer() and the word
// tokenizer's own calls. The buffer must always equal the text with the
// edits applied, and every token must lie inside it.

#include "fuzzsupport.h"

#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/wordtokenizer.h>

#include <vector>

using Lexorn::AbstractTokenizer;
using Lexorn::Token;
using LexornFuzz::require;

namespace {

constexpr int maxText = 4096;
constexpr int maxSteps = 256;

// What replace() promises: edits outside the buffer are ignored, an
// overlong one ends at the buffer's end.
void applyEdit(QString &text, int offset, int length, const QString &replacement)
{
    if (offset < 0 || offset > text.size() || length < 0)
        return;
    // An offset equal to the size appends. In a text of 6 units, offset 4 with length 9 removes
    // the last two.
    text.replace(offset, qMin(length, text.size() - offset), replacement);
}

// hadNext must be what hasNext() said before the token was taken, as it decides which of two rules
// applies: the empty token with position -1, or a view into the buffer.
void checkToken(const AbstractTokenizer &tokenizer, const Token &token, bool hadNext)
{
    if (!hadNext) {
        require(token.view.isNull() && token.position == -1, "the empty token after the last item");
        return;
    }
    const QString buffer = tokenizer.buffer();
    if (token.view.isEmpty())
        return;
    // constData() does not detach the string, so the address stays that of the data it shares. A
    // detached copy would have another address and the comparison would mean nothing.
    const QChar *begin = buffer.constData();
    require(token.view.data() >= begin && token.view.data() + token.view.size() <= begin + buffer.size(),
            "a token points into the buffer");
}

// words is either null or the same object as tokenizer, seen through its own type for the calls
// the common interface lacks. text is a private copy that follows the edits, so the caller can
// start the next run from the original.
void run(AbstractTokenizer &tokenizer, Lexorn::WordTokenizer *words, QString text, const std::vector<uint8_t> &script)
{
    FuzzedDataProvider input(script.data(), script.size());
    tokenizer.setBuffer(text);
    for (int step = 0; step < maxSteps && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1: {
            // Asked first, because next() moves the tokenizer on and changes the answer.
            const bool hadNext = tokenizer.hasNext();
            checkToken(tokenizer, tokenizer.next(), hadNext);
            break;
        }
        case 2: {
            const int offset = input.ConsumeIntegralInRange<int>(-3, int(text.size()) + 3);
            const int length = input.ConsumeIntegralInRange<int>(-3, int(text.size()) + 3);
            const QString replacement = LexornFuzz::takeText(input, 64);
            applyEdit(text, offset, length, replacement);
            tokenizer.replace(offset, length, replacement);
            break;
        }
        case 3:
            text = LexornFuzz::takeText(input, maxText);
            tokenizer.setBuffer(text);
            break;
        case 4:
            // For the sentence tokenizer this step does nothing and takes no further input.
            if (words) {
                words->setIgnoreUppercase(input.ConsumeBool());
                words->isSpellcheckable();
            }
            break;
        case 5:
            // The loop has no limit of its own: a tokenizer that stops advancing shows as a hang.
            while (tokenizer.hasNext()) {
                checkToken(tokenizer, tokenizer.next(), true);
                if (words)
                    words->isSpellcheckable();
            }
            break;
        }
        // Checked after the reading steps as well, since walking through the items must not alter
        // the buffer.
        require(tokenizer.buffer() == text, "the buffer holds the text with the edits applied");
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
    const QString text = LexornFuzz::takeText(input, maxText);
    // Kept as bytes so that each run decodes it from the start. Both runs take the same steps
    // until the first case 4, where only the word tokenizer consumes a further value.
    const std::vector<uint8_t> script = input.ConsumeRemainingBytes<uint8_t>();

    Lexorn::WordTokenizer words;
    run(words, &words, text, script);
    Lexorn::SentenceTokenizer sentences;
    run(sentences, nullptr, text, script);
    return 0;
}
