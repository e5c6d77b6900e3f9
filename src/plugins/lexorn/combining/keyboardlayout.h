#ifndef LEXORN_KEYBOARDLAYOUT_H
#define LEXORN_KEYBOARDLAYOUT_H

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QStringList>

namespace Lexorn {

// The letter keys of a typewriter keyboard, row by row, to tell which keys
// are neighbours: a finger that slips hits one of them.
class KeyboardLayout
{
public:
    // The rows from the top, each shifted a little further right than the
    // one above, as on every staggered keyboard.
    explicit KeyboardLayout(const QStringList &rows);

    // The layout most writers of @p code type on: AZERTY for French,
    // QWERTZ for German and its neighbours, QWERTY otherwise.
    static KeyboardLayout forLanguage(const QString &code);

    // Whether the keys of @p a and @p b (lower case) touch.
    bool areNeighbours(QChar a, QChar b) const;

private:
    QHash<QChar, QPoint> m_keys;
};

} // namespace Lexorn

#endif
