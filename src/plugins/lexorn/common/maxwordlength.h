#ifndef LEXORN_MAXWORDLENGTH_H
#define LEXORN_MAXWORDLENGTH_H

namespace Lexorn {

// The longest word, in UTF-16 code units, that a backend hands an engine or
// keeps in a list. No real word comes near it, and the engines fail on far
// longer ones: Hunspell takes no longer word in 8-bit dictionaries, and in
// UTF-8 ones spends a tenth of a second and more to find no suggestion for
// one; Aspell copies a word onto the stack, which one of some million
// letters overflows, and fails an assertion on a personal word of a
// thousand bytes.
constexpr int maxWordLength = 100;

} // namespace Lexorn

#endif
