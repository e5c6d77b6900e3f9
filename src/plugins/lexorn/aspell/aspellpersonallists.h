#ifndef LEXORN_ASPELLPERSONALLISTS_H
#define LEXORN_ASPELLPERSONALLISTS_H

#include "aspellpersonalfile.h"
#include "maxwordlength.h"

#include <memory>
#include <string>

struct AspellSpeller;

namespace Lexorn {

// An Aspell speller whose personal word list and replacement list Lexorn
// keeps itself. Aspell reads them without checking what they are (a FIFO
// hangs it) and rewrites them in place (a kill or a full disk cuts them
// short), so it is pointed at no file; the user's lists are found where
// Aspell keeps them (~/.aspell.LANG.pws and .prepl, one pair per language
// for all its dictionaries) and handled with AspellPersonalFile.
class AspellPersonalLists
{
public:
    // Puts @p word into @p out as Aspell takes it; false for what it cannot
    // take: a word longer than maxWordLength, or one Utf8Encoder refuses.
    static bool encodeWord(const QString &word, std::string &out);

    // Null, with @p error, when Aspell cannot open the dictionary @p code.
    // Without a home folder the lists are empty and never written.
    static std::unique_ptr<AspellPersonalLists> open(const QString &code, LockedFile::Log log, QString &error);
    ~AspellPersonalLists();
    Q_DISABLE_COPY(AspellPersonalLists)

    AspellSpeller *speller() const;
    // Aspell's language of the lists ("en").
    QString language() const;
    AspellPersonalFile &words();
    const AspellPersonalFile &words() const;
    AspellPersonalFile &replacements();

    // Hands the user's words and replacements to the speller; false when a
    // list cannot be read (warned about). Entries Aspell cannot take are
    // skipped, each with a warning naming its file and line.
    bool loadIntoSpeller();

private:
    AspellPersonalLists(AspellSpeller *speller, const QString &language, const QString &wordsPath,
                        const QString &replacementsPath, QTextCodec *legacyCodec, LockedFile::Log log);

    AspellSpeller *m_speller;
    LockedFile::Log m_log;
    QString m_language;
    AspellPersonalFile m_words;
    AspellPersonalFile m_replacements;
};

} // namespace Lexorn

#endif
