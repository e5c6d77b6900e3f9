#ifndef LEXORN_TOOL_COMMENTMARKUP_H
#define LEXORN_TOOL_COMMENTMARKUP_H

#include <QtCore/QString>

class BlankMask;

// Source code: only comments are prose, and in Python docstrings too.
// Code and string literals are blanked, as are the comment markers; string
// literals can be kept as prose as well.
class CommentMarkup
{
public:
    enum Strings {
        SkipStrings,
        // A literal with a space in it is prose; one without is much more
        // often a key, a name or a format. Escapes ("\n") and placeholders
        // ("%1", "%s", "{name}", "${value}", "$HOME") stay blank.
        CheckStrings,
    };

    enum Syntax {
        CLike, // C, C++, Java, JavaScript...: // and /* */, "..." and '...'
        Python, // # comments, triple-quoted strings kept as prose
        Shell, // # at the start of a word
    };

    // By extension; C-like when it names no known language.
    static Syntax syntaxForFile(const QString &fileName);
    static bool isSourceFile(const QString &fileName);

    static void markProse(BlankMask &mask, Syntax syntax, Strings strings = SkipStrings);
};

#endif
