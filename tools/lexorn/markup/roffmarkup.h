#ifndef LEXORN_TOOL_ROFFMARKUP_H
#define LEXORN_TOOL_ROFFMARKUP_H

class BlankMask;

// roff (man and mdoc pages): requests and macro names, comments, escapes
// (\fB, \(em, \*(Tm, \-), example blocks and macro definitions are blanked.
// The arguments of text macros (.B, .I, .BR, .SH, .TP...) stay prose; the
// lines of other requests (.TH, .ft, .so...) are blanked whole.
class RoffMarkup
{
public:
    static void blankMarkup(BlankMask &mask);
};

#endif
