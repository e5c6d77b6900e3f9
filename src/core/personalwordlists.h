#ifndef LEXORN_PERSONALWORDLISTS_H
#define LEXORN_PERSONALWORDLISTS_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace Lexorn {

/**
 * An optional second interface of a backend's root object: the personal
 * word lists it keeps, so that tools can show and edit them without knowing
 * how the backend stores them. A list is named by the code the backend keeps
 * it under, a dictionary code or a language whose dictionaries share one.
 */
class LEXORNCORE_EXPORT PersonalWordLists
{
public:
    virtual ~PersonalWordLists();

    /// The lists stored so far, in a fixed order.
    virtual QStringList storedPersonalLists() const = 0;

    /// The list that takes the personal words of dictionary @p language;
    /// empty when there is none, with the reason in @p errorString when
    /// the backend serves the dictionary but cannot open its list.
    virtual QString personalListOf(const QString &language, QString &errorString) const = 0;

    /// The file of @p list, which need not exist yet.
    virtual QString personalListFile(const QString &list) const = 0;

    /// The words of @p list, none when it does not exist yet; false, with
    /// @p errorString, when it cannot be read.
    virtual bool personalWords(const QString &list, QStringList &words, QString &errorString) const = 0;

    /// Takes those of @p words that @p list holds out of it; @p removed
    /// receives them. False, with @p errorString, when the list could not be
    /// changed; @p removed then holds those taken out before that.
    virtual bool removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                                     QString &errorString) = 0;

    /// The folders or files the lists are kept in.
    virtual QStringList personalListLocations() const = 0;
};

} // namespace Lexorn

#define LexornPersonalWordLists_iid "orvel.lexorn.PersonalWordLists"
Q_DECLARE_INTERFACE(Lexorn::PersonalWordLists, LexornPersonalWordLists_iid)

#endif
