#ifndef LEXORN_BACKGROUNDCHECKER_H
#define LEXORN_BACKGROUNDCHECKER_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>

namespace Lexorn {

class BackgroundCheckerPrivate;
class Speller;

/**
 * Checks a whole text without blocking its caller: each step runs from the
 * event loop, walks the text up to the next misspelled word, reports it with
 * misspelling() and pauses until continueChecking().
 *
 * Plain users call setText(). Subclasses that feed a large document in chunks
 * override fetchMoreText() and begin with start(); done() comes once
 * fetchMoreText() returns a null string.
 */
class LEXORNCORE_EXPORT BackgroundChecker : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundChecker(QObject *parent = nullptr);
    explicit BackgroundChecker(const Speller &speller, QObject *parent = nullptr);
    ~BackgroundChecker() override;

    /// Checks @p text from its beginning, dropping any paused position.
    void setText(const QString &text);
    /// The current feed with every replacement applied.
    QString text() const;

    /**
     * A short rich-text excerpt of the feed around the word last reported,
     * the word in bold; text and word are HTML-escaped. Empty when no word
     * of the current feed has been reported.
     */
    QString currentContext() const;

    Speller speller() const;
    void setSpeller(const Speller &speller);

    bool checkWord(const QString &word);
    QStringList suggest(const QString &word) const;
    bool addWordToPersonal(const QString &word);
    bool addWordToSession(const QString &word);

    /// When disabled, sentences are checked in the speller's own language.
    void setAutoDetectLanguageDisabled(bool autoDetectDisabled);
    bool autoDetectLanguageDisabled() const;

public Q_SLOTS:
    virtual void start();
    virtual void stop();
    /**
     * Replaces @p oldText, which begins at @p start in text(), by @p newText;
     * only the length of @p oldText is used. Positions reported later follow
     * the edit. Does not continue checking by itself.
     */
    void replace(int start, const QString &oldText, const QString &newText);
    void changeLanguage(const QString &lang);
    virtual void continueChecking();

Q_SIGNALS:
    /// @p start counts UTF-16 code units from the beginning of text().
    void misspelling(const QString &word, int start);
    void done();

protected:
    /// The next chunk to check, or a null string when there is no more.
    virtual QString fetchMoreText();
    /// Called when a chunk has been checked to its end, before fetchMoreText().
    virtual void finishedCurrentFeed();

protected Q_SLOTS:
    void slotEngineDone();

private:
    Q_DISABLE_COPY(BackgroundChecker)
    const QScopedPointer<BackgroundCheckerPrivate> d;
};

} // namespace Lexorn

#endif
