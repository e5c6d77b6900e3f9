#include "blankmask.h"

namespace {

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{') || c == QLatin1Char('<')
        || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`');
}

bool isClosing(QChar c)
{
    return QStringView(u").,;:!?]}>\"'`").contains(c);
}

bool holdsAddressMark(QStringView run)
{
    return run.contains(QLatin1Char('@')) || run.contains(QLatin1String("://"));
}

// "/usr/share", "~/.bashrc", "./configure", "../x", "C:\Users", "\\server",
// "$HOME/.profile", and anything of three or more parts joined by "/"
// ("src/core/token.h"); "and/or" is no path.
bool isPath(QStringView run)
{
    if (run.size() < 2)
        return false;
    const QChar first = run.at(0);
    const QChar second = run.at(1);
    if (first == QLatin1Char('/'))
        return second != QLatin1Char('/') || run.size() > 2;
    // "~/x", "~user/x", "$HOME/x", "${XDG_CONFIG_HOME}/x", but not "$5/hour".
    const bool variable = first == QLatin1Char('$') && (second.isLetter() || second == QLatin1Char('{'));
    if (first == QLatin1Char('~') || variable)
        return run.contains(QLatin1Char('/'));
    if (run.startsWith(QLatin1String("./")) || run.startsWith(QLatin1String("../"))
        || run.startsWith(QLatin1String("\\\\")))
        return true;
    if (run.size() >= 3 && first.isLetter() && first.unicode() < 0x80 && second == QLatin1Char(':')
        && (run.at(2) == QLatin1Char('\\') || run.at(2) == QLatin1Char('/')))
        return true;
    int parts = 0;
    bool inPart = false;
    for (const QChar c : run) {
        if (c == QLatin1Char('/')) {
            inPart = false;
        } else if (!inPart) {
            inPart = true;
            ++parts;
        }
    }
    return parts >= 3 && run.count(QLatin1Char('/')) >= 2;
}

} // namespace

BlankMask::BlankMask(const QString &text, bool blankAll)
    : m_text(text)
    , m_bits(text.size(), blankAll)
    , m_blanked(blankAll ? text.size() : 0)
{
}

void BlankMask::blank(int from, int to)
{
    from = qMax(0, from);
    to = qMin(to, m_text.size());
    if (from < to) {
        m_bits.fill(true, from, to);
        m_blanked += to - from;
    }
}

void BlankMask::keep(int from, int to)
{
    from = qMax(0, from);
    to = qMin(to, m_text.size());
    if (from < to)
        m_bits.fill(false, from, to);
}

void BlankMask::blankPathsAndUnderscores()
{
    // Most runs are plain words: only the run around one of "/\\_@" is
    // looked at closely.
    const QChar *chars = m_text.constData();
    const int size = m_text.size();
    for (int i = 0; i < size; ++i) {
        const ushort u = chars[i].unicode();
        if ((u != '/' && u != '\\' && u != '_' && u != '@') || isSeparator(i))
            continue;
        int begin = i;
        while (begin > 0 && !isSeparator(begin - 1))
            --begin;
        int end = i + 1;
        while (end < size && !isSeparator(end))
            ++end;
        blankRun(begin, end);
        i = end;
    }
}

void BlankMask::blankRun(int begin, int end)
{
    const QChar *chars = m_text.constData();
    if (holdsAddressMark(QStringView(m_text).mid(begin, end - begin)))
        return;
    while (begin < end && isOpening(chars[begin]))
        ++begin;
    while (end > begin && isClosing(chars[end - 1]))
        --end;
    if (isPath(QStringView(m_text).mid(begin, end - begin))) {
        blank(begin, end);
        return;
    }
    for (int j = begin; j < end; ++j) {
        if (chars[j] == QLatin1Char('_'))
            blank(j, j + 1);
    }
}

QString BlankMask::apply(QString text) const
{
    // Plain text usually has nothing blanked: the text itself is the prose.
    if (m_blanked == 0)
        return text;
    // A blanked surrogate pair becomes one space: the prose is never longer
    // than the text, and is written over it.
    QChar *out = text.data();
    const QChar *chars = out;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (!m_bits.testBit(i) || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            *out++ = c;
            continue;
        }
        *out++ = QLatin1Char(' ');
        // A blanked surrogate pair is one character, and so one space.
        if (c.isHighSurrogate() && i + 1 < size && chars[i + 1].isLowSurrogate())
            ++i;
    }
    text.truncate(int(out - text.constData()));
    return text;
}
