// Adds numbered words to a personal word list, one call each, the way a
// user's additions arrive; tst_personalstore runs two of these at once.
// Usage: personalstorewriter FOLDER CODE PREFIX COUNT

#include "personalstore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

Q_LOGGING_CATEGORY(WRITER_LOG, "tavik.lexorn.test", QtInfoMsg)

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.value(4).toInt(&ok);
    if (args.size() != 5 || !ok)
        return 2;
    Lexorn::PersonalStore store(args.at(1), args.at(2), WRITER_LOG);
    for (int i = 0; i < count; ++i) {
        if (!store.addWord(args.at(3) + QString::number(i)))
            return 1;
    }
    return 0;
}
