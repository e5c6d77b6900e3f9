/*
 * Watches an edit and its viewport for context menu events and answers a click on a misspelled
 * word with a menu of corrections. The event goes from the filter to the private object, which
 * finds the word under the mouse, asks the highlighter about it and, if it is misspelled, selects
 * it in the edit. That selection is what a chosen suggestion later replaces. Returning false at
 * any stage leaves the event to the edit and its usual menu.
 */
#include "spellcheckdecorator.h"

#include "highlighter.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

namespace Lexorn {

namespace {

constexpr int maximumSuggestions = 10;

// Straight quotes only; a typographic quote stays part of the word.
bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// Menu texts treat '&' as a mnemonic marker.
QString menuText(const QString &text)
{
    // "R&D" becomes "R&&D", which a menu shows as "R&D".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// Hides which of the two edit classes is in use: they share no base class with cursor functions,
// so each helper has to branch.
class SpellCheckDecoratorPrivate
{
public:
    // Exactly one of the two edits must be non-null. The helpers test textEdit alone and otherwise
    // use plainTextEdit unchecked.
    SpellCheckDecoratorPrivate(SpellCheckDecorator *q, QTextEdit *textEdit, QPlainTextEdit *plainTextEdit)
        : q(q)
        , textEdit(textEdit)
        , plainTextEdit(plainTextEdit)
        , edit(textEdit ? static_cast<QWidget *>(textEdit) : plainTextEdit)
        , viewport(textEdit ? textEdit->viewport() : plainTextEdit->viewport())
    {
        createDefaultHighlighter();
        edit->installEventFilter(q);
        // Both widgets are filtered, so a context menu event may arrive in the coordinates of
        // either; handleContextMenu() tells them apart by receiver.
        viewport->installEventFilter(q);
    }

    void createDefaultHighlighter()
    {
        if (textEdit)
            highlighter = new Highlighter(textEdit, QColor());
        else
            highlighter = new Highlighter(plainTextEdit, QColor());
    }

    QTextCursor cursorForPosition(const QPoint &position) const
    {
        return textEdit ? textEdit->cursorForPosition(position) : plainTextEdit->cursorForPosition(position);
    }

    QTextCursor textCursor() const
    {
        return textEdit ? textEdit->textCursor() : plainTextEdit->textCursor();
    }

    void setTextCursor(const QTextCursor &cursor)
    {
        if (textEdit)
            textEdit->setTextCursor(cursor);
        else
            plainTextEdit->setTextCursor(cursor);
    }

    bool isReadOnly() const
    {
        return textEdit ? textEdit->isReadOnly() : plainTextEdit->isReadOnly();
    }

    bool handleContextMenu(QObject *receiver, QContextMenuEvent *event);
    void execSuggestionsMenu(const QPoint &globalPos, const QString &word, const QTextCursor &cursor);

    SpellCheckDecorator *const q;
    QTextEdit *const textEdit;
    QPlainTextEdit *const plainTextEdit;
    // When the edit goes, this decorator goes with its children, after the
    // viewport and once the edit is a bare QWidget.
    const QPointer<QWidget> edit;
    const QPointer<QWidget> viewport;
    // The application may delete the highlighter; a new one is made then.
    QPointer<Highlighter> highlighter;
};

// Returns true only after the suggestions menu was shown. A click inside a selection leaves that
// selection alone; any other click moves the edit's cursor to the mouse or selects the misspelled
// word.
bool SpellCheckDecoratorPrivate::handleContextMenu(QObject *receiver, QContextMenuEvent *event)
{
    if (!highlighter)
        createDefaultHighlighter();

    // Cursor positions are in viewport coordinates, whichever got the event.
    QPoint position = event->pos();
    if (receiver != viewport && viewport)
        position = viewport->mapFrom(edit, position);
    const QTextCursor cursorAtMouse = cursorForPosition(position);
    const int mousePos = cursorAtMouse.position();

    QTextCursor cursor = textCursor();
    const bool insideSelection =
        cursor.hasSelection() && cursor.selectionStart() <= mousePos && mousePos <= cursor.selectionEnd();

    QTextCursor wordSelectCursor = cursorAtMouse;
    wordSelectCursor.clearSelection();
    wordSelectCursor.select(QTextCursor::WordUnderCursor);
    QString selectedWord = wordSelectCursor.selectedText();

    // The end is exclusive: for a word at 4 to 9, a click at 9 is outside. Selections shorter than
    // two units skip this position test.
    const bool insideWord =
        (wordSelectCursor.selectionStart() <= mousePos && mousePos < wordSelectCursor.selectionEnd())
        || selectedWord.size() < 2;

    // Select exactly the word without the quotes around it. Positions move
    // by code units: NextCharacter would step over whole grapheme clusters.
    wordSelectCursor.setPosition(wordSelectCursor.position() - selectedWord.size());
    // For 'hosue' in quotes at 3 to 10, the start moves from 3 to 4, the closing quote is chopped,
    // and the cursor ends up selecting 4 to 9.
    if (!selectedWord.isEmpty() && isQuote(selectedWord.front())) {
        selectedWord.remove(0, 1);
        wordSelectCursor.setPosition(wordSelectCursor.position() + 1);
    }
    if (!selectedWord.isEmpty() && isQuote(selectedWord.back()))
        selectedWord.chop(1);
    wordSelectCursor.setPosition(wordSelectCursor.position() + selectedWord.size(), QTextCursor::KeepAnchor);

    const bool wordIsMisspelled = insideWord && highlighter && highlighter->isActive() && !selectedWord.isEmpty()
        && highlighter->isWordMisspelled(selectedWord, cursorAtMouse);
    const bool checkBlock = q->isSpellCheckingEnabledForBlock(cursorAtMouse.block().text());

    if (insideSelection)
        return false;

    const bool offerSuggestions = checkBlock && wordIsMisspelled;
    // The word has to be selected in the edit before the menu opens, as the cursor read back here
    // carries the range that a suggestion will overwrite.
    setTextCursor(offerSuggestions ? wordSelectCursor : cursorAtMouse);
    cursor = textCursor();
    if (!offerSuggestions)
        return false;

    execSuggestionsMenu(event->globalPos(), selectedWord, cursor);
    // Consumes the event, so the edit does not open its own menu as well.
    return true;
}

void SpellCheckDecoratorPrivate::execSuggestionsMenu(const QPoint &globalPos, const QString &word,
                                                     const QTextCursor &cursor)
{
    QMenu menu;
    // A replacement goes through a QTextCursor, which a read-only edit does
    // not stop: such an edit is offered none.
    if (!isReadOnly()) {
        const QStringList reps = highlighter->suggestionsForWord(word, cursor, maximumSuggestions);
        if (reps.isEmpty()) {
            QAction *none = menu.addAction(menuText(SpellCheckDecorator::tr("No suggestions for %1").arg(word)));
            none->setEnabled(false);
        } else {
            // The plain suggestion travels as the action's data, because the visible text has its
            // ampersands doubled and would insert them that way.
            for (const QString &suggestion : reps)
                menu.addAction(menuText(suggestion))->setData(suggestion);
        }
        menu.addSeparator();
    }
    QAction *ignoreAction = menu.addAction(SpellCheckDecorator::tr("Ignore"));
    QAction *addAction = menu.addAction(SpellCheckDecorator::tr("Add to Dictionary"));

    // Remembers the highlighter the menu was built with: setHighlighter() may be called while the
    // menu is open, and the member would then point to another one.
    const QPointer<Highlighter> used = highlighter;
    QAction *chosen = menu.exec(globalPos);
    // The menu's event loop may have let the application delete things.
    if (!chosen || !used)
        return;
    // Other occurrences of the word keep their underline until the text is checked again, hence
    // the rehighlight in both branches.
    if (chosen == ignoreAction) {
        used->ignoreWord(word);
        used->rehighlight();
    } else if (chosen == addAction) {
        used->addWordToDictionary(word);
        used->rehighlight();
    } else {
        QTextCursor replacement = cursor;
        // insertText() replaces the cursor's selection, which is the word without its quotes.
        replacement.insertText(chosen->data().toString());
        setTextCursor(replacement);
    }
}

SpellCheckDecorator::SpellCheckDecorator(QTextEdit *textEdit)
    : QObject(textEdit)
    , d(new SpellCheckDecoratorPrivate(this, textEdit, nullptr))
{
}

SpellCheckDecorator::SpellCheckDecorator(QPlainTextEdit *textEdit)
    : QObject(textEdit)
    , d(new SpellCheckDecoratorPrivate(this, nullptr, textEdit))
{
}

// Either widget may already be gone, in which case its pointer is null and there is no filter left
// to remove.
SpellCheckDecorator::~SpellCheckDecorator()
{
    if (d->edit)
        d->edit->removeEventFilter(this);
    if (d->viewport)
        d->viewport->removeEventFilter(this);
    delete d;
}

// Passing null is allowed: the next context menu or call of highlighter() then creates a default
// one.
void SpellCheckDecorator::setHighlighter(Highlighter *highlighter)
{
    d->highlighter = highlighter;
}

Highlighter *SpellCheckDecorator::highlighter() const
{
    if (!d->highlighter)
        d->createDefaultHighlighter();
    return d->highlighter;
}

bool SpellCheckDecorator::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    return d->handleContextMenu(obj, static_cast<QContextMenuEvent *>(event));
}

// The default ignores the text; an override receives the whole paragraph under the mouse.
bool SpellCheckDecorator::isSpellCheckingEnabledForBlock(const QString &textBlock) const
{
    Q_UNUSED(textBlock)
    return d->edit && d->edit->isEnabled();
}

} // namespace Lexorn
