#ifndef LEXORN_ASPELLDICTIONARY_H
#define LEXORN_ASPELLDICTIONARY_H

#include <LexornCore/spellerplugin.h>

#include <string>

struct AspellSpeller;

namespace Lexorn {

// One Aspell speller. Personal words and replacements go to Aspell's own
// word lists, which are saved at once.
class AspellDictionary : public SpellerPlugin
{
public:
    // Null when Aspell cannot open the dictionary.
    static AspellDictionary *open(const QString &language);
    ~AspellDictionary() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    AspellDictionary(const QString &language, AspellSpeller *speller);
    bool saveWordLists();

    AspellSpeller *m_speller;
    // Reused for every word, so that checking allocates nothing.
    mutable std::string m_buffer;
};

} // namespace Lexorn

#endif
