/*
 * Walks a TeX text once from left to right and blanks in the mask whatever is not prose. At each
 * position blankMarkup() decides what begins there, lets mathEnd() or groupEnd() tell how far it
 * reaches, blanks that range and goes on right behind it. Commands listed in nameCommands() lose
 * their arguments too, \verb loses its delimited text, and the others lose only their name, so
 * that the same loop then reads their arguments as prose. A \begin that names one of
 * codeEnvironments() takes the body along.
 */
#include "texmarkup.h"

#include "blankmask.h"

#include <QtCore/QSet>

namespace {

// Commands whose brace and bracket arguments are names, not prose.
const QSet<QString> &nameCommands()
{
    // Names are compared exactly, case included, hence both cref and Cref.
    static const QSet<QString> commands {
        QStringLiteral("begin"),
        QStringLiteral("end"),
        QStringLiteral("label"),
        QStringLiteral("ref"),
        QStringLiteral("eqref"),
        QStringLiteral("pageref"),
        QStringLiteral("autoref"),
        QStringLiteral("cref"),
        QStringLiteral("Cref"),
        QStringLiteral("cite"),
        QStringLiteral("citep"),
        QStringLiteral("citet"),
        QStringLiteral("nocite"),
        QStringLiteral("usepackage"),
        QStringLiteral("documentclass"),
        QStringLiteral("input"),
        QStringLiteral("include"),
        QStringLiteral("includegraphics"),
        QStringLiteral("url"),
        QStringLiteral("href"),
        QStringLiteral("bibliography"),
        QStringLiteral("bibliographystyle"),
        QStringLiteral("newcommand"),
        QStringLiteral("renewcommand"),
        QStringLiteral("newenvironment"),
        QStringLiteral("setlength"),
        QStringLiteral("hspace"),
        QStringLiteral("vspace"),
        QStringLiteral("color"),
        QStringLiteral("textcolor"),
        QStringLiteral("lstinline"),
        QStringLiteral("hyperref"),
        QStringLiteral("pagestyle"),
        QStringLiteral("thispagestyle"),
        QStringLiteral("setcounter"),
        QStringLiteral("addtocounter"),
    };
    return commands;
}

// Environments whose body is math or code.
const QSet<QString> &codeEnvironments()
{
    // Starred forms are entries of their own because the name between the braces is compared
    // whole. The body of an environment not listed here, such as itemize, is read on as ordinary
    // text.
    static const QSet<QString> environments {
        QStringLiteral("equation"),  QStringLiteral("equation*"),   QStringLiteral("align"),
        QStringLiteral("align*"),    QStringLiteral("gather"),      QStringLiteral("gather*"),
        QStringLiteral("multline"),  QStringLiteral("multline*"),   QStringLiteral("eqnarray"),
        QStringLiteral("eqnarray*"), QStringLiteral("displaymath"), QStringLiteral("math"),
        QStringLiteral("verbatim"),  QStringLiteral("verbatim*"),   QStringLiteral("lstlisting"),
        QStringLiteral("minted"),    QStringLiteral("tikzpicture"),
    };
    return environments;
}

// The end of the group opened at text[from] ('{' or '['), nesting counted.
int groupEnd(const QString &text, int from)
{
    const QChar open = text.at(from);
    const QChar close = open == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
    // For {a{b}c} the depth goes 1, 2, 1, 0 and the result is 7, the position just past the last
    // brace.
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An escaped brace such as \} neither opens nor closes a group, so the character after a
        // backslash is skipped.
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == open) {
            ++depth;
        } else if (c == close && --depth == 0) {
            return i + 1;
        }
    }
    // A group that is never closed reaches to the end of the text.
    return text.size();
}

int skipSpaces(const QString &text, int i)
{
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

// The end of math that opened at @p from with @p opening, which @p closing ends.
int mathEnd(const QString &text, int from, const QString &closing)
{
    // The search starts behind the opening delimiter; on it, a $ would be found as its own end.
    for (int i = from; i < text.size(); ++i) {
        // In $a\$b$ the escaped sign at 3 is passed over and the result is 6. For \) and \] this
        // must not happen, since skipping the backslash would jump over the closing delimiter
        // itself.
        if (text.at(i) == QLatin1Char('\\') && closing.at(0) != QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i).startsWith(closing))
            return i + closing.size();
    }
    return text.size();
}

} // namespace

