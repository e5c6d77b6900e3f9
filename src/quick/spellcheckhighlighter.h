/*
 * Puts as-you-type spell checking within reach of QML: properties that a text item binds, calls
 * for its context menu, and signals that report changes. Once a document is set, the highlighter
 * follows it and the item's key and mouse events, while a private object holds the state and the
 * checker. For the menu, suggestions() comes first: it sets wordUnderMouse and wordIsMisspelled
 * and asks QML to select a misspelled word, which replaceWord() then replaces.
 */
#ifndef SPELLCHECKHIGHLIGHTER_H
#define SPELLCHECKHIGHLIGHTER_H

#include <QtCore/QScopedPointer>
#include <QtGui/QColor>
#include <QtGui/QSyntaxHighlighter>
// Complete for the meta-object of the document property.
#include <QtQuick/QQuickTextDocument>

class SpellcheckHighlighterPrivate;

// As-you-type spell checking of the document of a QML text item. QML hands
// over the item's textDocument and binds the item's cursor and selection.
class SpellcheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
    Q_PROPERTY(QQuickTextDocument *document READ quickTextDocument WRITE setQuickTextDocument NOTIFY documentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(bool wordIsMisspelled READ wordIsMisspelled NOTIFY wordIsMisspelledChanged)
    Q_PROPERTY(QString wordUnderMouse READ wordUnderMouse NOTIFY wordUnderMouseChanged)
    Q_PROPERTY(QColor misspelledColor READ misspelledColor WRITE setMisspelledColor NOTIFY misspelledColorChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(bool spellCheckerFound READ spellCheckerFound NOTIFY spellCheckerFoundChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool automatic READ automatic WRITE setAutomatic NOTIFY automaticChanged)
    Q_PROPERTY(bool autoDetectLanguageDisabled READ autoDetectLanguageDisabled WRITE setAutoDetectLanguageDisabled
                   NOTIFY autoDetectLanguageDisabledChanged)

public:
    explicit SpellcheckHighlighter(QObject *parent = nullptr);
    // Defined in the source file, where the private class is complete, as QScopedPointer needs to
    // delete it.
    ~SpellcheckHighlighter() override;

    QQuickTextDocument *quickTextDocument() const;
    // Moves the event filter from the old document's parent item to the new one's; null detaches
    // the checker.
    void setQuickTextDocument(QQuickTextDocument *document);

    int cursorPosition() const;
    void setCursorPosition(int position);
    int selectionStart() const;
    void setSelectionStart(int position);
    int selectionEnd() const;
    // A start and end that differ take precedence over cursorPosition when replaceWord() picks its
    // place.
    void setSelectionEnd(int position);

    bool wordIsMisspelled() const;
    QString wordUnderMouse() const;

    QColor misspelledColor() const;
    void setMisspelledColor(const QColor &color);

    QString currentLanguage() const;
    bool spellCheckerFound() const;

    bool active() const;
    void setActive(bool active);
    bool automatic() const;
    void setAutomatic(bool automatic);
    bool autoDetectLanguageDisabled() const;
    void setAutoDetectLanguageDisabled(bool disabled);

    // Empty for a correctly spelled word and for a position inside the user's own selection, which
    // is left as it is.
    Q_INVOKABLE QStringList suggestions(int position, int max = 5);
    // The word goes to the language the last suggestions() judged it in, or to the current one if
    // it is another word.
    Q_INVOKABLE void ignoreWord(const QString &word);
    Q_INVOKABLE void addWordToDictionary(const QString &word);
    Q_INVOKABLE void replaceWord(const QString &word);
    Q_INVOKABLE bool isWordMisspelled(const QString &word);

Q_SIGNALS:
    void documentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void wordIsMisspelledChanged();
    void wordUnderMouseChanged();
    void changeCursorPosition(int start, int end);
    void activeChanged();
    void misspelledColorChanged();
    void autoDetectLanguageDisabledChanged();
    void automaticChanged();
    void currentLanguageChanged();
    // Follows the plain activeChanged() with a translated sentence that can be shown to the user.
    void activeChanged(const QString &description);
    void spellCheckerFoundChanged();

public Q_SLOTS:
    void setCurrentLanguage(const QString &language);
    void slotAutoDetection();
    void slotRehighlight();

protected:
    // Returns false in every case, so the watched item still gets its events.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void highlightBlock(const QString &text) override;
    virtual void setMisspelled(int start, int count);
    virtual void unsetMisspelled(int start, int count);

private:
    const QScopedPointer<SpellcheckHighlighterPrivate> d;
    friend class SpellcheckHighlighterPrivate;
};

#endif
