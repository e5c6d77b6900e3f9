#ifndef LEXORN_HUNSPELLDICTIONARY_H
#define LEXORN_HUNSPELLDICTIONARY_H

#include "wordset.h"

#include <LexornCore/spellerplugin.h>

#include <QtCore/QSharedPointer>

namespace Lexorn {

class HunspellEngine;
class PersonalStore;

// One code's dictionary. The engine may be shared with other codes linked to
// the same files, so the words the user accepts are kept here and in the
// code's own personal store, never in the engine.
class HunspellDictionary : public SpellerPlugin
{
public:
    HunspellDictionary(const QString &language, const QSharedPointer<HunspellEngine> &engine,
                       const QSharedPointer<PersonalStore> &personal);

    bool isCorrect(const QString &word) const override;
    // A replacement stored for @p word comes first.
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    QSharedPointer<HunspellEngine> m_engine;
    QSharedPointer<PersonalStore> m_personal;
    WordSet m_session;
};

} // namespace Lexorn

#endif
