#ifndef LEXORN_TEXTCATCLASSIFIER_H
#define LEXORN_TEXTCATCLASSIFIER_H

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

/**
 * libexttextcat, the n-gram language guesser of LibreOffice, restricted to
 * the given languages: the baseline of the identification benchmark.
 */
class TextCatClassifier
{
public:
    /// Uses the models <language>.lm of @p modelFolder that exist.
    TextCatClassifier(const QString &modelFolder, const QStringList &languages);
    ~TextCatClassifier();

    bool isValid() const;
    QStringList languages() const;

    /// The best language for @p text, or an empty string ("SHORT", "UNKNOWN").
    QString classify(const QString &text) const;

private:
    Q_DISABLE_COPY(TextCatClassifier)
    QTemporaryDir m_configFolder;
    QStringList m_languages;
    void *m_handle = nullptr;
};

#endif
