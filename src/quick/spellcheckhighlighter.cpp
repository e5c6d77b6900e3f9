#include "spellcheckhighlighter.h"

#include "asyoutypechecker_p.h"
#include "judgedword_p.h"
#include "languagecache_p.h"
#include "lexornquick_debug_p.h"

#include <LexornCore/speller.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickTextDocument>
#include <QtQuick/QQuickWindow>

namespace {

const QColor quotedLineColor(QStringLiteral("#7f8c8d"));

} // namespace

class SpellcheckHighlighterPrivate : public AsYouTypeChecker::BlockHost
{
public:
    explicit SpellcheckHighlighterPrivate(SpellcheckHighlighter *highlighter);

    QTextCursor propertyCursor() const;
    void buildFormats();
    // Emits currentLanguageChanged() when the speller's language is not the
    // one last reported. A speller of the stored default language switches
    // by itself at its next word operation after that default changed, so
    // every step that consults the speller runs this.
    void reportLanguageChange();
    // The language a context menu's action on word goes to: the one the last
    // suggestions() judged it in, or the one checked in for any other word.
    QString menuLanguage(const QString &word) const;

    QTextBlock currentBlock() const override;
    void contentsChanged(int position, int removed, int added) override;
    void setMisspelled(int start, int count) override;
    void unsetMisspelled(int start, int count) override;
    QTextCursor editorCursor() const override;
    bool caretLagsBehindEdits() const override;
    QPair<int, int> visibleRange() const override;
    bool isQuoted(const QString &text) const override;
    void formatQuoted(int length) override;
    void spellerUsed() override;

    SpellcheckHighlighter *const q;
    QTextCharFormat errorFormat;
    QTextCharFormat quoteFormat;
    QString wordUnderMouse;
    QPointer<QQuickTextDocument> document;
    int cursorPosition = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool wordIsMisspelled = false;
    QColor misspelledColor = Qt::red;
    QString reportedLanguage;
    // What the last suggestions() judged wordUnderMouse in.
    QString judgedLanguage;
    // The range the last suggestions() asked QML to select: no selection of
    // the user's, so clicking it again brings the suggestions back.
    int menuSelectionStart = -1;
    int menuSelectionEnd = -1;
    // Last, so that it goes first, while what it asks of this host is there.
    AsYouTypeChecker checker;
};

SpellcheckHighlighterPrivate::SpellcheckHighlighterPrivate(SpellcheckHighlighter *highlighter)
    : q(highlighter)
    , checker(highlighter, *this, LEXORN_QUICK_LOG(), [highlighter] { highlighter->slotAutoDetection(); })
{
    QObject::connect(checker.timer(), &QTimer::timeout, q, &SpellcheckHighlighter::slotRehighlight);
    // Built whatever the dictionary state, so that words found misspelled
    // after a later successful language change are visible.
    buildFormats();
    reportedLanguage = checker.currentSpeller().language();
}

QTextCursor SpellcheckHighlighterPrivate::propertyCursor() const
{
    QTextDocument *textDocument = document ? document->textDocument() : nullptr;
    if (!textDocument)
        return QTextCursor();

    // QML may hand in positions of a text that has since become shorter:
    // they name nothing, and nothing is done at them.
    const int last = textDocument->characterCount() - 1;
    const auto inText = [last](int position) { return position >= 0 && position <= last; };
    QTextCursor cursor(textDocument);
    if (selectionStart != selectionEnd) {
        if (!inText(selectionStart) || !inText(selectionEnd))
            return QTextCursor();
        cursor.setPosition(selectionStart);
        cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    } else {
        if (!inText(cursorPosition))
            return QTextCursor();
        cursor.setPosition(cursorPosition);
    }
    return cursor;
}

void SpellcheckHighlighterPrivate::buildFormats()
{
    errorFormat = QTextCharFormat();
    errorFormat.setForeground(QBrush(misspelledColor, Qt::SolidPattern));
    errorFormat.setUnderlineColor(misspelledColor);
    errorFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);

    quoteFormat = QTextCharFormat();
    quoteFormat.setForeground(QBrush(quotedLineColor, Qt::SolidPattern));
}

