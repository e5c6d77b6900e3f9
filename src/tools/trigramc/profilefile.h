#ifndef LEXORN_PROFILEFILE_H
#define LEXORN_PROFILEFILE_H

#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtCore/QVector>

/**
 * One reviewable trigram profile as kept in data/trigrams/: comment lines
 * ("# ..."), one line "locales NAME..." naming every locale the profile is
 * stored under, then one line per trigram: its place and the trigram in
 * double quotes, with \\, \" and \uXXXX escapes for backslash, quote and
 * code units that would not show plainly (control, white space other than
 * the space, lone surrogates).
 */
class ProfileFile
{
public:
    using Entry = QPair<QString, int>;

    QStringList comments;
    QStringList locales;
    // Trigram and place, in the order of the file.
    QVector<Entry> trigrams;

    /// Reads @p path; on failure returns false and describes why in @p error.
    bool read(const QString &path, QString *error);
    /// Writes @p path atomically; on failure returns false and sets @p error.
    bool write(const QString &path, QString *error) const;

    static QString quote(const QString &trigram);
    /// The inverse of quote(); a null string for malformed text.
    static QString unquote(QStringView quoted);
};

#endif
