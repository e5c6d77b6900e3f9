#ifndef LEXORN_TRIGRAMMODELS_P_H
#define LEXORN_TRIGRAMMODELS_P_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QMultiHash>
#include <QtCore/QStringList>

namespace Lexorn {

/**
 * The per-language trigram profiles of language identification: reading the
 * model file, and the profile and distance computations. Exported for the
 * tool that generates the profiles, which must compute them exactly as
 * identification does; not part of the public interface.
 */
class LEXORNCORE_EXPORT TrigramModels
{
public:
    /// Trigram (lower case, spaces included) to its place in one language's
    /// profile, counting from 0 for the most frequent. Multi-hashes: a file
    /// that repeats a trigram or a name reads the same under Qt 5 and Qt 6,
    /// every entry kept, the one read last found first.
    using Model = QMultiHash<QString, int>;
    /// Locale name (QLocale::name() form) to that language's model.
    using Table = QMultiHash<QString, Model>;

    /// Number of trigrams in a complete profile.
    static constexpr int profileSize = 300;

    /// Where identification reads the models from.
    static QString resourcePath();

    /**
     * Replaces @p table by the models read from @p path; a damaged or
     * truncated file leaves it empty. Models stored under several names are
     * held once. Returns false when the file cannot be opened.
     */
    static bool load(const QString &path, Table &table);

    /// The distinct trigrams of @p text, most frequent first, equal counts in
    /// code-unit order.
    static QStringList profile(const QString &text);

    /// How far @p profile is from @p model; smaller is closer.
    static qint64 distance(const QStringList &profile, const Model &model);
};

} // namespace Lexorn

#endif
