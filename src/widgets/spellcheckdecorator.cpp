#include "spellcheckdecorator.h"

#include "highlighter.h"
#include "judgedword_p.h"

#include <LexornCore/speller.h>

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

// Menu texts treat '&' as a mnemonic marker.
QString menuText(const QString &text)
{
    // "R&D" becomes "R&&D", which a menu shows as "R&D".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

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
    void execSuggestionsMenu(const QPoint &globalPos, const JudgedWord &judged, const QTextCursor &cursor);

    SpellCheckDecorator *const q;
    QTextEdit *const textEdit;
    QPlainTextEdit *const plainTextEdit;
    // When the edit goes, this decorator goes with its children, after the
    // viewport and once the edit is a bare QWidget.
    const QPointer<QWidget> edit;
    const QPointer<QWidget> viewport;
    // The application may delete the highlighter; a new one is made then.
    QPointer<Highlighter> highlighter;
    // The word selected for the last suggestions menu; it follows edits.
    QTextCursor menuSelection;
};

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

    // The word this decorator selected for its last menu is no selection of
    // the user's: clicking it again brings the menu back.
    const QTextCursor cursor = textCursor();
    const bool ownSelection = !menuSelection.isNull() && menuSelection.document() == cursor.document()
        && menuSelection.selectionStart() == cursor.selectionStart()
        && menuSelection.selectionEnd() == cursor.selectionEnd();
    const bool insideSelection = cursor.hasSelection() && !ownSelection && cursor.selectionStart() <= mousePos
        && mousePos <= cursor.selectionEnd();

    // Judged once, before the menu opens: a pass that runs while it is open
    // changes nothing of what its entries act on.
    const JudgedWord judged = highlighter->judgeWordAt(cursorAtMouse);
    const bool checkBlock = q->isSpellCheckingEnabledForBlock(cursorAtMouse.block().text());

    if (insideSelection)
        return false;

    if (!checkBlock || !judged.misspelled) {
        setTextCursor(cursorAtMouse);
        return false;
    }
    QTextCursor wordCursor = cursorAtMouse;
    wordCursor.setPosition(judged.start);
    wordCursor.setPosition(judged.end(), QTextCursor::KeepAnchor);
    setTextCursor(wordCursor);
    menuSelection = textCursor();
    execSuggestionsMenu(event->globalPos(), judged, menuSelection);
    return true;
}

void SpellCheckDecoratorPrivate::execSuggestionsMenu(const QPoint &globalPos, const JudgedWord &judged,
                                                     const QTextCursor &cursor)
{
    QMenu menu;
    // A replacement goes through a QTextCursor, which a read-only edit does
    // not stop: such an edit is offered none. Everything the menu does is
    // done in the language the word was judged in.
    if (!isReadOnly()) {
        const QStringList reps = JudgedWord::suggestions(Speller(judged.language), judged.word, maximumSuggestions);
        if (reps.isEmpty()) {
            QAction *none = menu.addAction(menuText(SpellCheckDecorator::tr("No suggestions for %1").arg(judged.word)));
            none->setEnabled(false);
        } else {
            for (const QString &suggestion : reps)
                menu.addAction(menuText(suggestion))->setData(suggestion);
        }
        menu.addSeparator();
    }
    QAction *ignoreAction = menu.addAction(SpellCheckDecorator::tr("Ignore"));
    QAction *addAction = menu.addAction(SpellCheckDecorator::tr("Add to Dictionary"));

    const QPointer<Highlighter> used = highlighter;
    QAction *chosen = menu.exec(globalPos);
    // The menu's event loop may have let the application delete things.
    if (!chosen || !used)
        return;
    // Checked again in slices, so that a long text does not freeze.
    if (chosen == ignoreAction || chosen == addAction) {
        used->acceptWord(judged, chosen == addAction);
        used->slotRehighlight();
    } else {
        QTextCursor replacement = cursor;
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

SpellCheckDecorator::~SpellCheckDecorator()
{
    if (d->edit)
        d->edit->removeEventFilter(this);
    if (d->viewport)
        d->viewport->removeEventFilter(this);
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
