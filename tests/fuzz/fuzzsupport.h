#ifndef LEXORN_FUZZSUPPORT_H
#define LEXORN_FUZZSUPPORT_H

#include <QtCore/QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <functional>

#include <sys/resource.h>

namespace LexornFuzz {

// Once per process, before any input: isolates the user's folders as the
// tests do, lets the Loader see only the test backend and creates the
// application object that event loops and plug-in loading need.
void initialize(int *argc, char ***argv);

// A text of at most @p maxUnits code units, decoded as UTF-8 or taken as raw
// UTF-16 code units (lone surrogates included), as the next byte says.
QString takeText(FuzzedDataProvider &input, int maxUnits);

// Aborts, so that libFuzzer keeps the input, when @p holds is false.
void require(bool holds, const char *what);

// Runs @p work in a child process, for code that is not Lexorn's: what ends
// the child does not end the fuzzer. Waits for it, says on standard error
// what ended it when that was not a clean exit, and tells whether it was;
// @p usage receives what the child used.
bool endsCleanlyInChild(const std::function<void()> &work, struct rusage &usage);

} // namespace LexornFuzz

#endif
