#ifndef LEXORN_TOKEN_H
#define LEXORN_TOKEN_H

#include <QtCore/QStringView>

namespace Lexorn {

/**
 * One item returned by a tokenizer: a view into the tokenizer's buffer and
 * the index of its first code unit there (-1 for the empty token).
 *
 * The token does not own its text: it is valid only until the buffer is set
 * again or edited. Copy the view into a QString to keep the word longer.
 */
struct Token {
    QStringView view;
    int position = -1;
};

} // namespace Lexorn

Q_DECLARE_TYPEINFO(Lexorn::Token, Q_MOVABLE_TYPE);

#endif
