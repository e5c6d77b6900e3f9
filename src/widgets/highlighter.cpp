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

class HighlighterPrivate : public AsYouTypeChecker, public AsYouTypeChecker::BlockHost
{
public:
    HighlighterPrivate(Highlighter *q, QTextEdit *textEdit, QPlainTextEdit *plainTextEdit, const QColor &color)
        : AsYouTypeChecker(q, LEXORN_UI_LOG(), [q] { q->slotAutoDetection(); })
        , q(q)
        , textEdit(textEdit)
        , plainTextEdit(plainTextEdit)
        , misspelledColor(color.isValid() ? color : QColor(Qt::red))
    {
        QObject::connect(rehighlightTimer, &QTimer::timeout, q, &Highlighter::slotRehighlight);
    }

    QWidget *edit() const
    {
        return textEdit ? static_cast<QWidget *>(textEdit) : plainTextEdit;
    }

    QWidget *viewport() const
    {
        return textEdit ? textEdit->viewport() : plainTextEdit->viewport();
    }

    QTextCursor editorCursor() const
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

    QTextBlockUserData *currentBlockUserData() const override
    {
        return q->currentBlockUserData();
    }

    void setCurrentBlockUserData(QTextBlockUserData *data) override
    {
        q->setCurrentBlockUserData(data);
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
    QMetaObject::Connection documentConnection;
    QMetaObject::Connection editConnection;
    // Whether the highlighter is on the edit's document, rather than one
    // the application gave it.
    bool followsEdit = true;
};

Highlighter::Highlighter(QTextEdit *edit, const QColor &color)
    // A QTextEdit parent would hand the document to QSyntaxHighlighter at
    // once; setDocument() below must come first.
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr))
    , d(new HighlighterPrivate(this, edit, nullptr, color))
{
    setParent(edit);
    setDocument(edit->document());
    d->editConnection = connect(edit, &QTextEdit::textChanged, this, [this] { d->followEditDocument(); });
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
}

Highlighter::Highlighter(QPlainTextEdit *edit, const QColor &color)
    : QSyntaxHighlighter(edit)
    , d(new HighlighterPrivate(this, nullptr, edit, color))
{
    setDocument(edit->document());
    d->editConnection = connect(edit, &QPlainTextEdit::textChanged, this, [this] { d->followEditDocument(); });
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
}

Highlighter::~Highlighter()
{
    // QSyntaxHighlighter's destructor clears the formats it set, which the
    // document and the edit report as changes: this object is gone by then.
    QObject::disconnect(d->documentConnection);
    QObject::disconnect(d->editConnection);
    delete d;
}

void Highlighter::setDocument(QTextDocument *document)
{
    d->followsEdit = document == d->editDocument();
    // QSyntaxHighlighter checks the edited blocks again from within the
    // document's signal: the languages cached for them must be dropped before,
    // so this connection is made ahead of QSyntaxHighlighter's. The signal
    // gives (position, removed, added).
    QObject::disconnect(d->documentConnection);
    if (document) {
        d->documentConnection = connect(document, &QTextDocument::contentsChange, this,
                                        [this, document](int position, int charsRemoved, int charsAdded) {
                                            if (document == this->document())
                                                contentsChange(position, charsAdded, charsRemoved);
                                        });
    }
    QSyntaxHighlighter::setDocument(document);
}

bool Highlighter::spellCheckerFound() const
{
    return d->spellCheckerFound;
}

QString Highlighter::currentLanguage() const
{
    return d->speller->language();
}

bool Highlighter::automatic() const
{
    return d->automatic;
}

void Highlighter::setAutomatic(bool automatic)
{
    if (automatic == d->automatic)
        return;
    d->automatic = automatic;
    if (automatic)
        slotAutoDetection();
}

bool Highlighter::autoDetectLanguageDisabled() const
{
    return d->autoDetectLanguageDisabled;
}

void Highlighter::setAutoDetectLanguageDisabled(bool autoDetectDisabled)
{
    d->autoDetectLanguageDisabled = autoDetectDisabled;
}

bool Highlighter::intraWordEditing() const
{
    return d->intraWordEditing;
}

void Highlighter::setIntraWordEditing(bool editing)
{
    d->intraWordEditing = editing;
}

bool Highlighter::isActive() const
{
    return d->active;
}

void Highlighter::setActive(bool active)
{
    if (active == d->active)
        return;
    d->active = active;
    rehighlight();
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.")
                                : tr("As-you-type spell checking disabled."));
}

bool Highlighter::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault();
}

QStringList Highlighter::suggestionsForWord(const QString &word, int max)
{
    return JudgedWord::suggestions(*d->speller, word, max);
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
    return d->speller->isMisspelled(word);
}

JudgedWord Highlighter::judgeWordAt(const QTextCursor &cursor) const
{
    JudgedWord judged = JudgedWord::at(cursor, *d->speller, d->autoDetectLanguageDisabled);
    // Nothing is underlined while checking is off.
    judged.misspelled = judged.misspelled && d->active && d->spellCheckerFound;
    return judged;
}

void Highlighter::acceptWord(const JudgedWord &judged, bool personal)
{
    Speller speller(judged.language);
    if (personal)
        speller.addToPersonal(judged.word);
    else
        speller.addToSession(judged.word);
}

void Highlighter::addWordToDictionary(const QString &word)
{
    d->speller->addToPersonal(word);
}

void Highlighter::ignoreWord(const QString &word)
{
    d->speller->addToSession(word);
}

void Highlighter::setMisspelledColor(const QColor &color)
{
    d->misspelledColor = color;
}

void Highlighter::setCurrentLanguage(const QString &language)
{
    if (!d->changeLanguage(language))
        return;
    // Without a dictionary at construction no full pass was ever due; the
    // words must be examined now that there is one.
    d->fullRehighlightPending = true;
    // The language picked holds for the whole text: detection would give
    // each sentence its own again at the next pass.
    d->autoDetectLanguageDisabled = true;
}

void Highlighter::slotAutoDetection()
{
    switch (d->applyErrorRule()) {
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
    d->rehighlight(d->editorCursor());
}

void Highlighter::highlightBlock(const QString &text)
{
    if (AsYouTypeChecker::isBlank(text) || !d->active || !d->spellCheckerFound)
        return;

    // A word still being typed at the end of the paragraph is left alone
    // until the user moves on, so that it is not flagged half-written.
    if (!AsYouTypeChecker::isWordBeingTypedAtEnd(text, currentBlock(), d->editorCursor(), 1))
        d->checkBlock(text, *d);
    setCurrentBlockState(0);
}

void Highlighter::setMisspelled(int start, int count)
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(d->misspelledColor);
    setFormat(start, count, format);
}

void Highlighter::unsetMisspelled(int start, int count)
{
    setFormat(start, count, QTextCharFormat());
}

bool Highlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->spellCheckerFound)
        return false;
    if (watched == d->edit() && event->type() == QEvent::KeyPress)
        d->keyPressed(*static_cast<QKeyEvent *>(event), true);
    else if (event->type() == QEvent::MouseButtonPress && watched == d->viewport())
        d->mousePressed();
    return false;
}

void Highlighter::contentsChange(int pos, int added, int removed)
{
    if (const QTextDocument *current = document())
        AsYouTypeChecker::invalidateLanguageCaches(current, pos, added, removed);
}

} // namespace Lexorn
