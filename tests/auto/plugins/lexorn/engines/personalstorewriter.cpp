// Adds or removes numbered words in a personal word list, one call each, the
// way a user's changes arrive; tst_personalstore runs two of these at once.
// Usage: personalstorewriter add|remove FOLDER CODE PREFIX COUNT

#include "personalstore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

Q_LOGGING_CATEGORY(WRITER_LOG, "tavik.lexorn.test", QtInfoMsg)

int main(int argc, char *argv[])
{
    using Lexorn::PersonalStore;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.value(5).toInt(&ok);
    const QString mode = args.value(1);
    if (args.size() != 6 || !ok || (mode != QLatin1String("add") && mode != QLatin1String("remove")))
        return 2;
    PersonalStore store(args.at(2), args.at(3), WRITER_LOG);
    for (int i = 0; i < count; ++i) {
        const QString word = args.at(4) + QString::number(i);
        const bool done = mode == QLatin1String("add") ? store.addWord(word)
                                                       : store.removeWord(word) == PersonalStore::Removal::Removed;
        if (!done)
            return 1;
    }
    return 0;
}