void SpellcheckHighlighterPrivate::reportLanguageChange()
{
    const QString language = checker.currentSpeller().language();
    if (language == reportedLanguage)
        return;
    reportedLanguage = language;
    Q_EMIT q->currentLanguageChanged();
}

QString SpellcheckHighlighterPrivate::menuLanguage(const QString &word) const
{
    return word == wordUnderMouse && !judgedLanguage.isEmpty() ? judgedLanguage : checker.currentSpeller().language();
}

QTextBlock SpellcheckHighlighterPrivate::currentBlock() const
{
    return q->currentBlock();
}

void SpellcheckHighlighterPrivate::contentsChanged(int position, int removed, int added)
{
    checker.documentEdited(position, removed, added);
}

void SpellcheckHighlighterPrivate::setMisspelled(int start, int count)
{
    q->setMisspelled(start, count);
}

void SpellcheckHighlighterPrivate::unsetMisspelled(int start, int count)
{
    q->unsetMisspelled(start, count);
}

QTextCursor SpellcheckHighlighterPrivate::editorCursor() const
{
    return propertyCursor();
}

bool SpellcheckHighlighterPrivate::caretLagsBehindEdits() const
{
    // The bound properties follow once the item has taken in the edit.
    return true;
}

QPair<int, int> SpellcheckHighlighterPrivate::visibleRange() const
{
    auto *item = qobject_cast<QQuickItem *>(document ? document->parent() : nullptr);
    if (!item || !item->window())
        return {-1, -1};
    const QRectF shown =
        item->mapRectFromScene(QRectF(QPointF(0, 0), item->window()->size())) & item->boundingRect();
    if (shown.isEmpty())
        return {-1, -1};
    int first = -1;
    int last = -1;
    // QQuickTextEdit's; other items give no answer.
    QMetaObject::invokeMethod(item, "positionAt", Q_RETURN_ARG(int, first), Q_ARG(qreal, shown.left()),
                              Q_ARG(qreal, shown.top()));
    QMetaObject::invokeMethod(item, "positionAt", Q_RETURN_ARG(int, last), Q_ARG(qreal, shown.right()),
                              Q_ARG(qreal, shown.bottom()));
    return {first, last};
}

bool SpellcheckHighlighterPrivate::isQuoted(const QString &text) const
{
    return text.startsWith(QLatin1Char('>'));
}

void SpellcheckHighlighterPrivate::formatQuoted(int length)
{
    q->setFormat(0, length, quoteFormat);
}

void SpellcheckHighlighterPrivate::spellerUsed()
{
    reportLanguageChange();
}

SpellcheckHighlighter::SpellcheckHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
    , d(new SpellcheckHighlighterPrivate(this))
{
}

SpellcheckHighlighter::~SpellcheckHighlighter() = default;

QQuickTextDocument *SpellcheckHighlighter::quickTextDocument() const
{
    return d->document;
}

void SpellcheckHighlighter::setQuickTextDocument(QQuickTextDocument *document)
{
    if (document == d->document)
        return;

    if (d->document) {
        if (QObject *item = d->document->parent())
            item->removeEventFilter(this);
        disconnect(d->document, &QObject::destroyed, this, &SpellcheckHighlighter::documentChanged);
    }

    d->document = document;
    if (document && document->parent())
        document->parent()->installEventFilter(this);
    // The QML item takes its document along when it goes; bindings on the
    // property must learn that it is null now.
    if (document)
        connect(document, &QObject::destroyed, this, &SpellcheckHighlighter::documentChanged);
    d->checker.attach(document ? document->textDocument() : nullptr);
    Q_EMIT documentChanged();
}

int SpellcheckHighlighter::cursorPosition() const
{
    return d->cursorPosition;
}

void SpellcheckHighlighter::setCursorPosition(int position)
{
    if (position == d->cursorPosition)
        return;
    d->cursorPosition = position;
    d->checker.caretMoved();
    Q_EMIT cursorPositionChanged();
}

int SpellcheckHighlighter::selectionStart() const
{
    return d->selectionStart;
}

