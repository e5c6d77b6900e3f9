#ifndef LEXORN_TOOL_LANGUAGECODES_H
#define LEXORN_TOOL_LANGUAGECODES_H

#include <QtCore/QStringList>

// Dictionary codes as users type them: "en-US", "en_us" and "en" find
// "en_US" when that is the one dictionary they can mean.
class LanguageCodes
{
public:
    struct Match {
        // The dictionary meant; empty when there is none, or several.
        QString code;
        // Otherwise: the codes the user may have meant, closest first.
        QStringList suggestions;
        bool ambiguous = false;
    };

    static Match resolve(const QString &typed, const QStringList &available);
};

#endif
