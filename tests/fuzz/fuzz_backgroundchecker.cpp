// The background checker over random text, steered through its event loop
// steps by random replace(), continueChecking(), changeLanguage() and
// setText() calls, the way the spell-check dialog drives it. Every reported
// word must be found at its reported place in text().

#include "fuzzsupport.h"

#include <LexornCore/backgroundchecker.h>
#include <LexornCore/speller.h>

#include <QtCore/QCoreApplication>

using LexornFuzz::require;

namespace {

constexpr int maxText = 2048;
constexpr int maxSteps = 64;

QString takeLanguage(FuzzedDataProvider &input)
{
    static const char *const known[] = {"en_US", "de_DE", "fr_FR", "it_IT", ""};
    return QString::fromLatin1(known[input.ConsumeIntegralInRange<size_t>(0, std::size(known) - 1)]);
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
    QString text = LexornFuzz::takeText(input, maxText);
    Lexorn::BackgroundChecker checker(Lexorn::Speller(takeLanguage(input)));
    checker.setAutoDetectLanguageDisabled(input.ConsumeBool());

    QString reported;
    QObject::connect(&checker, &Lexorn::BackgroundChecker::misspelling, [&](const QString &word, int start) {
        require(checker.text().mid(start, word.size()) == word, "a misspelling is reported where it is");
        reported = word;
    });

    checker.setText(text);
    for (int step = 0; step < maxSteps && input.remaining_bytes() > 0; ++step) {
        // One step of the checker, as the dialog's event loop would run it.
        QCoreApplication::processEvents();
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1:
            checker.continueChecking();
            break;
        case 2: {
            const int start = input.ConsumeIntegralInRange<int>(-3, int(text.size()) + 3);
            // Only the length of the old text counts.
            const int length = input.ConsumeIntegralInRange<int>(0, int(text.size()) + 3);
            const QString newText = LexornFuzz::takeText(input, 32);
            if (start >= 0 && start <= text.size())
                text.replace(start, qMin(length, text.size() - start), newText);
            checker.replace(start, QString(length, QLatin1Char('x')), newText);
            break;
        }
        case 3:
            checker.changeLanguage(takeLanguage(input));
            break;
        case 4:
            text = LexornFuzz::takeText(input, maxText);
            checker.setText(text);
            break;
        case 5:
            checker.currentContext();
            if (!reported.isEmpty()) {
                checker.checkWord(reported);
                checker.suggest(reported);
            }
            break;
        }
        require(checker.text() == text, "text() holds the feed with the replacements applied");
    }
    QCoreApplication::processEvents();
    return 0;
}