// Equal bounds mean that nothing is selected, and propertyCursor() then uses the cursor position
// instead.
void SpellcheckHighlighter::setSelectionStart(int position)
{
    if (position == d->selectionStart)
        return;
    d->selectionStart = position;
    Q_EMIT selectionStartChanged();
}

int SpellcheckHighlighter::selectionEnd() const
{
    return d->selectionEnd;
}

void SpellcheckHighlighter::setSelectionEnd(int position)
{
    if (position == d->selectionEnd)
        return;
    d->selectionEnd = position;
    Q_EMIT selectionEndChanged();
}

bool SpellcheckHighlighter::wordIsMisspelled() const
{
    return d->wordIsMisspelled;
}

QString SpellcheckHighlighter::wordUnderMouse() const
{
    return d->wordUnderMouse;
}

QColor SpellcheckHighlighter::misspelledColor() const
{
    return d->misspelledColor;
}

void SpellcheckHighlighter::setMisspelledColor(const QColor &color)
{
    // An invalid colour would draw misspelled words like all others.
    const QColor effective = color.isValid() ? color : QColor(Qt::red);
    if (effective == d->misspelledColor)
        return;
    d->misspelledColor = effective;
    d->buildFormats();
    Q_EMIT misspelledColorChanged();
    d->checker.misspelledLookChanged();
}

QString SpellcheckHighlighter::currentLanguage() const
{
    return d->checker.currentSpeller().language();
}

bool SpellcheckHighlighter::spellCheckerFound() const
{
    return d->checker.hasSpellChecker();
}

bool SpellcheckHighlighter::active() const
{
    return d->checker.isActive();
}

void SpellcheckHighlighter::setActive(bool active)
{
    if (active == d->checker.isActive())
        return;
    d->checker.setActive(active);
    Q_EMIT activeChanged();
    Q_EMIT activeChanged(active ? tr("As-you-type spell checking enabled.")
                                : tr("As-you-type spell checking disabled."));
}

bool SpellcheckHighlighter::automatic() const
{
    return d->checker.isAutomatic();
}

void SpellcheckHighlighter::setAutomatic(bool automatic)
{
    if (automatic == d->checker.isAutomatic())
        return;
    d->checker.setAutomatic(automatic);
    Q_EMIT automaticChanged();
    if (automatic)
        slotAutoDetection();
}

bool SpellcheckHighlighter::autoDetectLanguageDisabled() const
{
    return d->checker.isAutoDetectLanguageDisabled();
}

void SpellcheckHighlighter::setAutoDetectLanguageDisabled(bool disabled)
{
    if (disabled == d->checker.isAutoDetectLanguageDisabled())
        return;
    d->checker.setAutoDetectLanguageDisabled(disabled);
    Q_EMIT autoDetectLanguageDisabledChanged();
}

QStringList SpellcheckHighlighter::suggestions(int position, int max)
{
    QTextDocument *textDocument = d->document ? d->document->textDocument() : nullptr;
    if (!textDocument)
        return QStringList();

    const QTextCursor cursor = d->propertyCursor();
    // A position outside the text holds no word.
    QTextCursor mouseCursor;
    if (position >= 0 && position < textDocument->characterCount()) {
        mouseCursor = QTextCursor(textDocument);
        mouseCursor.setPosition(position);
    }
    const bool ownSelection =
        cursor.selectionStart() == d->menuSelectionStart && cursor.selectionEnd() == d->menuSelectionEnd;
    const bool insideSelection = cursor.hasSelection() && !ownSelection && cursor.selectionStart() <= position
        && position <= cursor.selectionEnd();

    const JudgedWord judged = JudgedWord::at(mouseCursor, d->checker.currentSpeller(), d->checker.isAutoDetectLanguageDisabled());
    d->wordUnderMouse = judged.word;
    d->judgedLanguage = judged.language;
    Q_EMIT wordUnderMouseChanged();
    // Judged as the block pass judges it, which leaves quoted lines alone
    // and formats nothing while checking is off.
    d->wordIsMisspelled = judged.misspelled && d->checker.isActive() && d->checker.hasSpellChecker() && !judged.isEmpty()
        && !mouseCursor.block().text().startsWith(QLatin1Char('>'));
    d->reportLanguageChange();
    Q_EMIT wordIsMisspelledChanged();

    if (!d->wordIsMisspelled || insideSelection)
        return QStringList();

    d->menuSelectionStart = judged.start;
    d->menuSelectionEnd = judged.end();
    Q_EMIT changeCursorPosition(judged.start, judged.end());
    // A speller of its own: the language checked in is not the menu's to change.
    return JudgedWord::suggestions(Lexorn::Speller(judged.language), judged.word, max);
}

