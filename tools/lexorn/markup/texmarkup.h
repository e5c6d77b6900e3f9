#ifndef LEXORN_TOOL_TEXMARKUP_H
#define LEXORN_TOOL_TEXMARKUP_H

class BlankMask;

// TeX and LaTeX: commands, braces, comments, inline and display math, the
// arguments of commands that take names, keys or files (\ref, \cite,
// \label, \usepackage, \begin...), and the bodies of math and verbatim
// environments are blanked. The arguments of text commands (\emph{word},
// \section{Title}) stay prose.
class TexMarkup
{
public:
    static void blankMarkup(BlankMask &mask);
};

#endif
