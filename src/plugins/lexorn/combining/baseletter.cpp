/*
 * Reduces single letters to plain ones, by Unicode decomposition or a short table.
 */
#include "baseletter.h"

#include <QtCore/QString>

namespace Lexorn {

QChar baseLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return c;
    const QString decomposed = c.decomposition();
    // Only canonical decompositions count: "é" gives "e", while "²", a compatibility one, stays
    // "²".
    return decomposed.isEmpty() || c.decompositionTag() != QChar::Canonical ? c : decomposed.at(0);
}

QStringView ligatureLetters(QChar c)
{
    switch (c.unicode()) {
    case 0x00E6: // æ
        return u"ae";
    case 0x0153: // œ
        return u"oe";
    case 0x00DF: // ß
        return u"ss";
    default:
        return {};
    }
}

} // namespace Lexorn
