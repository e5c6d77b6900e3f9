#ifndef LEXORN_HUNSPELLENGINE_H
#define LEXORN_HUNSPELLENGINE_H

#include "dictionarylocator.h"
#include "spellingengine.h"

#include <QtCore/QSharedPointer>

#include <memory>
#include <string>

class Hunspell;
class QTextCodec;

namespace Lexorn {

// A dictionary loaded by the Hunspell library. Converts words to the
// dictionary's character set and suggestions back.
class HunspellEngine : public SpellingEngine
{
public:
    // Null, with a warning naming the file, when the dictionary cannot be
    // loaded or its character set is unknown.
    static QSharedPointer<HunspellEngine> load(const DictionaryLocator::Files &files);
    ~HunspellEngine() override;

    bool spell(const QString &word) const override;
    QStringList suggest(const QString &word) const override;

private:
    HunspellEngine(std::unique_ptr<Hunspell> hunspell, QTextCodec *codec);

    // Puts @p word into m_buffer in the dictionary's character set; false
    // when that cannot be done without loss.
    bool encode(const QString &word) const;
    QString decode(const std::string &text) const;

    std::unique_ptr<Hunspell> m_hunspell;
    // Null for UTF-8 dictionaries, which take the fast path.
    QTextCodec *m_codec;
    // Reused for every word, so that checking allocates nothing.
    mutable std::string m_buffer;
};

} // namespace Lexorn

#endif
