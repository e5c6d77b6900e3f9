#ifndef LEXORN_TOOL_PROSEFILTER_H
#define LEXORN_TOOL_PROSEFILTER_H

#include "commentmarkup.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// Turns a document into the prose a speller should see: everything that is
// not prose (markup, code, file paths) becomes one space per character, and
// line breaks stay, so that every word keeps its line and column.
class ProseFilter
{
public:
    enum Mode {
        Text,
        Markdown,
        Html,
        Tex,
        Nroff,
        Comments,
    };

    static QStringList modeNames();
    static std::optional<Mode> modeNamed(const QString &name);
    static QString nameOf(Mode mode);
    // The mode for a file of this name: by its extension, text otherwise.
    static Mode modeForFile(const QString &fileName);
    // Whether the mode's markup may reach across lines and paragraphs, so
    // that its text may not be cut just anywhere (see ProseReader).
    static bool markupCrossesLines(Mode mode);

    // @p fileName picks the comment syntax of the comments mode, and
    // @p strings whether it checks string literals too.
    ProseFilter(Mode mode, const QString &fileName, CommentMarkup::Strings strings = CommentMarkup::SkipStrings);

    Mode mode() const
    {
        return m_mode;
    }
    // The prose of the whole of @p text, written into it.
    QString prose(QString text) const;

private:
    Mode m_mode;
    QString m_fileName;
    CommentMarkup::Strings m_strings;
};

#endif
