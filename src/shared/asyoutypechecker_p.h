#ifndef LEXORN_ASYOUTYPECHECKER_P_H
#define LEXORN_ASYOUTYPECHECKER_P_H

// The state and rules both as-you-type highlighters share: the widgets
// library's Lexorn::Highlighter and the QML plugin's SpellcheckHighlighter.
//
// Like LanguageCache, this is compiled into each deliverable on its own, in
// the namespace LEXORN_ASYOUTYPE_NAMESPACE names (or the global one), so
// that it finds that deliverable's LanguageCache type.
//
// How it keeps a shown editor responsive at any document size:
// - Blocks are examined outside Qt's block pass: each sentence's verdicts
//   are kept with its block and reused until the text or the dictionaries
//   change. A block's formats are set again (and Qt lays it out again) only
//   when what it shows changes.
// - Work on the whole document (a new language, an accepted word, checking
//   switched on or off, a settings change) and on the blocks an edit left
//   behind runs in slices of a few milliseconds per turn of the event loop,
//   the blocks in the editor's window first.
// - An edit is examined at once, inside the document's change notification,
//   so that its formats go into the layout Qt makes for the edit anyway.
//   QTextDocumentLayout (QTextEdit, QML) walks the whole document for every
//   change it is told of; the formats of a slice are therefore announced to
//   it as one change. QPlainTextDocumentLayout takes each block on its own.

#include "formatpacing_p.h"
#include "languagecache_p.h"
#include "textregion_p.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QTextBlock>

#include <functional>
#include <memory>

class QKeyEvent;
class QLoggingCategory;
class QSyntaxHighlighter;
class QTextCursor;
class QTextDocument;
class QTimer;

namespace Lexorn {
class GuessLanguage;
class LanguageFilter;
class Loader;
class Speller;
class WordTokenizer;
} // namespace Lexorn

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

class AsYouTypeChecker
{
public:
    // What the checker needs from the highlighter it serves: the protected
    // parts of QSyntaxHighlighter, its format hooks and its editor.
    class BlockHost
    {
    public:
        virtual QTextBlock currentBlock() const = 0;
        // The document's contentsChange(); documentEdited() does the work.
        virtual void contentsChanged(int position, int removed, int added) = 0;
        virtual void setMisspelled(int start, int count) = 0;
        virtual void unsetMisspelled(int start, int count) = 0;
        // The editor's caret, or a null cursor.
        virtual QTextCursor editorCursor() const = 0;
        // True when, inside the document's change notification, the caret
        // still stands where it was before the edit (QML's bound property).
        virtual bool caretLagsBehindEdits() const;
        // The first and last document positions in the editor's window, or
        // (-1, -1) when unknown.
        virtual QPair<int, int> visibleRange() const = 0;
        // Lines drawn in a format of their own and not checked.
        virtual bool isQuoted(const QString &text) const;
        virtual void formatQuoted(int length);
        // The speller may have switched languages.
        virtual void spellerUsed();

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
    // autoDetection runs the too-many-errors check (the highlighter's
    // slotAutoDetection()); messages go to category.
    AsYouTypeChecker(QSyntaxHighlighter *highlighter, BlockHost &host, const QLoggingCategory &category,
                     std::function<void()> autoDetection);
    ~AsYouTypeChecker();

    // Attaches the highlighter to document (null detaches it) through
    // QSyntaxHighlighter::setDocument(), with the connections the checker
    // needs, and schedules a pass over the whole document.
    void attach(QTextDocument *document);

    // The block pass, for the highlighter's highlightBlock().
    void highlightBlock(const QString &text);

    // The memory of the blocks follows an edit of the document, and the
    // edited blocks are examined.
    void documentEdited(int position, int removed, int added);

    // The re-highlight timer's work: the pending whole-document pass, or the
    // blocks edited since the user left a word, then the too-many-errors
    // check.
    void rehighlight();