void SpellcheckHighlighter::ignoreWord(const QString &word)
{
    const QString language = d->menuLanguage(word);
    if (!language.isEmpty())
        Lexorn::Speller(language).addToSession(word);
    d->reportLanguageChange();
    // The Loader has told every highlighter of the word; this one shows it
    // at once.
    d->checker.rehighlight();
}

void SpellcheckHighlighter::addWordToDictionary(const QString &word)
{
    const QString language = d->menuLanguage(word);
    if (!language.isEmpty())
        Lexorn::Speller(language).addToPersonal(word);
    d->reportLanguageChange();
    // The Loader has told every highlighter of the word; this one shows it
    // at once.
    d->checker.rehighlight();
}

void SpellcheckHighlighter::replaceWord(const QString &word)
{
    QTextCursor cursor = d->propertyCursor();
    // insertText() replaces the selection. Without one the word is inserted at the cursor and
    // nothing is removed, so the selection must cover the word to be replaced.
    if (!cursor.isNull())
        cursor.insertText(word);
}

bool SpellcheckHighlighter::isWordMisspelled(const QString &word)
{
    const bool misspelled = d->checker.currentSpeller().isMisspelled(word);
    d->reportLanguageChange();
    return misspelled;
}

void SpellcheckHighlighter::setCurrentLanguage(const QString &language)
{
    const bool found = d->checker.hasSpellChecker();
    if (d->checker.changeLanguage(language)) {
        // The language picked holds for the whole text: detection would give
        // each sentence its own again at the next pass.
        setAutoDetectLanguageDisabled(true);
    } else {
        // The language kept goes on being checked in.
        d->checker.updateSpellCheckerFound();
    }
    if (d->checker.hasSpellChecker() != found)
        Q_EMIT spellCheckerFoundChanged();
    // A failed change too: the language kept may be a new stored default.
    d->reportLanguageChange();
}

void SpellcheckHighlighter::slotAutoDetection()
{
    switch (d->checker.applyErrorRule()) {
    case AsYouTypeChecker::ActiveChange::Disabled:
        Q_EMIT activeChanged();
        Q_EMIT activeChanged(tr("Too many misspelled words. As-you-type spell checking disabled."));
        break;
    case AsYouTypeChecker::ActiveChange::Enabled:
        Q_EMIT activeChanged();
        Q_EMIT activeChanged(tr("As-you-type spell checking enabled."));
        break;
    case AsYouTypeChecker::ActiveChange::None:
        break;
    }
}

void SpellcheckHighlighter::slotRehighlight()
{
    d->checker.rehighlight();
}

bool SpellcheckHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->checker.hasSpellChecker() || !d->document)
        return false;
    if (event->type() == QEvent::KeyPress && watched == d->document->parent())
        d->checker.keyPressed(*static_cast<QKeyEvent *>(event), false);
    else if (event->type() == QEvent::MouseButtonPress)
        d->checker.mousePressed();
    return false;
}

void SpellcheckHighlighter::highlightBlock(const QString &text)
{
    d->checker.highlightBlock(text);
}

// setFormat() acts on the block being highlighted, so this works from within highlightBlock(),
// with the start counted from the beginning of that block.
void SpellcheckHighlighter::setMisspelled(int start, int count)
{
    setFormat(start, count, d->errorFormat);
}

void SpellcheckHighlighter::unsetMisspelled(int start, int count)
{
    // An empty format removes what the highlighter put there in this pass; the document's own
    // formatting is kept apart and stays.
    setFormat(start, count, QTextCharFormat());
}
