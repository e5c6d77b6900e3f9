#ifndef LEXORN_LANGUAGECACHE_P_H
#define LEXORN_LANGUAGECACHE_P_H

// Per-paragraph record of the languages detected for its sentences.
//
// Both as-you-type highlighters attach one to each text block they check.
// The widgets library and the QML plugin each compile this header into a
// type of their own (Lexorn::LanguageCache in the widgets library, the
// global LanguageCache in the plugin), so that neither mistakes the other's
// record for its own: define LEXORN_LANGUAGECACHE_NAMESPACE to the namespace
// wanted, or leave it undefined for the global one.

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QTextBlockUserData>

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
namespace LEXORN_LANGUAGECACHE_NAMESPACE {
#endif

class LanguageCache : public QTextBlockUserData
{
public:
    // (start, length) of a sentence relative to its block -> its language;
    // an empty language marks a sentence that is not spell-checkable.
    QMap<QPair<int, int>, QString> sentenceLanguages;

    // Drops the entries an edit at position may have changed: walking down
    // from the last one, every entry that reaches position.
    void invalidateFrom(int position)
    {
        auto it = sentenceLanguages.end();
        while (it != sentenceLanguages.begin()) {
            --it;
            if (it.key().first + it.key().second < position)
                break;
            it = sentenceLanguages.erase(it);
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
};

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
} // namespace LEXORN_LANGUAGECACHE_NAMESPACE
#endif

#endif
