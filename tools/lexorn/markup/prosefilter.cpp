/*
 * Chooses a mode by name or file name and turns a text into its prose by handing a mask to the
 * markup class of that mode. The table of modes serves the listing and the lookups in both
 * directions, so a new mode needs an entry there, a case in prose() and, if files select it, a
 * test in modeForFile().
 */
#include "prosefilter.h"

#include "blankmask.h"
#include "commentmarkup.h"
#include "htmlmarkup.h"
#include "markdownmarkup.h"
#include "roffmarkup.h"
#include "texmarkup.h"

#include <QtCore/QFileInfo>

namespace {

struct ModeName {
    ProseFilter::Mode mode;
    const char *name;
};

// In the order --help lists them.
const ModeName modes[] = {
    {ProseFilter::Text, "text"}, {ProseFilter::Markdown, "markdown"}, {ProseFilter::Html, "html"},
    {ProseFilter::Tex, "tex"},   {ProseFilter::Nroff, "nroff"},       {ProseFilter::Comments, "comments"},
};

} // namespace

QStringList ProseFilter::modeNames()
{
    QStringList names;
    for (const ModeName &mode : modes)
        names.append(QLatin1String(mode.name));
    return names;
}

// The comparison is case-sensitive, and an unknown name gives no value rather than falling back to
// text.
std::optional<ProseFilter::Mode> ProseFilter::modeNamed(const QString &name)
{
    for (const ModeName &mode : modes) {
        if (name == QLatin1String(mode.name))
            return mode.mode;
    }
    return std::nullopt;
}

QString ProseFilter::nameOf(Mode mode)
{
    for (const ModeName &name : modes) {
        if (name.mode == mode)
            return QLatin1String(name.name);
    }
    return QString();
}

ProseFilter::Mode ProseFilter::modeForFile(const QString &fileName)
{
    // The suffix is what follows the last dot, in lower case, so "README.MD" is Markdown. Of the
    // numeric suffixes, "3p" passes the manual test further down, while "2024" does not because
    // its second character is no letter.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
        return Markdown;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") || suffix == QLatin1String("xml")
        || suffix == QLatin1String("xhtml"))
        return Html;
    if (suffix == QLatin1String("tex") || suffix == QLatin1String("ltx") || suffix == QLatin1String("sty"))
        return Tex;
    // Manual sections 1 to 9, with or without a suffix such as "3p".
    if (!suffix.isEmpty() && suffix.at(0) >= QLatin1Char('1') && suffix.at(0) <= QLatin1Char('9')
        && (suffix.size() == 1 || suffix.at(1).isLetter()))
        return Nroff;
    if (CommentMarkup::isSourceFile(fileName))
        return Comments;
    return Text;
}

bool ProseFilter::markupCrossesLines(Mode mode)
{
    // Reference links, code fences and comments reach across any chunk cut.
    return mode != Text;
}

ProseFilter::ProseFilter(Mode mode, const QString &fileName, CommentMarkup::Strings strings)
    : m_mode(mode)
    , m_fileName(fileName)
    , m_strings(strings)
{
}

QString ProseFilter::prose(QString text) const
{
    // These two modes start with everything blanked and mark what to keep. The others start with
    // everything as prose and blank the markup, so the wrong start would leave their result
    // inverted or empty.
    const bool proseMarked = m_mode == Markdown || m_mode == Comments;
    BlankMask mask(text, proseMarked);
    switch (m_mode) {
    case Text:
        break;
    case Markdown:
        MarkdownMarkup::markProse(mask);
        break;
    case Html:
        HtmlMarkup::blankMarkup(mask, 0, text.size());
        break;
    case Tex:
        TexMarkup::blankMarkup(mask);
        break;
    case Nroff:
        RoffMarkup::blankMarkup(mask);
        break;
    case Comments:
        CommentMarkup::markProse(mask, CommentMarkup::syntaxForFile(m_fileName), m_strings);
        break;
    }
    // Runs for each mode, and is the only filtering plain text gets. It follows the switch because
    // a range kept afterwards could bring a blanked path back.
    mask.blankPathsAndUnderscores();
    return mask.apply(std::move(text));
}
