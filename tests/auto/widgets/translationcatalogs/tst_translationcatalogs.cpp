/*
 * Parses each catalog into a map keyed by context, comment and source, and measures the languages
 * against the English map. initTestCase() fills m_english once, before the first row runs;
 * catalogIsComplete() then reads one language per row into a map of its own. A file that cannot be
 * read or a differing set of messages ends the row at once, while faults in single texts are
 * collected and reported together.
 */
#include "lexorntest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QtTest>

// Reads the .ts sources of the widgets library's catalogs and checks that
// every language translates every text, keeping what the program relies on:
// placeholders, markup, one keyboard accelerator where the source has one,
// each distinct within its window.
class tst_TranslationCatalogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void catalogIsComplete_data();
    void catalogIsComplete();

private:
    struct Message {
        QString source;
        QString translation;
        // The type attribute of the translation element; empty when there is none, which is what a
        // finished translation must have.
        QString type;
    };
    using Catalog = QMap<QString, Message>; // by context, comment and source
    // Returns false with *error set when the file cannot be opened or the XML is malformed;
    // messages read before an XML error stay in the catalog.
    static bool read(const QString &language, Catalog *catalog, QString *error);

    Catalog m_english;
};

namespace {

const char *const languages[] = {"de", "fr", "es", "it", "pt_BR", "pl", "ru"};

QString catalogPath(const QString &language)
{
    return QStringLiteral(TRANSLATIONS_DIR "/lexorn5_qt_") + language + QStringLiteral(".ts");
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Sorted, so that word order may differ between languages. Repeats still count: "%1 %1" gives two
// entries and does not equal "%1".
QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    return sorted(found);
}

// The keys marked with "&" ("&&" is a plain ampersand), in lower case.
QString acceleratorKeys(const QString &text)
{
    QString keys;
    // Stops one short of the end so that at(i + 1) is valid; a trailing "&" marks nothing.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&') && !text.at(i + 1).isSpace())
                keys.append(text.at(i + 1).toLower());
            // Steps over the character after the ampersand as well, so the second half of "&&" is
            // not taken for a marker: "A && &B" gives "b".
            ++i;
        }
    }
    return keys;
}

bool hasRepeatedKey(const QString &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        // Searches only behind the key's own position, so "abca" is caught at its first "a", and
        // an empty string has no repeat.
        if (keys.indexOf(keys.at(i), i + 1) >= 0)
            return true;
    }
    return false;
}

QString contextOf(const QString &key)
{
    return key.section(QLatin1Char('\x1f'), 0, 0);
}

} // namespace

bool tst_TranslationCatalogs::read(const QString &language, Catalog *catalog, QString *error)
{
    QFile file(catalogPath(language));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Cleared per message so that one without a comment or translation does not
                // inherit the previous one's. The context stays, as it holds for all messages up
                // to the next name.
                message = Message();
                comment.clear();
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Has to come before readElementText(), which moves the reader on to the end tag,
                // where the attributes are gone.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Inserted at the end tag, when all parts are known. XML 1.0 does not allow U+001F in
            // text, so the parts cannot run together; a second message with the same key replaces
            // the first.
            catalog->insert(context + QLatin1Char('\x1f') + comment + QLatin1Char('\x1f') + message.source, message);
        }
    }
    // An error also makes atEnd() true, so only this check tells a broken file from a finished
    // one.
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

// When this fails, Qt Test runs none of the test functions, so they can rely on a filled
// m_english.
void tst_TranslationCatalogs::initTestCase()
{
    QString error;
    QVERIFY2(read(QStringLiteral("en"), &m_english, &error), qPrintable(error));
    QVERIFY(!m_english.isEmpty());
    for (const Message &message : qAsConst(m_english))
        QCOMPARE(message.translation, message.source);
}

void tst_TranslationCatalogs::catalogIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_TranslationCatalogs::catalogIsComplete()
{
    QFETCH(QString, language);
    Catalog catalog;
    QString error;
    QVERIFY2(read(language, &catalog, &error), qPrintable(error));
    // QMap returns its keys sorted, so this compares sets: one missing or additional message fails
    // the row.
    QCOMPARE(catalog.keys(), m_english.keys());

    const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QStringList faults;
    QMap<QString, QString> englishKeys; // by context
    QMap<QString, QString> translatedKeys;
    for (auto it = catalog.cbegin(); it != catalog.cend(); ++it) {
        const Message &message = it.value();
        // Gathered before the untranslated check, so every message adds to its context. Sources
        // "&Replace" and "&Ignore" in one context give the letters of both, "r" and "i".
        englishKeys[contextOf(it.key())] += acceleratorKeys(message.source);
        translatedKeys[contextOf(it.key())] += acceleratorKeys(message.translation);
        const QString &source = message.source;
        const QString &translation = message.translation;
        if (!message.type.isEmpty() || translation.trimmed().isEmpty()) {
            faults.append(QStringLiteral("untranslated: ") + source);
            continue;
        }
        if (matches(source, placeholder) != matches(translation, placeholder))
            faults.append(QStringLiteral("placeholders differ: ") + translation);
        if (matches(source, tag) != matches(translation, tag))
            faults.append(QStringLiteral("markup differs: ") + translation);
        // A source with one or more keys needs exactly one in the translation; a source without a
        // key allows none.
        if (acceleratorKeys(translation).size() != qMin(acceleratorKeys(source).size(), 1))
            faults.append(QStringLiteral("accelerator: ") + translation);
        if (source.endsWith(QLatin1Char(':')) != translation.endsWith(QLatin1Char(':')))
            faults.append(QStringLiteral("colon: ") + translation);
    }
    // One window's keys must stay distinct where the English ones are.
    for (auto it = englishKeys.cbegin(); it != englishKeys.cend(); ++it) {
        // English "ri" against translated "ss" is a fault; English "rr" excuses a repeat in the
        // translation.
        if (!hasRepeatedKey(it.value()) && hasRepeatedKey(translatedKeys.value(it.key())))
            faults.append(QStringLiteral("accelerator used twice in ") + it.key() + QStringLiteral(": ")
                          + translatedKeys.value(it.key()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

LEXORN_TEST_MAIN(tst_TranslationCatalogs)

#include "tst_translationcatalogs.moc"
