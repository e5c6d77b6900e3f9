#ifndef LEXORN_HUNSPELLFORMATDICTIONARY_H
#define LEXORN_HUNSPELLFORMATDICTIONARY_H

#include "maxwordlength.h"
#include "wordset.h"

#include <LexornCore/spellerplugin.h>

#include <QtCore/QSharedPointer>

namespace Lexorn {

class PersonalStore;
class SpellingEngine;

// One code's dictionary over a Hunspell-format engine, whichever library
// reads the files. The engine may be shared with other codes linked to the
// same files, so the words the user accepts are kept here and in the code's
// own personal store, never in the engine.
class HunspellFormatDictionary : public SpellerPlugin
{
public:
    HunspellFormatDictionary(const QString &language, const QSharedPointer<SpellingEngine> &engine,
                             const QSharedPointer<PersonalStore> &personal);

    // Whether @p word may reach the engine: not empty, at most maxWordLength
    // code units, no control character, no unpaired surrogate. No other
    // word is ever correct, has suggestions or is stored.
    static bool isCheckable(const QString &word);

    // The empty word is correct.
    bool isCorrect(const QString &word) const override;
    // A replacement stored for @p word comes first.
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    QSharedPointer<SpellingEngine> m_engine;
    QSharedPointer<PersonalStore> m_personal;
    WordSet m_session;
};

} // namespace Lexorn

#endif
