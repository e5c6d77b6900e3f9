#ifndef LEXORN_BENCH_WORDSTREAM_H
#define LEXORN_BENCH_WORDSTREAM_H

#include <QtCore/QStringList>

// Real words for benchmarks: every licence text Debian ships (in
// /usr/share/common-licenses), the system word list, and translated manual
// pages for other languages.
class WordStream
{
public:
    // The words of the licence texts in reading order: running text, with
    // the frequencies of real use.
    static QStringList licenceWords();
    // The words of the first @p pages pages of section 1 of Debian's manual
    // pages translated into @p language ("de", "fr"), as man renders them;
    // empty when they or man are not installed.
    static QStringList manualWords(const QString &language, int pages);
    // The licence words, then /usr/share/dict/words, repeated up to
    // minimumWords, each a string of its own; empty when neither is
    // installed.
    static const QStringList &words();

    static constexpr int minimumWords = 100000;

private:
    static QStringList wordsIn(const QString &text);
};

#endif
