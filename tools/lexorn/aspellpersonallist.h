#ifndef LEXORN_TOOL_ASPELLPERSONALLIST_H
#define LEXORN_TOOL_ASPELLPERSONALLIST_H

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <memory>

namespace Lexorn {
class AspellPersonalLists;
}

// GNU Aspell's own personal word list of one of its dictionaries, which the
// Aspell backend fills. Aspell keeps one list per language, shared by all
// dictionaries of it ("en_US" and "en_GB-ise" both use ~/.aspell.en.pws).
class AspellPersonalList
{
    Q_DECLARE_TR_FUNCTIONS(AspellPersonalList)
public:
    explicit AspellPersonalList(const QString &code);
    ~AspellPersonalList();
    Q_DISABLE_COPY(AspellPersonalList)

    // False when Aspell cannot open the dictionary; errorString() says why.
    bool isValid() const;
    QString errorString() const;

    // Aspell's language of the list ("en").
    QString language() const;
    // The file of the list, which need not exist yet; empty without a home.
    QString path() const;

    // False, with errorString(), when the list cannot be read.
    bool words(QStringList &words);

    // Removes those of @p words the list holds; @p removed receives them.
    // Under the list's lock, on a fresh read, written whole as the Aspell
    // backend writes it. False, with errorString(), when that could not be
    // done; the file is then unchanged.
    bool remove(const QStringList &words, QStringList &removed);

private:
    QString m_error;
    std::unique_ptr<Lexorn::AspellPersonalLists> m_lists;
};

#endif
