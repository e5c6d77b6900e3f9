/*
 * Reads and writes a profile as UTF-8 text, one item per line. read() sorts lines into comments,
 * locales and trigrams, and stops at the first bad line with its number in the error. write() puts
 * the comments first, then the locales, then the trigrams in their stored order. Trigrams pass
 * through quote() on the way out and unquote() on the way in, so the two must change together.
 */
#include "profilefile.h"

#include "qtcompat_p.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>

namespace {

const QLatin1String localesKeyword("locales");

bool needsEscape(QChar c)
{
    return c.isSurrogate() || !c.isPrint() || (c.isSpace() && c != QLatin1Char(' '));
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString ProfileFile::quote(const QString &trigram)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : trigram) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            result += QLatin1Char('\\') + c;
        else if (needsEscape(c))
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

QString ProfileFile::unquote(QStringView quoted)
{
    // The size test matters for a lone quote, which both starts and ends with one.
    if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) || !quoted.endsWith(QLatin1Char('"')))
        return QString();
    const QStringView body = quoted.mid(1, quoted.size() - 2);
    QString result;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A quote within the body must be escaped; a bare one means that the text ended early.
        if (c == QLatin1Char('"'))
            return QString();
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        // A backslash at the end of the body has nothing to escape: it belonged to the closing
        // quote, which makes the text malformed.
        if (++i == body.size())
            return QString();
        const QChar escaped = body.at(i);
        if (escaped == QLatin1Char('\\') || escaped == QLatin1Char('"')) {
            result += escaped;
        } else if (escaped == QLatin1Char('u') && i + 4 < body.size()) {
            ushort unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = hexValue(body.at(i + k));
                if (digit < 0)
                    return QString();
                // Builds the unit from the highest digit down: 0041 goes through 0, 0 and 4 to 4 *
                // 16 + 1 = 65, the letter A.
                unit = ushort(unit * 16 + digit);
            }
            result += QChar(unit);
            // Skips the four digits; the loop's own step then moves past the last of them.
            i += 4;
        } else {
            return QString();
        }
    }
    return result;
}

bool ProfileFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Cleared only once the file is open, so a failed open leaves the old contents. An error
    // further down leaves what was read up to that line.
    comments.clear();
    locales.clear();
    trigrams.clear();

    QTextStream in(&file);
    QtCompat::setUtf8(in);
    QSet<QString> seen;
    bool localesRead = false;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        // Returns false so that the error branches can set the message and leave read() in one
        // statement.
        const auto fail = [&](const QString &what) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(what);
            return false;
        };
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            comments.append(line.mid(1).trimmed());
            continue;
        }
        if (line.startsWith(localesKeyword + QLatin1Char(' '))) {
            if (localesRead)
                return fail(QStringLiteral("second locales line"));
            // The text after the keyword starts with a space; skipping empty parts drops it and
            // any doubled spaces between names.
            locales = line.mid(localesKeyword.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            localesRead = true;
            continue;
        }
        const int space = line.indexOf(QLatin1Char(' '));
        bool isNumber = false;
        const int place = QStringView(line).left(space).toInt(&isNumber);
        if (space < 0 || !isNumber || place < 0)
            return fail(QStringLiteral("expected a place and a quoted trigram"));
        const QString trigram = unquote(QStringView(line).mid(space + 1));
        // Catches malformed text and a well-formed but empty "" alike, since unquote() gives an
        // empty string for both.
        if (trigram.isEmpty())
            return fail(QStringLiteral("malformed trigram"));
        if (seen.contains(trigram))
            return fail(QStringLiteral("trigram %1 listed twice").arg(quote(trigram)));
        seen.insert(trigram);
        trigrams.append({trigram, place});
    }
    // Also reached when the locales line is there but names nothing.
    if (locales.isEmpty()) {
        *error = QStringLiteral("%1: no locales line").arg(path);
        return false;
    }
    return true;
}

bool ProfileFile::write(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream out(&file);
    QtCompat::setUtf8(out);
    for (const QString &comment : comments)
        out << "# " << comment << '\n';
    out << localesKeyword << ' ' << locales.join(QLatin1Char(' ')) << '\n';
    for (const Entry &entry : trigrams)
        out << entry.second << ' ' << quote(entry.first) << '\n';
    // The stream buffers its text, so it has to reach the file before the status is checked and
    // commit() puts the new file in place. When either fails, a file already at the path stays as
    // it was.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
