#include "markdownmarkup.h"

#include "blankmask.h"
#include "htmlmarkup.h"

#include <md4c.h>

#include <algorithm>
#include <vector>

namespace {

struct ByteRange {
    qsizetype begin;
    qsizetype end;
    bool html;
};

struct Walk {
    const char *document;
    qsizetype size;
    std::vector<ByteRange> prose;
    int codeBlocks = 0;
    int htmlBlocks = 0;
    // Counts the HTML blocks entered, so that the lines of one are one range.
    int htmlBlockNumber = 0;
    int lastHtmlBlock = -1;
    // Inside a link whose text is its own target: an autolink.
    std::vector<QByteArray> linkTargets;

    bool inDocument(const MD_CHAR *text, MD_SIZE length) const
    {
        return text >= document && text + length <= document + size;
    }
};

int enterBlock(MD_BLOCKTYPE type, void *, void *userdata)
{
    Walk &walk = *static_cast<Walk *>(userdata);
    if (type == MD_BLOCK_CODE)
        ++walk.codeBlocks;
    else if (type == MD_BLOCK_HTML) {
        ++walk.htmlBlocks;
        ++walk.htmlBlockNumber;
    }
    return 0;
}

int leaveBlock(MD_BLOCKTYPE type, void *, void *userdata)
{
    Walk &walk = *static_cast<Walk *>(userdata);
    if (type == MD_BLOCK_CODE)
        --walk.codeBlocks;
    else if (type == MD_BLOCK_HTML)
        --walk.htmlBlocks;
    return 0;
}

int enterSpan(MD_SPANTYPE type, void *detail, void *userdata)
{
    Walk &walk = *static_cast<Walk *>(userdata);
    if (type == MD_SPAN_A) {
        const MD_ATTRIBUTE &href = static_cast<MD_SPAN_A_DETAIL *>(detail)->href;
        walk.linkTargets.push_back(QByteArray(href.text, int(href.size)));
    }
    return 0;
}

int leaveSpan(MD_SPANTYPE type, void *, void *userdata)
{
    Walk &walk = *static_cast<Walk *>(userdata);
    if (type == MD_SPAN_A && !walk.linkTargets.empty())
        walk.linkTargets.pop_back();
    return 0;
}

// An autolink's text is its target, without the scheme md4c adds to
// "www." links and e-mail addresses.
bool isAutolink(const QByteArray &target, const QByteArray &text)
{
    return target == text || target == "mailto:" + text || target == "http://" + text;
}

int text(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    Walk &walk = *static_cast<Walk *>(userdata);
    if (!walk.inDocument(text, size) || walk.codeBlocks > 0)
        return 0;
    const qsizetype begin = text - walk.document;
    if (type == MD_TEXT_HTML && walk.htmlBlocks > 0) {
        // A comment or an element may run over several lines of the block.
        if (walk.lastHtmlBlock == walk.htmlBlockNumber && !walk.prose.empty() && walk.prose.back().html)
            walk.prose.back().end = begin + size;
        else
            walk.prose.push_back({begin, begin + size, true});
        walk.lastHtmlBlock = walk.htmlBlockNumber;
        return 0;
    }
    if (type != MD_TEXT_NORMAL)
        return 0;
    if (!walk.linkTargets.empty() && isAutolink(walk.linkTargets.back(), QByteArray::fromRawData(text, int(size))))
        return 0;
    walk.prose.push_back({begin, begin + size, false});
    return 0;
}

// The number of UTF-8 bytes of the character starting at text[i].
int utf8Length(const QChar *text, int i, int size)
{
    const ushort u = text[i].unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    if (QChar::isHighSurrogate(u) && i + 1 < size && text[i + 1].isLowSurrogate())
        return 4;
    return 3;
}

// The label of a reference link, "[text][label]", is no prose, whether md4c
// found its definition or not: in a long document read in pieces that may be
// in a later piece, and the prose of a piece must not depend on that.
void blankReferenceLabels(BlankMask &mask)
{
    const QString &text = mask.text();
    const QLatin1String between("][");
    for (int i = text.indexOf(between); i >= 0; i = text.indexOf(between, i + 1)) {
        const int close = text.indexOf(QLatin1Char(']'), i + 2);
        if (close < 0)
            return;
        const QStringView label = QStringView(text).mid(i + 2, close - i - 2);
        if (mask.isBlank(i + 1) || label.contains(QLatin1Char('[')) || label.contains(QLatin1Char('\n')))
            continue;
        mask.blank(i + 1, close + 1);
    }
}

} // namespace

void MarkdownMarkup::markProse(BlankMask &mask)
{
    const QString &document = mask.text();
    const QByteArray utf8 = document.toUtf8();
    Walk walk {utf8.constData(), utf8.size(), {}};

    MD_PARSER parser {};
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = enterSpan;
    parser.leave_span = leaveSpan;
    parser.text = text;
    md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &walk);

    std::sort(walk.prose.begin(), walk.prose.end(),
              [](const ByteRange &a, const ByteRange &b) { return a.begin < b.begin; });

    // Byte offsets to code-unit indices, in one pass over both.
    const QChar *chars = document.constData();
    const int size = document.size();
    int index = 0;
    qsizetype byte = 0;
    const auto advanceTo = [&](qsizetype target) {
        while (byte < target && index < size) {
            const int length = utf8Length(chars, index, size);
            byte += length;
            index += length == 4 ? 2 : 1;
        }
        return index;
    };
    for (const ByteRange &range : walk.prose) {
        const int begin = advanceTo(range.begin);
        const int end = advanceTo(range.end);
        mask.keep(begin, end);
        if (range.html)
            HtmlMarkup::blankMarkup(mask, begin, end);
    }
    blankReferenceLabels(mask);
}
