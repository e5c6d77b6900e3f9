#ifndef LEXORN_ASPELLSPELLINGENGINE_H
#define LEXORN_ASPELLSPELLINGENGINE_H

#include "spellingengine.h"

#include <QtCore/QSharedPointer>

#include <memory>

namespace Lexorn {

class AspellDictionary;

// An Aspell dictionary used as one engine among others: it checks and
// suggests, while the words the user adds are kept elsewhere.
class AspellSpellingEngine : public SpellingEngine
{
public:
    // Null, with Aspell's warning, when Aspell cannot open @p code.
    static QSharedPointer<AspellSpellingEngine> open(const QString &code);
    ~AspellSpellingEngine() override;

    bool spell(const QString &word) const override;
    QStringList suggest(const QString &word) const override;

private:
    explicit AspellSpellingEngine(std::unique_ptr<AspellDictionary> dictionary);

    std::unique_ptr<AspellDictionary> m_dictionary;
};

} // namespace Lexorn

#endif