    // The too-many-errors rule on the counts of the whole document; while a
    // pass is still going, the decision waits for its end. Logs and updates
    // active, the caller emits what changed.
    ActiveChange applyErrorRule();

    // Switches checking on or off; the formats follow in slices.
    void setActive(bool active);

    // Sentences get languages of their own again, or no longer: the next
    // re-highlight examines the whole document.
    void setAutoDetectLanguageDisabled(bool disabled);

    // Switches the speller to language; without a dictionary for it, logs,
    // goes back to the previous language and returns false.
    bool changeLanguage(const QString &language);
    // Switches the speller to language, an empty one meaning the stored
    // default, and remembers it as the one to go back to.
    void useLanguage(const QString &language);

    // A word was added to a dictionary or to the session, here or by any
    // other part of the process: underlined words may be correct now. Queues
    // a pass over the whole document.
    void wordAccepted();

    // Another process changed the personal word lists or the settings.
    // Queues a pass over the whole document that judges every word again.
    void storageChanged();

    // The look of misspelled words changed: the blocks showing some are
    // formatted again, in slices.
    void misspelledLookChanged();

    // A key press in the editor: navigation keys end intra-word editing and
    // schedule a pass over the edited blocks in 500 ms; Return, Enter and
    // Space queue the too-many-errors check. With postponeRunningTimer a
    // running timer is first pushed back to 500 ms.
    void keyPressed(const QKeyEvent &event, bool postponeRunningTimer);

    // A mouse press in the editor: ends intra-word editing and schedules a
    // pass over the edited blocks at once.
    void mousePressed();

    // The editor's caret moved. Once it is in another paragraph, a word left
    // unjudged while it was typed is no longer at the caret: the edited
    // blocks are examined again.
    void caretMoved();

    static bool isNavigationKey(const QKeyEvent &event);

    bool checkerEnabledByDefault() const;

    // True for an empty text or one made of white space only: such a block
    // gets no formats and no block state.
    static bool isBlank(const QString &text);

    // The speller of the language checked in.
    Lexorn::Speller &currentSpeller() const
    {
        return *speller;
    }
    bool isActive() const
    {
        return active;
    }
    // Whether the too-many-errors rule switches checking off and on.
    bool isAutomatic() const
    {
        return automatic;
    }
    void setAutomatic(bool on)
    {
        automatic = on;
    }
    bool isAutoDetectLanguageDisabled() const
    {
        return autoDetectLanguageDisabled;
    }
    bool isIntraWordEditing() const
    {
        return intraWordEditing;
    }
    void setIntraWordEditing(bool editing)
    {
        intraWordEditing = editing;
    }
    // Whether the speller has a dictionary; updateSpellCheckerFound() looks
    // at the speller again.
    bool hasSpellChecker() const
    {
        return spellCheckerFound;
    }
    void updateSpellCheckerFound();
    // The re-highlight timer, whose timeout() the highlighter connects.
    QTimer *timer() const
    {
        return rehighlightTimer;
    }

private:
    Q_DISABLE_COPY(AsYouTypeChecker)

    std::unique_ptr<Lexorn::WordTokenizer> wordTokenizer;
    std::unique_ptr<Lexorn::LanguageFilter> sentenceFilter;
    Lexorn::Loader *loader = nullptr;
    std::unique_ptr<Lexorn::Speller> speller;
    // What the speller was last asked for.
    QString requestedLanguage;
    bool active = true;
    bool automatic = false;
    bool autoDetectLanguageDisabled = false;
    // The next re-highlight examines the whole document.
    bool fullRehighlightPending = false;
    bool intraWordEditing = false;
    bool spellCheckerFound = false;
    int errorPercentLimit = 0;
    int errorCountLimit = 0;
    QTimer *rehighlightTimer = nullptr;

    // Why Qt runs the block pass.
    enum class Pass {
        // A caller's rehighlight() or rehighlightBlock(): every word of the
        // block is checked again.
        Caller,
        // The one QSyntaxHighlighter runs after attaching: nothing to do.
        Attached,
        // Inside the document's notification of an edit.
        Edit,
        // To show what the checker found.
        Apply,
    };

