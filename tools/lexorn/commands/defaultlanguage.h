#ifndef LEXORN_TOOL_DEFAULTLANGUAGE_H
#define LEXORN_TOOL_DEFAULTLANGUAGE_H

#include <QtCore/QString>

// The default language as the checks use it: the stored code, or the
// dictionary the library falls back on when no dictionary serves that code
// (the stored "C" of a system without a locale checks in "en_US").
class DefaultLanguage
{
public:
    DefaultLanguage();

    QString stored() const
    {
        return m_stored;
    }
    // Empty when no dictionary can be had at all.
    QString resolved() const
    {
        return m_resolved;
    }
    // The resolved code, and where it differs from the stored one, why.
    QString describe() const;

private:
    QString m_stored;
    QString m_resolved;
};

#endif
