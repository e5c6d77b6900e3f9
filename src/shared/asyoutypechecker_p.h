#ifndef LEXORN_ASYOUTYPECHECKER_P_H
#define LEXORN_ASYOUTYPECHECKER_P_H

// The state and rules both as-you-type highlighters share: the widgets
// library's Lexorn::Highlighter and the QML plugin's SpellcheckHighlighter.
//
// Like LanguageCache, this is compiled into each deliverable on its own, in
// the namespace LEXORN_LANGUAGECACHE_NAMESPACE names (or the global one), so
// that it finds that deliverable's LanguageCache type.

#include <QtCore/QString>

#include <functional>
#include <memory>

class QKeyEvent;
class QLoggingCategory;
class QSyntaxHighlighter;
class QTextBlock;
class QTextBlockUserData;
class QTextCursor;
class QTextDocument;
class QTimer;

namespace Lexorn {
class LanguageFilter;
class Loader;
class Speller;
class WordTokenizer;
} // namespace Lexorn

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
namespace LEXORN_LANGUAGECACHE_NAMESPACE {
#endif

class AsYouTypeChecker
{
public:
    // What the block pass needs from the highlighter running it: the
    // protected parts of QSyntaxHighlighter and its format hooks.
    class BlockHost
    {
    public:
        virtual QTextBlockUserData *currentBlockUserData() const = 0;
        virtual void setCurrentBlockUserData(QTextBlockUserData *data) = 0;
        virtual void setMisspelled(int start, int count) = 0;
        virtual void unsetMisspelled(int start, int count) = 0;

    protected:
        ~BlockHost() = default;
    };

    enum class ActiveChange {
        None,
        Disabled,
        Enabled,
    };

    // Opens the Loader, re-reads the stored settings and makes the speller of
    // the default language. The re-highlight timer becomes a child of
    // highlighter; connect its timeout() to the highlighter's re-highlight.
    // When a dictionary exists the timer is started at once with interval 0.
    // queueAutoDetection is run through a zero-time single shot wherever the
    // rules ask for the too-many-errors check; messages go to category.
    AsYouTypeChecker(QSyntaxHighlighter *highlighter, const QLoggingCategory &category,
                     std::function<void()> queueAutoDetection);
    ~AsYouTypeChecker();

    // True for an empty text or one made of white space only: such a block
    // gets no formats and no block state.
    static bool isBlank(const QString &text);

    // The block pass skips a block while a word is being typed at its end:
    // the cursor is in that very block, distanceFromEnd code units before
    // the end of text, and the character before it is a letter (or text is
    // shorter than two characters).
    static bool isWordBeingTypedAtEnd(const QString &text, const QTextBlock &block, const QTextCursor &cursor,
                                      int distanceFromEnd);

    // Walks the sentences and words of the current block's text: languages
    // from the block's LanguageCache (made and attached when missing) or from
    // the language filter, counts words and formats them through host.
    void checkBlock(const QString &text, BlockHost &host);

    // Drops the cached languages a contents change may have touched.
    static void invalidateLanguageCaches(const QTextDocument *document, int position, int added, int removed);

    // The too-many-errors rule; logs and updates active and
    // fullRehighlightPending, the caller emits what changed.
    ActiveChange applyErrorRule();

    // Switches the speller to language; without a dictionary for it, logs,
    // goes back to the previous language and returns false.
    bool changeLanguage(const QString &language);

    // The timer's work: a full re-highlight when one is pending, otherwise a
    // no-op edit at editorCursor; then the too-many-errors check is queued.
    void rehighlight(const QTextCursor &editorCursor);

    // A key press in the editor: navigation keys end intra-word editing and
    // schedule a full re-highlight in 500 ms; Return, Enter and Space queue
    // the too-many-errors check. With postponeRunningTimer a running timer
    // is first pushed back to 500 ms.
    void keyPressed(const QKeyEvent &event, bool postponeRunningTimer);

    // A mouse press in the editor: ends intra-word editing and schedules a
    // full re-highlight at once.
    void mousePressed();

    static bool isNavigationKey(const QKeyEvent &event);

    bool checkerEnabledByDefault() const;

    std::unique_ptr<Lexorn::WordTokenizer> wordTokenizer;
    std::unique_ptr<Lexorn::LanguageFilter> sentenceFilter;
    Lexorn::Loader *loader = nullptr;
    std::unique_ptr<Lexorn::Speller> speller;
    bool active = true;
    bool automatic = false;
    bool autoDetectLanguageDisabled = false;
    bool fullRehighlightPending = false;
    bool intraWordEditing = false;
    bool spellCheckerFound = false;
    int errorPercentLimit = 0;
    int errorCountLimit = 0;
    int examinedWords = 0;
    int misspelledWords = 0;
    QTimer *rehighlightTimer = nullptr;

private:
    Q_DISABLE_COPY(AsYouTypeChecker)

    void scheduleFullRehighlight(int interval);

    QSyntaxHighlighter *const highlighter;
    const QLoggingCategory &category;
    const std::function<void()> queueAutoDetection;
};

#ifdef LEXORN_LANGUAGECACHE_NAMESPACE
} // namespace LEXORN_LANGUAGECACHE_NAMESPACE
#endif

#endif
