#ifndef LEXORN_HIGHLIGHTER_H
#define LEXORN_HIGHLIGHTER_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QSyntaxHighlighter>

class QPlainTextEdit;
class QTextCursor;
class QTextEdit;

namespace Lexorn {

class HighlighterPrivate;
struct JudgedWord;

/**
 * Underlines misspelled words in a QTextEdit or QPlainTextEdit while the
 * user types.
 *
 * The highlighter is a child of its edit. It checks each paragraph Qt asks
 * it to format, in the language detected for each sentence when language
 * detection is on, and examines the whole text again only once the user
 * leaves the word being typed. With automatic() on it switches itself off
 * when the text has too many errors, and on again when it has few.
 */
class LEXORNWIDGETS_EXPORT Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    /// @p color is the underline colour; an invalid colour selects red.
    explicit Highlighter(QTextEdit *edit, const QColor &color = QColor());
    explicit Highlighter(QPlainTextEdit *edit, const QColor &color = QColor());
    ~Highlighter() override;

    /// Hides QSyntaxHighlighter::setDocument(): the new document's changes
    /// are followed from now on. While the highlighter is on its edit's
    /// document, it follows the edit to every document the edit is given.
    void setDocument(QTextDocument *document);

    bool spellCheckerFound() const;
    QString currentLanguage() const;

    bool automatic() const;
    void setAutomatic(bool automatic);

    bool autoDetectLanguageDisabled() const;
    void setAutoDetectLanguageDisabled(bool autoDetectDisabled);

    bool intraWordEditing() const;
    void setIntraWordEditing(bool editing);

    bool isActive() const;
    void setActive(bool active);

    bool checkerEnabledByDefault() const;

    /// At most @p max suggestions (all of them when @p max is negative).
    QStringList suggestionsForWord(const QString &word, int max);
    /// The same in the language detected at @p cursor's position; the
    /// language checked in stays as it is.
    QStringList suggestionsForWord(const QString &word, const QTextCursor &cursor, int max);

    bool isWordMisspelled(const QString &word);
    /// Neither of these re-highlights: callers do when they are done.
    void addWordToDictionary(const QString &word);
    void ignoreWord(const QString &word);

    void setMisspelledColor(const QColor &color);

Q_SIGNALS:
    /// Checking was switched on or off; @p description says why, for users.
    void activeChanged(const QString &description);

public Q_SLOTS:
    /// Checks the whole text in @p language from now on, sentence language
    /// detection switched off (autoDetectLanguageDisabled()). A language
    /// without a dictionary leaves the language as it is and checking idle
    /// (spellCheckerFound() false) until one with a dictionary is set.
    void setCurrentLanguage(const QString &language);
    void slotAutoDetection();
    void slotRehighlight();

protected:
    void highlightBlock(const QString &text) override;
    virtual void setMisspelled(int start, int count);
    virtual void unsetMisspelled(int start, int count);
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void contentsChange(int pos, int added, int removed);

private:
    // For the context menu: the word at cursor's position as the block pass
    // judges it, and Ignore (personal false) or Add to Dictionary for it in
    // the language it was judged in.
    JudgedWord judgeWordAt(const QTextCursor &cursor) const;
    void acceptWord(const JudgedWord &judged, bool personal);

    friend class HighlighterPrivate;
    friend class SpellCheckDecoratorPrivate;
    const QScopedPointer<HighlighterPrivate> d;
};

} // namespace Lexorn

#endif
