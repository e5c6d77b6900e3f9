/*
 * Reads and edits one Aspell word list, turning failures into a false result and a text in
 * m_error. Callers check isValid() first: apart from errorString(), the other methods use m_lists
 * without a null check.
 */
#include "aspellpersonallist.h"

#include "aspellpersonallists.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(LEXORN_TOOL_ASPELL_LOG, "tavik.lexorn.tool.aspell", QtInfoMsg)

AspellPersonalList::AspellPersonalList(const QString &code)
    : m_lists(Lexorn::AspellPersonalLists::open(code, LEXORN_TOOL_ASPELL_LOG, m_error))
{
}

// Defined here because unique_ptr needs the complete type to delete it, and the header only
// declares that type.
AspellPersonalList::~AspellPersonalList() = default;

bool AspellPersonalList::isValid() const
{
    return bool(m_lists);
}

QString AspellPersonalList::errorString() const
{
    return m_error;
}

QString AspellPersonalList::language() const
{
    return m_lists->language();
}

QString AspellPersonalList::path() const
{
    return m_lists->words().path();
}

bool AspellPersonalList::words(QStringList &words)
{
    if (!m_lists->words().read(words)) {
        m_error = m_lists->words().errorString();
        return false;
    }
    // Case-blind, and words differing in case only in a fixed order.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        // "Polish" and "polish" compare equal here, so code unit order decides and puts "Polish"
        // first.
        const int blind = a.compare(b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
    return true;
}

bool AspellPersonalList::remove(const QStringList &words, QStringList &removed)
{
    QStringList kept;
    const bool updated = m_lists->words().update(
        [&words, &removed](QStringList &current) {
            removed.clear();
            for (const QString &word : words) {
                // A word given twice is reported once, since the first pass has already taken out
                // all its copies.
                if (current.removeAll(word) > 0)
                    removed.append(word);
            }
            return !removed.isEmpty();
        },
        kept);
    if (!updated) {
        // The function may have filled this before the update failed.
        removed.clear();
        m_error = m_lists->words().errorString();
    }
    return updated;
}
