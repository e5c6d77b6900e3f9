/*
 * Asks a Speller made without a language for the stored default and the dictionary really used,
 * and words the difference for the user.
 */
#include "defaultlanguage.h"

#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>

DefaultLanguage::DefaultLanguage()
{
    // Asked of a Speller, so that the fallback is the library's own.
    const Lexorn::Speller speller;
    m_stored = speller.defaultLanguage();
    m_resolved = speller.isValid() ? speller.language() : QString();
}

QString DefaultLanguage::describe() const
{
    // Equal codes need no explanation; a stored "C" resolved to "en_US" reaches the last return.
    if (m_resolved == m_stored)
        return m_stored;
    if (m_resolved.isEmpty())
        return QCoreApplication::translate("DefaultLanguage", "%1 (no dictionary serves it)").arg(m_stored);
    return QCoreApplication::translate("DefaultLanguage", "%1 (stored: \"%2\", which no dictionary serves)")
        .arg(m_resolved, m_stored);
}
