#ifndef LEXORN_TOOL_HTMLMARKUP_H
#define LEXORN_TOOL_HTMLMARKUP_H

class BlankMask;

// HTML and XML: tags with their attributes, comments, declarations,
// processing instructions, character references, and the contents of
// script, style, code, pre, kbd and samp elements are blanked.
class HtmlMarkup
{
public:
    static void blankMarkup(BlankMask &mask, int from, int to);
};

#endif
