#include "documentmode.h"

namespace {

struct Language {
    const char *id;
    // A file name of the language, which picks the mode and the comment
    // syntax as "lexorn check" picks them for a file.
    const char *fileName;
};

const Language languages[] = {
    {"markdown", "x.md"},
    {"html", "x.html"},
    {"xml", "x.xml"},
    {"latex", "x.tex"},
    {"tex", "x.tex"},
    {"c", "x.c"},
    {"cpp", "x.cpp"},
    {"objective-c", "x.m"},
    {"objective-cpp", "x.mm"},
    {"csharp", "x.cs"},
    {"cs", "x.cs"},
    {"java", "x.java"},
    {"javascript", "x.js"},
    {"javascriptreact", "x.jsx"},
    {"typescript", "x.ts"},
    {"typescriptreact", "x.tsx"},
    {"go", "x.go"},
    {"rust", "x.rs"},
    {"swift", "x.swift"},
    {"kotlin", "x.kt"},
    {"scala", "x.scala"},
    {"qml", "x.qml"},
    {"css", "x.css"},
    {"python", "x.py"},
    {"shellscript", "x.sh"},
    {"sh", "x.sh"},
    {"bash", "x.sh"},
    {"perl", "x.pl"},
    {"ruby", "x.rb"},
    {"cmake", "CMakeLists.txt"},
};

QString fileNameFor(const QString &languageId)
{
    for (const Language &language : languages) {
        if (languageId == QLatin1String(language.id))
            return QLatin1String(language.fileName);
    }
    return QString();
}

// Git's own lines in the message it opens: those starting with "#", and,
// after "git commit --verbose", everything from its scissors line on. Each
// character of them becomes one space, as the markup modes blank.
QString withoutCommitComments(const QString &text)
{
    const QString scissors = QStringLiteral("# ------------------------ >8 ------------------------");
    QString result;
    result.reserve(text.size());
    const int size = text.size();
    for (int line = 0; line < size;) {
        int end = text.indexOf(QLatin1Char('\n'), line);
        end = end < 0 ? size : end + 1;
        const QStringView content = QStringView(text).mid(line, end - line);
        if (!content.startsWith(QLatin1Char('#'))) {
            result += content;
        } else {
            const bool cut = content.startsWith(scissors);
            const int last = cut ? size : end;
            for (int i = line; i < last; ++i) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    result += c;
                else if (!c.isLowSurrogate() || i == line || !text.at(i - 1).isHighSurrogate())
                    result += QLatin1Char(' ');
            }
            if (cut)
                break;
        }
        line = end;
    }
    return result;
}

} // namespace

DocumentMode::DocumentMode(const QString &languageId)
    // Neovim names its file types "gitcommit".
    : m_commitMessage(languageId == QLatin1String("git-commit") || languageId == QLatin1String("gitcommit"))
    , m_filter(ProseFilter::modeForFile(fileNameFor(languageId)), fileNameFor(languageId), CommentMarkup::CheckStrings)
{
}

QString DocumentMode::prose(const QString &text) const
{
    return m_filter.prose(m_commitMessage ? withoutCommitComments(text) : text);
}
