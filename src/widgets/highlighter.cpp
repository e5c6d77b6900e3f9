#include "highlighter.h"

#include "asyoutypechecker_p.h"
#include "judgedword_p.h"
#include "lexornui_debug_p.h"

#include <LexornCore/speller.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

namespace Lexorn {

class HighlighterPrivate : public AsYouTypeChecker::BlockHost
{
public:
    HighlighterPrivate(Highlighter *q, QTextEdit *textEdit, QPlainTextEdit *plainTextEdit, const QColor &color)
        : q(q)
        , textEdit(textEdit)
        , plainTextEdit(plainTextEdit)
        , misspelledColor(color.isValid() ? color : QColor(Qt::red))
        , checker(q, *this, LEXORN_UI_LOG(), [q] { q->slotAutoDetection(); })
    {
        QObject::connect(checker.timer(), &QTimer::timeout, q, &Highlighter::slotRehighlight);
    }

    QWidget *edit() const
    {
        // The cast gives both branches a common type, as the two editor classes do not convert to
        // each other.
        return textEdit ? static_cast<QWidget *>(textEdit) : plainTextEdit;
    }

    QWidget *viewport() const
    {
        return textEdit ? textEdit->viewport() : plainTextEdit->viewport();
    }

    QTextCursor cursorForPosition(const QPoint &position) const
    {
        return textEdit ? textEdit->cursorForPosition(position) : plainTextEdit->cursorForPosition(position);
    }

    QTextCursor editorCursor() const override
    {
        return textEdit ? textEdit->textCursor() : plainTextEdit->textCursor();
    }

    QTextDocument *editDocument() const
    {
        return textEdit ? textEdit->document() : plainTextEdit->document();
    }

    // The edit tells of a new document only through textChanged().
    void followEditDocument()
    {
        if (followsEdit && q->document() != editDocument())
            q->setDocument(editDocument());
    }

    QPair<int, int> visibleRange() const override
    {
        // Only an edit showing this document tells what is in its window.
        if (q->document() != editDocument())
            return {-1, -1};
        const QRect window = viewport()->rect();
        return {cursorForPosition(window.topLeft()).position(), cursorForPosition(window.bottomRight()).position()};
    }

    QTextBlock currentBlock() const override
    {
        return q->currentBlock();
    }

    void contentsChanged(int position, int removed, int added) override
    {
        q->contentsChange(position, added, removed);
    }

    void setMisspelled(int start, int count) override
    {
        q->setMisspelled(start, count);
    }

    void unsetMisspelled(int start, int count) override
    {
        q->unsetMisspelled(start, count);
    }

    Highlighter *const q;
    QTextEdit *const textEdit;
    QPlainTextEdit *const plainTextEdit;
    QColor misspelledColor;
    QMetaObject::Connection followConnection;
    QMetaObject::Connection caretConnection;
    // Whether the highlighter is on the edit's document, rather than one
    // the application gave it.
    bool followsEdit = true;
    // Last, so that it goes first, while what it asks of this host is there.
    AsYouTypeChecker checker;
};

Highlighter::Highlighter(QTextEdit *edit, const QColor &color)
    // A QTextEdit parent would hand the document to QSyntaxHighlighter at
    // once; setDocument() below must come first.
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr))
    , d(new HighlighterPrivate(this, edit, nullptr, color))
{
    setParent(edit);
    setDocument(edit->document());
    d->followConnection = connect(edit, &QTextEdit::textChanged, this, [this] { d->followEditDocument(); });
    d->caretConnection = connect(edit, &QTextEdit::cursorPositionChanged, this, [this] { d->checker.caretMoved(); });
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
}

Highlighter::Highlighter(QPlainTextEdit *edit, const QColor &color)
    : QSyntaxHighlighter(edit)
    , d(new HighlighterPrivate(this, nullptr, edit, color))
{
    setDocument(edit->document());
    d->followConnection = connect(edit, &QPlainTextEdit::textChanged, this, [this] { d->followEditDocument(); });
    d->caretConnection = connect(edit, &QPlainTextEdit::cursorPositionChanged, this, [this] { d->checker.caretMoved(); });
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
}

Highlighter::~Highlighter()
{
    // QSyntaxHighlighter's destructor clears the formats it set, which the
    // edit reports as changes: this object is gone by then.
    QObject::disconnect(d->followConnection);
    QObject::disconnect(d->caretConnection);
}

void Highlighter::setDocument(QTextDocument *document)
{
    d->followsEdit = document == d->editDocument();
    d->checker.attach(document);
}

bool Highlighter::spellCheckerFound() const
{
    return d->checker.hasSpellChecker();
}

QString Highlighter::currentLanguage() const
{
    return d->checker.currentSpeller().language();
}

bool Highlighter::automatic() const
{
    return d->checker.isAutomatic();
}

