#ifndef LEXORN_ASPELLDICTIONARY_H
#define LEXORN_ASPELLDICTIONARY_H

#include "engineworker.h"

#include <LexornCore/spellerplugin.h>

#include <memory>
#include <string>

struct AspellSpeller;

namespace Lexorn {

class AspellPersonalLists;

// One Aspell speller. Personal words and replacements go to Aspell's own
// word lists in its home folder, written at once by AspellPersonalLists.
// Suggestions are made within EngineWorker's time limit: under a user's
// run-together settings Aspell takes minutes for a long word. While one that
// overran still runs, the speller is not touched: every word is misspelled
// and none is added.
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
    AspellDictionary(const QString &language, std::unique_ptr<AspellPersonalLists> lists);

    // Shared with a suggestion still running on the worker.
    const std::shared_ptr<AspellPersonalLists> m_lists;
    AspellSpeller *m_speller;
    // Reused for every word, so that checking allocates nothing.
    mutable std::string m_buffer;
    mutable EngineWorker m_worker;
};

} // namespace Lexorn

#endif
