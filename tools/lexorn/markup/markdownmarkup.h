#ifndef LEXORN_TOOL_MARKDOWNMARKUP_H
#define LEXORN_TOOL_MARKDOWNMARKUP_H

class BlankMask;

// Markdown (CommonMark with GitHub's tables, strike-through, task lists and
// autolinks), parsed by md4c: only the text of paragraphs, headings, list
// items, table cells, emphasis and link texts is prose. Code blocks and
// spans, link targets, reference definitions, autolinks and markers are
// blanked; raw HTML goes through the HTML rules.
class MarkdownMarkup
{
public:
    // Expects a mask that starts with everything blanked.
    static void markProse(BlankMask &mask);
};

#endif
