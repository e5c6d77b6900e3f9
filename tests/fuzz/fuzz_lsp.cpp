// The language server's readers of what a client sends: the frames of a
// byte stream are the same however the stream is cut into reads, frames
// written properly come out as written, and a document edited piece by
// piece has the lines and positions of the same text opened whole.

#include "fuzzsupport.h"

#include "messagereader.h"
#include "textdocument.h"

#include <QtCore/QVector>

using LexornFuzz::require;

namespace {

// What one pass over a stream gave. Bodies and errors are kept in separate lists, so comparing two
// passes checks the order within each list, but not how errors and bodies were interleaved.
struct Read {
    QVector<QByteArray> bodies;
    QVector<QString> errors;
    bool operator==(const Read &other) const
    {
        return bodies == other.bodies && errors == other.errors;
    }
};

// Feeds the stream to a fresh reader in chunks that end at the given cuts. The cuts must be
// ascending and lie inside the stream; its size is added as the last end. Ten bytes with cuts 3
// and 7 arrive as 0 to 3, 3 to 7 and 7 to 10, and without cuts everything arrives at once.
Read readAll(const QByteArray &stream, const QVector<int> &cuts)
{
    MessageReader reader;
    Read read;
    int from = 0;
    QVector<int> ends = cuts;
    ends.append(stream.size());
    for (const int end : qAsConst(ends)) {
        reader.append(stream.mid(from, end - from));
        from = end;
        MessageReader::Frame frame;
        // The reader is drained after each chunk, so it is also asked for frames while a header or
        // a body is still incomplete.
        while (reader.next(frame)) {
            require(frame.body.size() <= MessageReader::maxBodySize, "no body over the limit");
            require(frame.body.isEmpty() || frame.error.isEmpty(), "a frame is a body or an error");
            // The error decides, not the body: a frame with neither is a message of length zero
            // and counts as an empty body.
            if (frame.error.isEmpty())
                read.bodies.append(frame.body);
            else
                read.errors.append(frame.error);
        }
    }
    return read;
}

// Returns strictly ascending cuts between 0 and size, both excluded, at most 64 bytes apart. For
// size 100, steps of 64 and 40 give the single cut 64, since 104 is past the end. When the input
// runs out, the rest of the stream forms one chunk.
QVector<int> cutsOf(FuzzedDataProvider &input, int size)
{
    QVector<int> cuts;
    int at = 0;
    while (at < size && input.remaining_bytes() > 0) {
        at += input.ConsumeIntegralInRange<int>(1, 64);
        if (at < size)
            cuts.append(at);
    }
    return cuts;
}

void framing(FuzzedDataProvider &input)
{
    // Raw bytes: cut anywhere, read the same.
    const QByteArray raw = QByteArray::fromStdString(input.ConsumeRandomLengthString(1 << 12));
    require(readAll(raw, {}) == readAll(raw, cutsOf(input, raw.size())), "reads do not change the frames");

    // Well-formed frames: each body comes out whole.
    QVector<QByteArray> bodies;
    QByteArray stream;
    for (int i = input.ConsumeIntegralInRange(0, 8); i > 0; --i) {
        const QByteArray body = QByteArray::fromStdString(input.ConsumeRandomLengthString(256));
        bodies.append(body);
        // The length is in bytes and is all that marks the end of a body, which may itself hold
        // line breaks or text that looks like a header.
        stream += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        if (input.ConsumeBool())
            stream += "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n";
        stream += "\r\n" + body;
    }
    const Read read = readAll(stream, cutsOf(input, stream.size()));
    require(read.errors.isEmpty() && read.bodies == bodies, "framed bodies come out as written");
}

void editing(FuzzedDataProvider &input)
{
    QString text = LexornFuzz::takeText(input, 1 << 10);
    TextDocument document(text, 0);
    const auto encoding = TextDocument::Encoding(input.ConsumeIntegralInRange(0, 2));
    for (int i = input.ConsumeIntegralInRange(0, 16); i > 0 && input.remaining_bytes() > 0; --i) {
        // The text is often shorter than these ranges, so many positions name a line or a
        // character that does not exist. offsetAt() must still return an offset within the text
        // for them.
        const TextDocument::Position start {input.ConsumeIntegralInRange(0, 40), input.ConsumeIntegralInRange(0, 80)};
        const TextDocument::Position end {input.ConsumeIntegralInRange(0, 40), input.ConsumeIntegralInRange(0, 80)};
        int from = document.offsetAt(start, encoding);
        int to = document.offsetAt(end, encoding);
        require(from >= 0 && from <= text.size() && to >= 0 && to <= text.size(), "offsets lie in the text");
        // The two positions are drawn independently and may come in reverse order, while the
        // replacement needs from to be the smaller one.
        if (from > to)
            std::swap(from, to);
        const QString piece = LexornFuzz::takeText(input, 8);
        document.replace(from, to, piece);
        text.replace(from, to - from, piece);
    }
    require(document.text() == text, "the edits are applied");
    // Built from the final text in one go, so it shows what the line data of the edited document
    // must be after all its replacements.
    const TextDocument whole(text, 0);
    // The offset just past the last unit is included, as it is a valid position too.
    for (int offset = 0; offset <= text.size(); ++offset) {
        const TextDocument::Position edited = document.positionAt(offset, encoding);
        const TextDocument::Position opened = whole.positionAt(offset, encoding);
        require(edited.line == opened.line && edited.character == opened.character,
                "an edited document has the lines of the same text opened whole");
        // Two kinds of offset need not survive the round trip: between the halves of a surrogate
        // pair, and between CR and LF. In "a\r\nb" that is offset 2. Both documents must still
        // agree on the position there.
        const bool inPair = offset > 0 && offset < text.size() && text.at(offset).isLowSurrogate()
            && text.at(offset - 1).isHighSurrogate();
        const bool inBreak = offset > 0 && offset < text.size() && text.at(offset) == QLatin1Char('\n')
            && text.at(offset - 1) == QLatin1Char('\r');
        if (!inPair && !inBreak)
            require(document.offsetAt(edited, encoding) == offset, "a position leads back to its offset");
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
    if (input.ConsumeBool())
        framing(input);
    else
        editing(input);
    return 0;
}
