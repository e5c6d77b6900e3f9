#ifndef LEXORN_LANGUAGECACHE_P_H
#define LEXORN_LANGUAGECACHE_P_H

// Per-paragraph memory of the as-you-type highlighters: the languages
// detected for its sentences, what checking its words found, and what its
// formats show.
//
// Both as-you-type highlighters attach one to each text block they check.
// The widgets library and the QML plugin each compile this header into a
// type of their own (Lexorn::LanguageCache in the widgets library, the
// global LanguageCache in the plugin), so that neither mistakes the other's
// record for its own: define LEXORN_ASYOUTYPE_NAMESPACE to the namespace
// wanted, or leave it undefined for the global one.

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QTextBlockUserData>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

// Words examined and found misspelled over the blocks of one document,
// each block counted once, as it was last examined.
struct WordTally {
    int examined = 0;
    int misspelled = 0;
};

class LanguageCache : public QTextBlockUserData
{
public:
    // One spell-checkable word: where it starts in its sentence, its length.
    struct Word {
        int start;
        int length;
        bool misspelled;
    };

    // What checking one sentence of the block found.
    struct Sentence {
        int start = 0;
        int length = 0;
        // The language its words were checked in; empty for a sentence that
        // is not spell-checkable, whose words are not judged.
        QString language;
        // The states of the dictionaries the verdicts hold for (see
        // AsYouTypeChecker).
        quint32 epoch = 0;
        quint32 sessionEpoch = 0;
        QVector<Word> words;
    };

    using Span = QPair<int, int>;

    ~LanguageCache() override
    {
        account(0, 0);
    }

    // (start, length) of a sentence relative to its block -> its language;
    // an empty language marks a sentence that is not spell-checkable.
    QMap<Span, QString> sentenceLanguages;

    // The sentences as last found, by position; valid for the block's text
    // only while aligned is true.
    std::vector<Sentence> sentences;
    bool aligned = false;

    // The misspelled words the block's formats show, as (start, length) in
    // the block, and what else decides their look.
    QVector<Span> shownMisspelled;
    quint32 shownGeneration = 0;
    bool shownQuoted = false;
    // Set while the block waits for the formats of its last examination.
    bool awaitingFormats = false;

    // The tally this block's words count in, and what they add to it.
    std::shared_ptr<WordTally> tally;
    int examined = 0;
    int misspelled = 0;

    // Drops the entries an edit at position may have changed: every entry
    // that reaches position, whatever entries before it end earlier.
    void invalidateFrom(int position)
    {
        for (auto it = sentenceLanguages.begin(); it != sentenceLanguages.end();) {
            if (it.key().first + it.key().second >= position)
                it = sentenceLanguages.erase(it);
            else
                ++it;
        }
    }

    // The language of the first sentence that contains position, both ends
    // included, or an empty string.
    QString languageAt(int position) const
    {
        for (auto it = sentenceLanguages.cbegin(); it != sentenceLanguages.cend(); ++it) {
            if (it.key().first <= position && it.key().first + it.key().second >= position)
                return it.value();
        }
        return QString();
    }

    // Follows an edit of the text: removed code units at position were
    // replaced by added ones. What the edit touched, boundaries included,
    // is forgotten; what lies after it moves along to tail, the block that
    // now ends with the edited text (this one unless the edit made new
    // blocks), which starts tailStart code units after this one. Neither
    // block's sentences are aligned with its text any longer.
    void followEdit(int position, int removed, int added, LanguageCache *tail, int tailStart)
    {
        const int editEnd = position + removed;
        const int shift = added - removed - tailStart;
        const auto before = [position](const Span &span) { return span.first + span.second < position; };
        const auto after = [editEnd](const Span &span) { return span.first > editEnd; };

        QMap<Span, QString> languagesKept;
        QMap<Span, QString> languagesMoved;
        for (auto it = sentenceLanguages.cbegin(); it != sentenceLanguages.cend(); ++it) {
            if (before(it.key()))
                languagesKept.insert(it.key(), it.value());
            else if (after(it.key()))
                languagesMoved.insert({it.key().first + shift, it.key().second}, it.value());
        }
        std::vector<Sentence> kept;
        std::vector<Sentence> moved;
        for (Sentence &sentence : sentences) {
            const Span span(sentence.start, sentence.length);
            if (before(span)) {
                kept.push_back(std::move(sentence));
            } else if (after(span)) {
                sentence.start += shift;
                moved.push_back(std::move(sentence));
            }
        }

        sentenceLanguages = languagesKept;
        sentences = std::move(kept);
        aligned = false;
        for (auto it = languagesMoved.cbegin(); it != languagesMoved.cend(); ++it)
            tail->sentenceLanguages.insert(it.key(), it.value());
        std::move(moved.begin(), moved.end(), std::back_inserter(tail->sentences));
        if (tail != this) {
            std::sort(tail->sentences.begin(), tail->sentences.end(),
                      [](const Sentence &a, const Sentence &b) { return a.start < b.start; });
        }
        tail->aligned = false;
    }

    // Counts this block's words as examined and misspelled in its tally,
    // in place of what it counted before.
    void account(int examinedNow, int misspelledNow)
    {
        if (tally) {
            tally->examined += examinedNow - examined;
            tally->misspelled += misspelledNow - misspelled;
        }
        examined = examinedNow;
        misspelled = misspelledNow;
    }
};

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif

#endif
