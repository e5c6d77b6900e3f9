// Language identification and the language filter over random text, with
// random limits and hints, against the test backend's dictionaries and the
// shipped trigram models.

#include "fuzzsupport.h"

#include <LexornCore/guesslanguage.h>
#include <LexornCore/languagefilter.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/speller.h>

#include <QtCore/QScopedPointer>

using LexornFuzz::require;

namespace {

constexpr int maxText = 2048;
constexpr int maxSteps = 64;

// Half of the draws give one of the listed names, the others up to eight code units of arbitrary
// text, so hints that name no language reach the guesser as well.
QString takeLanguage(FuzzedDataProvider &input)
{
    static const char *const known[] = {"en_US", "de_DE", "fr_FR", "en", "nl_NL", ""};
    if (input.ConsumeBool())
        return QString::fromLatin1(known[input.ConsumeIntegralInRange<size_t>(0, std::size(known) - 1)]);
    return LexornFuzz::takeText(input, 8);
}

// The answer of identify() is not checked: this step looks for crashes and hangs alone. The limits
// are left at their defaults in half of the runs, and otherwise may be negative or, for the second
// one, above 1.0. Up to three hints are given, and the same one may come twice.
void identify(FuzzedDataProvider &input, const QString &text)
{
    Lexorn::GuessLanguage guesser;
    if (input.ConsumeBool())
        guesser.setLimits(input.ConsumeIntegralInRange(-2, 20), input.ConsumeFloatingPointInRange(-1.0, 2.0));
    QStringList suggestions;
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
        suggestions.append(takeLanguage(input));
    guesser.identify(text, suggestions);
}

// Takes the text by value because it serves as the model: each replace() is mirrored in it, and
// the filter's buffer is compared with it after every step.
void filter(FuzzedDataProvider &input, QString text)
{
    const QStringList available = Lexorn::Speller().availableLanguages();
    Lexorn::LanguageFilter filter(new Lexorn::SentenceTokenizer);
    QScopedPointer<Lexorn::LanguageFilter> copy;
    filter.setBuffer(text);
    for (int step = 0; step < maxSteps && input.remaining_bytes() > 0; ++step) {
        // While there is no copy, the test stops before ConsumeBool() and no input is spent on the
        // choice.
        Lexorn::LanguageFilter &target = copy && input.ConsumeBool() ? *copy : filter;
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            target.next();
            break;
        case 1: {
            const bool checkable = target.isSpellcheckable();
            require(!checkable || available.contains(target.language()), "a checkable item has a dictionary");
            break;
        }
        case 2: {
            const int offset = input.ConsumeIntegralInRange<int>(-3, int(text.size()) + 3);
            const int length = input.ConsumeIntegralInRange<int>(-3, int(text.size()) + 3);
            const QString replacement = LexornFuzz::takeText(input, 32);
            // The model ignores an edit that starts outside the text or has a negative length, and
            // cuts an overlong one at the end: with 10 units, offset 8 and length 5, two units go.
            // The model changes whichever filter takes the edit, so an edit made through the copy
            // must show in filter.buffer() too.
            if (offset >= 0 && offset <= text.size() && length >= 0)
                text.replace(offset, qMin(length, text.size() - offset), replacement);
            target.replace(offset, length, replacement);
            target.language();
            break;
        }
        case 3:
            // A copy made from the copy replaces it: the new one must not
            // depend on the one it was made from.
            copy.reset(new Lexorn::LanguageFilter(target));
            // The new copy is built before reset() deletes the old one, so target may be the copy
            // itself. After that target may refer to a deleted object and must not be used again
            // in this step.
            break;
        case 4:
            target.language();
            break;
        }
        require(filter.buffer() == text, "the filter's buffer holds the edited text");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    LexornFuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString text = LexornFuzz::takeText(input, maxText);
    identify(input, text);
    filter(input, text);
    return 0;
}
