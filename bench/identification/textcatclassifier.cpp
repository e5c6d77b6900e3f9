/*
 * Ranks the likely languages of a text with libexttextcat, limited to the models it finds. The
 * constructor writes a config of one "model language" line per existing model into a temporary
 * folder and loads it. Without any model the handle stays null, so isValid() has to hold before
 * classify(), which passes the handle on unchecked.
 */
#include "textcatclassifier.h"

#include <QtCore/QFile>

#include <textcat.h>

TextCatClassifier::TextCatClassifier(const QString &modelFolder, const QStringList &languages)
{
    QFile config(m_configFolder.filePath(QStringLiteral("fpdb.conf")));
    if (!m_configFolder.isValid() || !config.open(QIODevice::WriteOnly))
        return;
    for (const QString &language : languages) {
        const QString model = language + QLatin1String(".lm");
        if (!QFile::exists(modelFolder + QLatin1Char('/') + model))
            continue;
        config.write((model + QLatin1Char(' ') + language + QLatin1Char('\n')).toUtf8());
        m_languages.append(language);
    }
    // Closing flushes the buffered lines to disk, where the library reads them by name.
    config.close();
    if (!m_languages.isEmpty()) {
        m_handle = special_textcat_Init(QFile::encodeName(config.fileName()).constData(),
                                        QFile::encodeName(modelFolder + QLatin1Char('/')).constData());
    }
}

TextCatClassifier::~TextCatClassifier()
{
    if (m_handle)
        textcat_Done(m_handle);
}

bool TextCatClassifier::isValid() const
{
    return m_handle != nullptr;
}

QStringList TextCatClassifier::languages() const
{
    return m_languages;
}

QString TextCatClassifier::classify(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    // "[de][nl]" lists the close candidates, best first.
    const QString result = QString::fromUtf8(textcat_Classify(m_handle, utf8.constData(), size_t(utf8.size())));
    if (!result.startsWith(QLatin1Char('[')))
        return QString();
    // In "[de][nl]" the first ']' is at index 3, so mid(1, 2) gives "de".
    return result.mid(1, result.indexOf(QLatin1Char(']')) - 1);
}
