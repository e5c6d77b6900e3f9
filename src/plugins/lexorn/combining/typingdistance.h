#ifndef LEXORN_TYPINGDISTANCE_H
#define LEXORN_TYPINGDISTANCE_H

#include "keyboardlayout.h"

namespace Lexorn {

// How far a typed word is from a word that may have been meant: an edit
// distance (insertions, deletions, substitutions, swaps of neighbouring
// letters) whose costs follow the errors people make. A letter typed twice
// or once too few, a missing or extra apostrophe or silent "h", a slip to a
// neighbouring key, a wrong accent or apostrophe, a ligature typed as its
// two letters, one vowel for another and two letters swapped all cost less
// than an unrelated letter; a wrong first letter costs more.
class TypingDistance
{
public:
    explicit TypingDistance(const KeyboardLayout &layout);

    // Case is ignored.
    double between(const QString &typed, const QString &intended) const;

    // What a plain edit of one letter costs; the cheaper errors cost less.
    static constexpr double editCost = 1.0;

private:
    double substitutionCost(QChar typed, QChar intended) const;

    KeyboardLayout m_layout;
};

} // namespace Lexorn

#endif
