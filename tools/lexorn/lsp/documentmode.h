#ifndef LEXORN_TOOL_DOCUMENTMODE_H
#define LEXORN_TOOL_DOCUMENTMODE_H

#include "prosefilter.h"

// What of a document is prose, by the language the client names for it
// (its languageId): Markdown, HTML, TeX and roff go through their markup
// rules, source code through its comments and its string literals, a Git
// commit message without the lines Git comments out, and everything else is
// plain text.
class DocumentMode
{
public:
    explicit DocumentMode(const QString &languageId);

    // The text with all that is not prose blanked, as ProseFilter does it.
    QString prose(const QString &text) const;

private:
    bool m_commitMessage = false;
    ProseFilter m_filter;
};

#endif
