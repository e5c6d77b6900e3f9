/*
 * Finds the word at a text cursor by splitting the cursor's block into sentences and those that
 * reach the position into words, then judges the word it settled on. Positions pass through three
 * frames: word in sentence, sentence in block, block in document. With detection on, the language
 * comes from the block's LanguageCache or else the filter; with it off, from the speller. Nothing
 * here writes to that cache.
 */
#include "judgedword_p.h"

#include "languagecache_p.h"

#include <LexornCore/languagefilter.h>
#include <LexornCore/loader.h>
#include <LexornCore/sentencetokenizer.h>
#include <LexornCore/settingsimpl.h>
#include <LexornCore/speller.h>
#include <LexornCore/wordtokenizer.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>

using Lexorn::LanguageFilter;
using Lexorn::Loader;
using Lexorn::SentenceTokenizer;
using Lexorn::Speller;
using Lexorn::Token;
using Lexorn::WordTokenizer;

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

namespace {

bool isIgnored(const QString &word)
{
    const Loader *loader = Loader::openLoader();
    return loader && loader->settings()->ignore(word);
}

// The language the block pass checks sentence in: the one it cached, or
// the filter's where it has not met the sentence yet.
QString sentenceLanguage(const QTextBlock &block, const Token &sentence, const LanguageFilter &filter)
{
    // The cast gives null both for a block without user data and for data of another type. The key
    // must match start and length exactly; a cached empty language is returned as it is, so that
    // sentence stays unchecked.
    if (const auto *cache = dynamic_cast<const LanguageCache *>(block.userData())) {
        const auto cached = cache->sentenceLanguages.constFind({sentence.position, int(sentence.view.size())});
        if (cached != cache->sentenceLanguages.cend())
            return cached.value();
    }
    return filter.isSpellcheckable() ? filter.language() : QString();
}

} // namespace

JudgedWord JudgedWord::at(const QTextCursor &cursor, const Speller &speller, bool detectionDisabled)
{
    JudgedWord judged;
    if (cursor.isNull())
        return judged;
    const QTextBlock block = cursor.block();
    const int position = cursor.positionInBlock();
    const bool detect = speller.testAttribute(Speller::AutodetectLanguage) && !detectionDisabled;

    // The word holding the position, else the last one ending there; its
    // span in the block.
    int wordStart = -1;
    int wordEnd = -1;
    bool checkable = false;
    LanguageFilter sentences(new SentenceTokenizer);
    sentences.setBuffer(block.text());
    WordTokenizer words;
    words.setIgnoreUppercase(!speller.testAttribute(Speller::CheckUppercase));
    // A word ending at the position is kept while the search goes on, since a word starting right
    // there would hold the position and replace it. In "foo bar", position 3 settles on "foo", as
    // "bar" starts at 4.
    while (sentences.hasNext() && wordEnd <= position) {
        const Token sentence = sentences.next();
        if (position < sentence.position)
            break;
        if (position > sentence.position + int(sentence.view.size()))
            continue;

        words.setBuffer(sentence.view.toString());
        while (words.hasNext() && wordEnd <= position) {
            const Token word = words.next();
            // A word at 4 in a sentence at 10 starts at 14 in the block.
            const int start = sentence.position + word.position;
            if (position < start)
                break;
            if (position > start + int(word.view.size()))
                continue;
            wordStart = start;
            wordEnd = start + int(word.view.size());
            judged.word = word.view.toString();
            judged.language = detect ? sentenceLanguage(block, sentence, sentences) : speller.language();
            checkable = words.isSpellcheckable();
        }
    }
    if (wordStart < 0)
        return JudgedWord();

    judged.start = block.position() + wordStart;
    // Only a word of one character is at a position that follows it.
    const bool holds = position < wordEnd || judged.word.size() < 2;
    // With "teh" at 0 to 3, position 3 still yields the word, but not as misspelled. An empty
    // language is ruled out before a Speller is made for it.
    judged.misspelled = holds && checkable && !judged.language.isEmpty() && !isIgnored(judged.word)
        && Speller(judged.language).isMisspelled(judged.word);
    return judged;
}

QString JudgedWord::cachedLanguageAt(const QTextCursor &cursor)
{
    if (cursor.isNull())
        return QString();
    const auto *cache = dynamic_cast<const LanguageCache *>(cursor.block().userData());
    return cache ? cache->languageAt(cursor.positionInBlock()) : QString();
}

QStringList JudgedWord::suggestions(const Speller &speller, const QString &word, int max)
{
    QStringList suggestions = speller.suggest(word);
    // With max 3, ten suggestions are cut to the first three; 0 leaves none.
    if (max >= 0 && suggestions.size() > max)
        suggestions.erase(suggestions.begin() + max, suggestions.end());
    return suggestions;
}

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif
