#include "keyboardlayout.h"

#include "languagepart.h"

namespace Lexorn {

KeyboardLayout::KeyboardLayout(const QStringList &rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        const QString &keys = rows.at(row);
        for (int column = 0; column < keys.size(); ++column)
            m_keys.insert(keys.at(column), QPoint(column, row));
    }
}

KeyboardLayout KeyboardLayout::forLanguage(const QString &code)
{
    const QString language = languagePart(code);
    if (language == QLatin1String("fr"))
        return KeyboardLayout({QStringLiteral("azertyuiop"), QStringLiteral("qsdfghjklm"), QStringLiteral("wxcvbn")});
    static const QStringList qwertz = {QStringLiteral("de"), QStringLiteral("cs"), QStringLiteral("hu"),
                                       QStringLiteral("sk"), QStringLiteral("sl"), QStringLiteral("hr")};
    if (qwertz.contains(language))
        return KeyboardLayout({QStringLiteral("qwertzuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("yxcvbnm")});
    return KeyboardLayout({QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")});
}

bool KeyboardLayout::areNeighbours(QChar a, QChar b) const
{
    const auto first = m_keys.constFind(a);
    const auto second = m_keys.constFind(b);
    if (a == b || first == m_keys.constEnd() || second == m_keys.constEnd())
        return false;
    const int rows = second->y() - first->y();
    const int columns = second->x() - first->x();
    // A key sits between the two keys of the row above it that share its
    // column and the next one, and between those of the row below that
    // share its column and the one before.
    switch (rows) {
    case 0:
        return qAbs(columns) == 1;
    case -1:
        return columns == 0 || columns == 1;
    case 1:
        return columns == 0 || columns == -1;
    default:
        return false;
    }
}

} // namespace Lexorn