void Highlighter::setAutomatic(bool automatic)
{
    if (automatic == d->checker.isAutomatic())
        return;
    d->checker.setAutomatic(automatic);
    if (automatic)
        slotAutoDetection();
}

bool Highlighter::autoDetectLanguageDisabled() const
{
    return d->checker.isAutoDetectLanguageDisabled();
}

void Highlighter::setAutoDetectLanguageDisabled(bool autoDetectDisabled)
{
    d->checker.setAutoDetectLanguageDisabled(autoDetectDisabled);
}

bool Highlighter::intraWordEditing() const
{
    return d->checker.isIntraWordEditing();
}

void Highlighter::setIntraWordEditing(bool editing)
{
    d->checker.setIntraWordEditing(editing);
}

bool Highlighter::isActive() const
{
    return d->checker.isActive();
}

void Highlighter::setActive(bool active)
{
    if (active == d->checker.isActive())
        return;
    d->checker.setActive(active);
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.")
                                : tr("As-you-type spell checking disabled."));
}

bool Highlighter::checkerEnabledByDefault() const
{
    return d->checker.checkerEnabledByDefault();
}

QStringList Highlighter::suggestionsForWord(const QString &word, int max)
{
    return JudgedWord::suggestions(d->checker.currentSpeller(), word, max);
}

QStringList Highlighter::suggestionsForWord(const QString &word, const QTextCursor &cursor, int max)
{
    // A speller of its own: the language checked in is not the menu's to change.
    const QString language = JudgedWord::cachedLanguageAt(cursor);
    if (language.isEmpty())
        return suggestionsForWord(word, max);
    return JudgedWord::suggestions(Speller(language), word, max);
}

bool Highlighter::isWordMisspelled(const QString &word)
{
    return d->checker.currentSpeller().isMisspelled(word);
}

JudgedWord Highlighter::judgeWordAt(const QTextCursor &cursor) const
{
    JudgedWord judged = JudgedWord::at(cursor, d->checker.currentSpeller(), d->checker.isAutoDetectLanguageDisabled());
    // Nothing is underlined while checking is off.
    judged.misspelled = judged.misspelled && d->checker.isActive() && d->checker.hasSpellChecker();
    return judged;
}

void Highlighter::acceptWord(const JudgedWord &judged, bool personal)
{
    Speller speller(judged.language);
    if (personal)
        speller.addToPersonal(judged.word);
    else
        speller.addToSession(judged.word);
    // The Loader tells every highlighter of the word, this one too.
}

void Highlighter::addWordToDictionary(const QString &word)
{
    d->checker.currentSpeller().addToPersonal(word);
}

void Highlighter::ignoreWord(const QString &word)
{
    d->checker.currentSpeller().addToSession(word);
}

void Highlighter::setMisspelledColor(const QColor &color)
{
    // Used by later calls of setMisspelled(); underlines already drawn keep their colour until
    // their block is highlighted again.
    d->misspelledColor = color;
}

void Highlighter::setCurrentLanguage(const QString &language)
{
    if (!d->checker.changeLanguage(language))
        return;
    // The language picked holds for the whole text: detection would give
    // each sentence its own again at the next pass.
    d->checker.setAutoDetectLanguageDisabled(true);
}

void Highlighter::slotAutoDetection()
{
    switch (d->checker.applyErrorRule()) {
    case AsYouTypeChecker::ActiveChange::Disabled:
        Q_EMIT activeChanged(tr("Too many misspelled words. As-you-type spell checking disabled."));
        break;
    case AsYouTypeChecker::ActiveChange::Enabled:
        Q_EMIT activeChanged(tr("As-you-type spell checking enabled."));
        break;
    case AsYouTypeChecker::ActiveChange::None:
        break;
    }
}

void Highlighter::slotRehighlight()
{
    d->checker.rehighlight();
}

void Highlighter::highlightBlock(const QString &text)
{
    d->checker.highlightBlock(text);
}

void Highlighter::setMisspelled(int start, int count)
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    // Must follow setFontUnderline(), which selects a plain single line and would override this
    // style.
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(d->misspelledColor);
    setFormat(start, count, format);
}

void Highlighter::unsetMisspelled(int start, int count)
{
    // An empty format clears everything this highlighter had set on the range, not just the
    // underline.
    setFormat(start, count, QTextCharFormat());
}

bool Highlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->checker.hasSpellChecker())
        return false;
    if (watched == d->edit() && event->type() == QEvent::KeyPress)
        d->checker.keyPressed(*static_cast<QKeyEvent *>(event), true);
    else if (event->type() == QEvent::MouseButtonPress && watched == d->viewport())
        d->checker.mousePressed();
    return false;
}

void Highlighter::contentsChange(int pos, int added, int removed)
{
    d->checker.documentEdited(pos, removed, added);
}

} // namespace Lexorn
