#ifndef LEXORN_TRIGRAMPROFILE_P_H
#define LEXORN_TRIGRAMPROFILE_P_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <vector>

namespace Lexorn {

/**
 * The trigram profile of one text: its distinct lower-case trigrams, most
 * frequent first, equal counts in code-unit order, without those that are
 * mostly white space. Trigrams are held as integer keys; the few whose lower
 * case is longer than three code units (U+0130 lowers to two) keep their text.
 */
class LEXORNCORE_EXPORT TrigramProfile
{
public:
    /// Three UTF-16 code units, the first in the highest bits; the lowest
    /// 16 bits are 0, except for a trigram with a longer form, where they are 1.
    using Key = quint64;

    explicit TrigramProfile(QStringView text);
    /// A profile of the given lower-case trigrams, in the given order.
    static TrigramProfile fromTrigrams(const QStringList &trigrams);

    int size() const;
    Key key(int index) const;
    /// The lower-case text of the trigram at @p index.
    QString trigram(int index) const;

    /// The key of a lower-case trigram; @p isLong is set when @p trigram is
    /// not exactly three code units (its key then only groups it).
    static Key keyOf(QStringView trigram, bool *isLong);
    /// Whether @p key stands for a trigram of other than three code units,
    /// which only its text tells apart.
    static bool isLongForm(Key key);

private:
    TrigramProfile() = default;

    struct Entry {
        Key key;
        // Index into m_longForms, or -1.
        int longForm;
    };
    std::vector<Entry> m_entries;
    std::vector<QString> m_longForms;
};

} // namespace Lexorn

#endif