    // How the formats of examined blocks reach the document's layout.
    enum class Flush {
        // rehighlightBlock() for each block whose look changed.
        PerBlock,
        // One announced change per run of such blocks.
        Announced,
    };

    struct Examination {
        bool complete = false;
        bool changed = false;
    };

    void readErrorLimits();
    void scheduleLeavePass(int interval);
    void requestWholePass();
    void settingsChanged();
    void watchSettings();

    void editNotified();

    // Examines block: its sentences anew when its text changed, the
    // verdicts that no longer hold (all of them unless reuse), within
    // deadline except for the sentences at the edit; then what it shows.
    Examination examine(const QTextBlock &block, const QString &text, bool reuse, const QDeadlineTimer &deadline);
    bool checkSentences(const QTextBlock &block, LanguageCache *cache, const QString &text, bool reuse,
                        const QDeadlineTimer &deadline);
    // The part of text to split into sentences: all of it, or in a long
    // block that one edit changed, the part around the edit.
    static QPair<int, int> stretchToSplit(const LanguageCache *cache, const QString &text);
    void checkWords(const QString &sentenceText, QVector<LanguageCache::Word> &words);
    // The words of the ignore list are what the user asked never to see
    // flagged.
    bool isMisspelled(const QString &word) const;
    // Calls judged(start, length, misspelled) for each word of the block that
    // is judged, in order: the word being typed at the caret is left out.
    // Returns whether it left one out.
    template<typename Judged>
    bool forEachJudgedWord(const QTextBlock &block, const LanguageCache *cache, Judged judged) const;
    int caretInBlock(const QTextBlock &block) const;
    LanguageCache *cacheFor(const QTextBlock &block);
    // Inside Qt's block pass: the formats of what the block's memory holds.
    void showFindings(const QTextBlock &block, const QString &text);

    // Readies a piece of identification's start-up (models, dictionaries)
    // for a turn of its own, so that no slice waits for all of it; returns
    // whether it did.
    bool prepareIdentification();
    void scheduleSlice();
    void runSlice();
    void flush(const QVector<QTextBlock> &changed);
    // Formats the blocks from first to last through the layout as one
    // change, and tells the pacing what it cost.
    void announce(const QTextBlock &first, const QTextBlock &last);
    void announceRange(const QTextBlock &first, const QTextBlock &last);
    void passFinished();
    bool passRunning() const;

    QSyntaxHighlighter *const highlighter;
    BlockHost &host;
    const QLoggingCategory &category;
    const std::function<void()> autoDetection;

    bool errorLimitsRead = false;

    // The dictionaries' state: epoch changes when any verdict may change,
    // sessionEpoch when a word was accepted, which can only turn misspelled
    // words correct. A new generation formats misspelled words anew.
    quint32 epoch = 1;
    quint32 sessionEpoch = 1;
    quint32 generation = 1;
    bool settingsKnown = false;
    bool checkUppercase = true;
    bool skipRunTogether = false;
    bool detecting = false;
    // Holds what prepareIdentification() loaded while sentences get
    // languages of their own.
    std::unique_ptr<Lexorn::GuessLanguage> identification;

    QPointer<QTextDocument> document;
    std::shared_ptr<WordTally> tally;
    Flush flushing = Flush::PerBlock;
    QMetaObject::Connection editConnection;
    QMetaObject::Connection editNotifiedConnection;
    bool announcing = false;
    FormatPacing pacing;

    Pass pass = Pass::Caller;
    // The position of the paragraph the caret was last seen in.
    int caretBlock = -1;
    int editFrom = 0;
    int editTo = 0;
    int editCaret = -1;
    QDeadlineTimer editDeadline;

    // Still to examine, and what was edited since the user left a word.
    TextRegion pending;
    TextRegion edited;
    bool decisionDue = false;
    QTimer *sliceTimer = nullptr;
};

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif

#endif