void TexMarkup::blankMarkup(BlankMask &mask)
{
    const QString &text = mask.text();
    const int size = text.size();
    int i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%')) {
            // The comment ends before its line break, which stays in the text as it is.
            int end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? size : end;
            mask.blank(i, end);
            i = end;
        } else if (c == QLatin1Char('$')) {
            // Read as a single $, the second sign of $$ would at once close the math opened by the
            // first, and the formula would be taken for prose.
            const bool display = i + 1 < size && text.at(i + 1) == QLatin1Char('$');
            const int end = mathEnd(text, i + (display ? 2 : 1), display ? QStringLiteral("$$") : QStringLiteral("$"));
            mask.blank(i, end);
            i = end;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('~')) {
            mask.blank(i, i + 1);
            ++i;
        } else if (c != QLatin1Char('\\') || i + 1 >= size) {
            // Ordinary prose, or a backslash that ends the text. The branches below can therefore
            // read text.at(i + 1).
            ++i;
        } else if (text.at(i + 1) == QLatin1Char('(') || text.at(i + 1) == QLatin1Char('[')) {
            const int end = mathEnd(text, i + 2,
                                    text.at(i + 1) == QLatin1Char('(') ? QStringLiteral("\\)") : QStringLiteral("\\]"));
            mask.blank(i, end);
            i = end;
        } else if (!text.at(i + 1).isLetter()) {
            // Both characters go in one step, so the second of \%, \$ or \{ is never seen as the
            // start of a comment, math or group.
            mask.blank(i, i + 2);
            i += 2;
        } else {
            int end = i + 1;
            while (end < size && text.at(end).isLetter() && text.at(end).unicode() < 0x80)
                ++end;
            if (end < size && text.at(end) == QLatin1Char('*'))
                ++end;
            const QString command = text.mid(i + 1, end - i - 1);
            mask.blank(i, end);
            i = end;
            // The character behind the name is the delimiter: in \verb|a_b| the bar at 5 is closed
            // by the one at 9, and blanking stops at 10. The text between may hold % or $, so it
            // must not go through the loop.
            if (command == QLatin1String("verb") && i < size) {
                const int close = text.indexOf(text.at(i), i + 1);
                const int verbEnd = close < 0 ? size : close + 1;
                mask.blank(i, verbEnd);
                i = verbEnd;
                continue;
            }
            if (!nameCommands().contains(command))
                continue;
            // Its arguments: the first names the environment of \begin.
            QString environment;
            // Arguments are taken as long as a group follows, with or without spaces before it.
            // When none follows, i stays right behind the command.
            for (int argument = skipSpaces(text, i);
                 argument < size && (text.at(argument) == QLatin1Char('{') || text.at(argument) == QLatin1Char('['));
                 argument = skipSpaces(text, i)) {
                const int argumentEnd = groupEnd(text, argument);
                // Only the first brace group counts: \begin{minted}[linenos]{python} gives minted,
                // while the other two groups are just blanked.
                if (environment.isNull() && text.at(argument) == QLatin1Char('{'))
                    environment = text.mid(argument + 1, argumentEnd - argument - 2);
                mask.blank(argument, argumentEnd);
                // Set before the loop may be left, so that the main loop resumes at the next group
                // and handles markup inside it.
                i = argumentEnd;
                // \href{target}{text}: only the target is a name.
                if (command == QLatin1String("href") || command == QLatin1String("textcolor"))
                    break;
            }
            if (command == QLatin1String("begin") && codeEnvironments().contains(environment)) {
                const QString endMarker = QStringLiteral("\\end{") + environment + QLatin1Char('}');
                const int close = text.indexOf(endMarker, i);
                // The body stops in front of the end marker, which the main loop then blanks as an
                // ordinary \end command. Without a marker the body reaches to the end of the text.
                const int bodyEnd = close < 0 ? size : close;
                mask.blank(i, bodyEnd);
                i = bodyEnd;
            }
        }
    }
}
