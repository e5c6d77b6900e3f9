#ifndef LEXORN_SPELLINGENGINE_H
#define LEXORN_SPELLINGENGINE_H

#include <QtCore/QStringList>

namespace Lexorn {

// One loaded dictionary, as an engine library reads it: Hunspell's or
// Nuspell's of Hunspell-format files, or, in the combining backend, Aspell's.
// Dictionary objects of every code linked to the same files share it, so it
// holds nothing the user adds. It is handed words of at most maxWordLength
// code units. Not for use from several threads at once.
class SpellingEngine
{
public:
    virtual ~SpellingEngine();

    // False, and no suggestions, for words that hold a control character
    // or an unpaired surrogate (see Utf8Encoder), and for words the
    // dictionary's character set cannot represent.
    virtual bool spell(const QString &word) const = 0;
    virtual QStringList suggest(const QString &word) const = 0;
    // Whether the last answer was the dictionary's own, and not one given
    // without it (see BoundedEngine); only the former may be remembered.
    virtual bool lastAnswerKnown() const;

protected:
    SpellingEngine() = default;

private:
    Q_DISABLE_COPY(SpellingEngine)
};

} // namespace Lexorn

#endif
