#ifndef LEXORN_LABELLEDSET_H
#define LEXORN_LABELLEDSET_H

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVector>

/**
 * The labelled items of the identification benchmark, picked from plain text
 * of manual pages, one file per language (see extract-manpages.sh):
 * - sentences: prose of 6 to 40 words in the language's script, ending in a
 *   full stop, without digits, options, paths or markup, and found in no
 *   other language's pages (translations keep some paragraphs in English);
 * - fragments: two neighbouring words of such a sentence, one of which
 *   occurs in no other language's sentences;
 * - words: single words of five letters or more that occur in no other
 *   language's sentences.
 * Every choice is deterministic, so runs on the same pages compare.
 */
class LabelledSet
{
public:
    enum Kind { Sentences, Fragments, Words };
    static constexpr int kindCount = 3;

    struct Item {
        QString language;
        QString text;
    };

    /// Reads <folder>/<language>.txt for every language (and en.txt, which
    /// must be among them) and keeps up to @p perKind items per language and
    /// kind. Returns false and sets @p error when a file cannot be read.
    bool build(const QString &folder, const QStringList &languages, int perKind, QString *error);

    /// Items of one kind, language after language, each in text order.
    QVector<Item> items(Kind kind) const;
    /// The sentences of @p language before sampling, in text order.
    QStringList allSentences(const QString &language) const;

    static QString kindName(Kind kind);

private:
    QHash<QString, QStringList> m_sentences;
    QVector<Item> m_items[kindCount];
};

#endif
