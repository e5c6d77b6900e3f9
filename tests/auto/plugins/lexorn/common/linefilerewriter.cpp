// Rewrites a line file again and again until it is killed; tst_lockedlinefile
// kills it at random moments. Every round writes a whole list of COUNT lines
// that carry the round's number, so a reader can tell a complete list from a
// torn one. Usage: linefilerewriter PATH COUNT

#include "lockedlinefile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

Q_LOGGING_CATEGORY(REWRITER_LOG, "tavik.lexorn.test", QtInfoMsg)

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.value(2).toInt(&ok);
    if (args.size() != 3 || !ok || count < 1)
        return 2;
    Lexorn::LockedLineFile file(args.at(1), REWRITER_LOG);
    for (qint64 round = 0;; ++round) {
        QStringList list;
        list.reserve(count);
        const QString prefix = QStringLiteral("r%1w").arg(round);
        for (int i = 0; i < count; ++i)
            list.append(prefix + QString::number(i));
        QStringList written;
        const bool updated = file.update(
            [&list](QStringList &lines) {
                lines = list;
                return true;
            },
            written);
        if (!updated)
            return 1;
        // The parent kills only once there is a complete list.
        if (round == 0) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
