/*
 * Splits a text into sentences and prints each one after the language found for it. The argument
 * and standard input are both read through one TextSource, whose chunks go into the language
 * filter with their wrapped lines joined. A read failure is looked for only after the loop, when
 * the sentences read up to then are already printed.
 */
#include "identifycommand.h"

#include "textsource.h"

#include <LexornCore/languagefilter.h>
#include <LexornCore/sentencetokenizer.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>

QString IdentifyCommand::name() const
{
    return QStringLiteral("identify");
}

QString IdentifyCommand::summary() const
{
    return tr("Prints the language of every sentence of TEXT, or of standard input when TEXT is \"-\" or absent: "
              "the dictionary code, a tab, the sentence. \"-\" stands for a sentence no dictionary can check.");
}

void IdentifyCommand::setUpParser(QCommandLineParser &parser)
{
    parser.addPositionalArgument(QStringLiteral("text"), tr("The text; \"-\" reads standard input."), tr("[TEXT|-]"));
}

int IdentifyCommand::run(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        return fail(tr("identify takes one text; quote it, or pipe it in"));

    // Stays unopened when the text is an argument; its error() then remains clear and the test
    // after the loop passes.
    QFile input;
    QByteArray argumentText;
    QBuffer argumentBuffer(&argumentText);
    QIODevice *device = &input;
    if (arguments.isEmpty() || arguments.first() == QLatin1String("-")) {
        if (!input.open(stdin, QIODevice::ReadOnly))
            return fail(tr("cannot read standard input: %1").arg(input.errorString()));
    } else {
        // The buffer works on argumentText itself through a pointer, so the bytes are put in place
        // before it is opened.
        argumentText = arguments.first().toUtf8();
        argumentBuffer.open(QIODevice::ReadOnly);
        device = &argumentBuffer;
    }

    TextSource source(device);
    // As check does: a binary file holds no sentences, and its bytes are
    // nothing to print.
    if (device == &input && source.isBinary()) {
        // Only standard input is tested for this, and skipping it still counts as success.
        warn(tr("lexorn: %1: binary file, skipped").arg(QStringLiteral("-")));
        return Success;
    }
    Lexorn::LanguageFilter sentences(new Lexorn::SentenceTokenizer);
    for (QString chunk = source.next(); !chunk.isNull(); chunk = source.next()) {
        sentences.setBuffer(TextSource::joinWrappedLines(chunk));
        while (sentences.hasNext()) {
            // simplified() makes one space of each run of white space, so a sentence broken over
            // two lines is printed on one.
            const QString sentence = sentences.next().view.toString().simplified();
            if (sentence.isEmpty())
                continue;
            const QString language = sentences.isSpellcheckable() ? sentences.language() : QStringLiteral("-");
            out() << shown(language) << '\t' << shown(sentence) << '\n';
        }
    }
    // A failed read looks like the end of the input to the text source.
    if (input.error() == QFileDevice::ReadError)
        return fail(tr("cannot read standard input: %1").arg(input.errorString()));
    return Success;
}
