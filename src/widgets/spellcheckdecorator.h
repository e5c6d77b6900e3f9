#ifndef LEXORN_SPELLCHECKDECORATOR_H
#define LEXORN_SPELLCHECKDECORATOR_H

#include <LexornWidgets/lexornwidgets_export.h>

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>

class QPlainTextEdit;
class QTextEdit;

namespace Lexorn {

class Highlighter;
class SpellCheckDecoratorPrivate;

/**
 * Turns a QTextEdit or QPlainTextEdit into a spell-checking editor: it
 * gives the edit a Highlighter and, when the user right-clicks a misspelled
 * word, shows a menu of suggestions in place of the edit's own menu. A
 * read-only edit's menu offers no replacements, only Ignore and Add to
 * Dictionary.
 *
 * The decorator is a child of the edit. Subclasses may decide per paragraph
 * whether spell checking applies.
 */
class LEXORNWIDGETS_EXPORT SpellCheckDecorator : public QObject
{
    Q_OBJECT

public:
    explicit SpellCheckDecorator(QTextEdit *textEdit);
    explicit SpellCheckDecorator(QPlainTextEdit *textEdit);
    ~SpellCheckDecorator() override;

    /// Uses @p highlighter from now on; the previous one is left in place.
    void setHighlighter(Highlighter *highlighter);
    /// The highlighter in use; a default one is made when there is none.
    Highlighter *highlighter() const;

    /// Shows the suggestions menu for a right-click on a misspelled word.
    bool eventFilter(QObject *obj, QEvent *event) override;

protected:
    /// Whether the paragraph @p textBlock is to be spell-checked; by
    /// default, whether the edit is enabled.
    virtual bool isSpellCheckingEnabledForBlock(const QString &textBlock) const;

private:
    friend class SpellCheckDecoratorPrivate;
    const QScopedPointer<SpellCheckDecoratorPrivate> d;
};

} // namespace Lexorn

#endif
