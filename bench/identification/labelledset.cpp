/*
 * Builds labelled identification samples from one plain text file per language. Each file is cut
 * into paragraphs and then sentences, filtered down to running prose, and cleared of sentences
 * that also occur in another language's file. Two-word fragments and single words are then taken
 * from the remaining sentences, using the vocabularies of all languages to reject ambiguous ones.
 * A sample of each pool is stored per kind, while the full sentence lists are kept beside it. The
 * accessors only read this stored state, so build() has to succeed before they return anything.
 */
#include "labelledset.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr unsigned seed = 20240611;

// simplified() joins wrapped lines with single spaces, so the later splits on one space give no
// empty tokens.
QStringList paragraphs(const QString &text)
{
    static const QRegularExpression blankLines(QStringLiteral("\\n[ \\t]*\\n"));
    QStringList result;
    for (const QString &paragraph : text.split(blankLines, Qt::SkipEmptyParts)) {
        const QString simplified = paragraph.simplified();
        if (!simplified.isEmpty())
            result.append(simplified);
    }
    return result;
}

QStringList sentencesOf(const QString &paragraph)
{
    // Only the white space is consumed, so the punctuation stays with its sentence. "Stop it. Then
    // go." gives two sentences, while "e.g. this" stays whole because a lower-case letter follows.
    static const QRegularExpression boundary(QStringLiteral("(?<=[.!?])\\s+(?=[\\p{Lu}«„\"])"));
    return paragraph.split(boundary, Qt::SkipEmptyParts);
}

// The word without the punctuation around it.
QString bare(const QString &token)
{
    // Trims from both ends only: "(don't)," becomes "don't". A token without letters becomes
    // empty, which isProse() uses to reject it.
    int start = 0;
    int end = token.size();
    while (start < end && !token.at(start).isLetter())
        ++start;
    while (end > start && !token.at(end - 1).isLetter())
        --end;
    return token.mid(start, end - start);
}

bool allLetters(const QString &word)
{
    return !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
}

bool isProse(const QString &sentence, const QString &language)
{
    static const QRegularExpression markup(QStringLiteral("[/\\\\_=<>{}\\[\\]|$@#*~^`+%&]|--|\\d"));
    if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!'))
        && !sentence.endsWith(QLatin1Char('?')))
        return false;
    if (sentence.contains(markup))
        return false;
    const QStringList tokens = sentence.split(QLatin1Char(' '));
    if (tokens.size() < 6 || tokens.size() > 40)
        return false;
    for (const QString &token : tokens) {
        if (token.startsWith(QLatin1Char('-')) || bare(token).isEmpty())
            return false;
    }
    int letters = 0;
    int inScript = 0;
    // Every language but "ru" is taken to be in Latin script; one in another script would lose all
    // its sentences here until it gets its own case.
    const QChar::Script script = language == QLatin1String("ru") ? QChar::Script_Cyrillic : QChar::Script_Latin;
    for (const QChar c : sentence) {
        if (!c.isLetter())
            continue;
        ++letters;
        if (c.script() == script)
            ++inScript;
    }
    // Letters must make up 70 % of all characters, spaces included, and 98 % of them must be in
    // the script. With 40 letters one foreign letter already fails (3900 < 3920); with 50 it
    // passes (4900 >= 4900).
    return letters * 10 >= sentence.size() * 7 && inScript * 100 >= letters * 98;
}

QSet<QString> vocabulary(const QStringList &sentences)
{
    QSet<QString> words;
    for (const QString &sentence : sentences) {
        for (const QString &token : sentence.split(QLatin1Char(' ')))
            words.insert(bare(token).toLower());
    }
    return words;
}

template<typename T>
void shuffle(QVector<T> &items)
{
    // A new generator for each call makes the order depend on the number of items alone, not on
    // earlier shuffles.
    std::mt19937 random(seed);
    std::shuffle(items.begin(), items.end(), random);
}

} // namespace

