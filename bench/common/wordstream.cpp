/*
 * Turns installed text into word lists: plain files and rendered manual pages go through the same
 * Unicode word pattern, and the combined stream is built on first use and then shared. A source
 * that cannot be read adds no words and raises no error, so callers have to check for an empty
 * list.
 */
#include "wordstream.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace {

QString contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QStringList WordStream::wordsIn(const QString &text)
{
    // Apostrophes between letters stay inside a word, so "don't" is one match, while "well-known"
    // gives two and digits give none.
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:['’]\\p{L}+)*"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

QStringList WordStream::manualWords(const QString &language, int pages)
{
    const QDir folder(QStringLiteral("/usr/share/man/") + language + QStringLiteral("/man1"));
    QStringList words;
    for (const QFileInfo &page :
         folder.entryInfoList({QStringLiteral("*.gz")}, QDir::Files, QDir::Name).mid(0, pages)) {
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Wide lines leave fewer words broken at line ends, and the UTF-8 locale makes the output
        // fit the fromUtf8() decoding below.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        man.setProcessEnvironment(environment);
        man.setStandardErrorFile(QProcess::nullDevice());
        man.start(QStringLiteral("man"), {QStringLiteral("-l"), page.filePath()});
        // A page that fails or takes over 30 seconds is skipped, and the others still count.
        if (man.waitForFinished(30000) && man.exitStatus() == QProcess::NormalExit && man.exitCode() == 0)
            words += wordsIn(QString::fromUtf8(man.readAllStandardOutput()));
    }
    return words;
}

QStringList WordStream::licenceWords()
{
    QStringList words;
    // Several names are links to one text: read each text once.
    QSet<QString> seen;
    const QDir licences(QStringLiteral("/usr/share/common-licenses"));
    for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
        if (!seen.contains(info.canonicalFilePath())) {
            seen.insert(info.canonicalFilePath());
            words += wordsIn(contentOf(info.filePath()));
        }
    }
    return words;
}

const QStringList &WordStream::words()
{
    static const QStringList stream = [] {
        const QStringList words = licenceWords() + wordsIn(contentOf(QStringLiteral("/usr/share/dict/words")));
        // Each word a string of its own, made in reading order, as the raw
        // engines' std::string copies are: no side pays for scattered data.
        QStringList result;
        // Passes are added whole, so the stream can exceed the minimum: 60000 source words give
        // 120000. Without the isEmpty() test, an empty source would loop forever.
        while (!words.isEmpty() && result.size() < minimumWords) {
            for (const QString &word : words)
                result.append(QString(word.constData(), word.size()));
        }
        return result;
    }();
    return stream;
}
