#ifndef LEXORN_HUNSPELLENGINE_H
#define LEXORN_HUNSPELLENGINE_H

#include "dictionarylocator.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>

#include <memory>
#include <string>

class Hunspell;
class QTextCodec;

namespace Lexorn {

// One loaded Hunspell dictionary, shared by every code whose files are the
// same. Converts words to the dictionary's character set and suggestions
// back. Not for use from several threads at once.
class HunspellEngine
{
public:
    // Null, with a warning naming the file, when the dictionary cannot be
    // loaded or its character set is unknown.
    static QSharedPointer<HunspellEngine> load(const DictionaryLocator::Files &files);
    ~HunspellEngine();

    // False also for words the character set cannot represent and for words
    // longer than any dictionary word.
    bool spell(const QString &word) const;
    QStringList suggest(const QString &word) const;

private:
    HunspellEngine(std::unique_ptr<Hunspell> hunspell, QTextCodec *codec);
    Q_DISABLE_COPY(HunspellEngine)

    // Puts @p word into m_buffer in the dictionary's character set; false
    // when that cannot be done without loss.
    bool encode(const QString &word) const;
    bool encodeUtf8(const QString &word) const;
    QString decode(const std::string &text) const;

    std::unique_ptr<Hunspell> m_hunspell;
    // Null for UTF-8 dictionaries, which take the fast path.
    QTextCodec *m_codec;
    // Reused for every word, so that checking allocates nothing.
    mutable std::string m_buffer;
};

} // namespace Lexorn

#endif
