// Compiles the reviewable trigram profiles into the model file that language
// identification reads: what QDataStream writes for a QHash of locale name to
// QHash of trigram to place, written in sorted order so that builds are
// reproducible.

#include "profilefile.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

// Returns the exit code, so that main() can report an error and end with one return statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "lexorn-trigramc: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexorn-trigramc"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Compiles trigram profiles into a trigram model file."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("Model file to write."), QStringLiteral("file"));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("profiles"), QStringLiteral("Profile files to compile."),
                                 QStringLiteral("profile..."));
    // Ends the process itself for --help and for options it does not know.
    parser.process(app);
    if (!parser.isSet(outputOption))
        return fail(QStringLiteral("no output file given (-o)"));

    // Locale name to its profile, and to the file it came from.
    QMap<QString, QVector<ProfileFile::Entry>> models;
    QMap<QString, QString> origin;
    for (const QString &path : parser.positionalArguments()) {
        ProfileFile profile;
        QString error;
        if (!profile.read(path, &error))
            return fail(error);
        // Ties in place are broken by the trigram, which gives one fixed order however the profile
        // lists them: b at 1, a at 1 and c at 0 are written as c, a, b.
        std::sort(profile.trigrams.begin(), profile.trigrams.end(),
                  [](const ProfileFile::Entry &a, const ProfileFile::Entry &b) {
                      return a.second != b.second ? a.second < b.second : a.first < b.first;
                  });
        for (const QString &locale : qAsConst(profile.locales)) {
            // Each locale may have one profile. A name repeated within one locales line fails here
            // too, with the same path given twice.
            if (origin.contains(locale))
                return fail(QStringLiteral("%1: locale %2 already has the profile of %3")
                                .arg(path, locale, origin.value(locale)));
            origin.insert(locale, path);
            models.insert(locale, profile.trigrams);
        }
    }

    // Opened only after every profile has been read, so an error in a profile leaves an existing
    // model file untouched.
    QSaveFile file(parser.value(outputOption));
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    QDataStream out(&file);
    // QDataStream stores a hash as a quint32 count followed by its keys and values. QMap walks its
    // keys in sorted order, where a QHash would give no fixed one.
    out << quint32(models.size());
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        // The value is itself a hash, so it again starts with its count. The places go out as
        // qint32, the form in which an int is stored; another width would shift everything after
        // it for the reader.
        out << it.key() << quint32(it.value().size());
        for (const ProfileFile::Entry &entry : it.value())
            out << entry.first << qint32(entry.second);
    }
    // The stream keeps its first error, so one check covers all the writes above. Without commit()
    // the new contents are dropped.
    if (out.status() != QDataStream::Ok || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    return 0;
}