bool LabelledSet::build(const QString &folder, const QStringList &languages, int perKind, QString *error)
{
    // Candidate sentences of every language, in text order, without repeats.
    QHash<QString, QStringList> candidates;
    QHash<QString, int> seenIn;
    for (const QString &language : languages) {
        QFile file(folder + QLatin1Char('/') + language + QLatin1String(".txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
        QSet<QString> unique;
        QStringList &list = candidates[language];
        for (const QString &paragraph : paragraphs(QString::fromUtf8(file.readAll()))) {
            for (const QString &sentence : sentencesOf(paragraph)) {
                if (isProse(sentence, language) && !unique.contains(sentence)) {
                    unique.insert(sentence);
                    list.append(sentence);
                    // Counted once per language, since the set above stops repeats within a file;
                    // a count of 1 therefore means a single language.
                    ++seenIn[sentence];
                }
            }
        }
    }

    // A sentence found in two languages' pages was left untranslated.
    for (const QString &language : languages) {
        QStringList &kept = m_sentences[language];
        for (const QString &sentence : qAsConst(candidates[language])) {
            if (seenIn.value(sentence) == 1)
                kept.append(sentence);
        }
    }

    QHash<QString, QSet<QString>> vocabularies;
    for (const QString &language : languages)
        vocabularies.insert(language, vocabulary(m_sentences.value(language)));
    // True if no other language's vocabulary has the word. The lookup must normalise as
    // vocabulary() does, bare and lower case, or shared words would slip through.
    const auto distinctive = [&](const QString &language, const QString &word) {
        const QString lower = word.toLower();
        for (auto it = vocabularies.cbegin(); it != vocabularies.cend(); ++it) {
            if (it.key() != language && it.value().contains(lower))
                return false;
        }
        return true;
    };

    for (int kind = 0; kind < kindCount; ++kind)
        m_items[kind].clear();
    // Items are appended language by language, so those of one language stay together; a walk that
    // starts afresh when the language changes relies on this.
    for (const QString &language : languages) {
        QVector<QString> sentences = m_sentences.value(language).toVector();
        QVector<QString> fragments;
        QVector<QString> words;
        QSet<QString> seenFragments;
        QSet<QString> seenWords;
        for (const QString &sentence : qAsConst(sentences)) {
            QStringList tokens;
            for (const QString &token : sentence.split(QLatin1Char(' ')))
                tokens.append(bare(token));
            for (int i = 0; i < tokens.size(); ++i) {
                const QString &word = tokens.at(i);
                if (word.size() >= 5 && allLetters(word) && distinctive(language, word) && !seenWords.contains(word)) {
                    seenWords.insert(word);
                    words.append(word);
                }
                if (i + 1 == tokens.size())
                    continue;
                const QString &next = tokens.at(i + 1);
                const QString fragment = word + QLatin1Char(' ') + next;
                // One distinctive word is enough to label the pair. Punctuation between the two is
                // already gone, so "Datei, die" yields "Datei die".
                if (word.size() >= 2 && next.size() >= 2 && allLetters(word) && allLetters(next)
                    && (distinctive(language, word) || distinctive(language, next))
                    && !seenFragments.contains(fragment)) {
                    seenFragments.insert(fragment);
                    fragments.append(fragment);
                }
            }
        }
        // A fixed random sample of each pool, kept in text order.
        const QVector<QString> *pools[kindCount] = {&sentences, &fragments, &words};
        for (int kind = 0; kind < kindCount; ++kind) {
            const QVector<QString> &pool = *pools[kind];
            QVector<int> picked(pool.size());
            std::iota(picked.begin(), picked.end(), 0);
            shuffle(picked);
            // A pool smaller than perKind is taken whole: 120 words with a limit of 300 give 120
            // items, so callers must check the count.
            picked.resize(std::min<qsizetype>(perKind, pool.size()));
            std::sort(picked.begin(), picked.end());
            for (int index : qAsConst(picked))
                m_items[kind].append({language, pool.at(index)});
        }
    }
    return true;
}

QVector<LabelledSet::Item> LabelledSet::items(Kind kind) const
{
    return m_items[kind];
}

// Returns every kept sentence, not just the sampled ones, and an empty list for a language that
// was not built.
QStringList LabelledSet::allSentences(const QString &language) const
{
    return m_sentences.value(language);
}

QString LabelledSet::kindName(Kind kind)
{
    switch (kind) {
    case Sentences:
        return QStringLiteral("sentences");
    case Fragments:
        return QStringLiteral("two-word fragments");
    case Words:
        return QStringLiteral("single words");
    }
    return QString();
}
