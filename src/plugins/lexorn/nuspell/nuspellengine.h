#ifndef LEXORN_NUSPELLENGINE_H
#define LEXORN_NUSPELLENGINE_H

#include "dictionarylocator.h"
#include "spellingengine.h"

#include <QtCore/QSharedPointer>

#include <nuspell/dictionary.hxx>

#include <string>

namespace Lexorn {

// A dictionary loaded by Nuspell, which takes and gives UTF-8 whatever the
// character set of the files.
class NuspellEngine : public SpellingEngine
{
public:
    // Null, with a warning naming the files and Nuspell's reason, when the
    // dictionary cannot be loaded. Nuspell reports that by throwing; the
    // exception never leaves this function.
    static QSharedPointer<NuspellEngine> load(const DictionaryLocator::Files &files);
    ~NuspellEngine() override;

    bool spell(const QString &word) const override;
    QStringList suggest(const QString &word) const override;

private:
    NuspellEngine() = default;

    nuspell::Dictionary m_dictionary;
    // Reused for every word, so that checking allocates nothing.
    mutable std::string m_buffer;
};

} // namespace Lexorn

#endif
