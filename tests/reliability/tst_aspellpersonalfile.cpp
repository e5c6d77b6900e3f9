/*
 * Writes personal word lists as raw bytes, lets AspellPersonalFile read or update them, and
 * compares both the decoded entries and the bytes left on disk. init() gives each test a new
 * folder and path, words() builds a file object for that path, and append() drives update() with
 * one more entry. The tests cover encodings, lines that cannot be decoded, files of another format
 * and which words may be stored.
 */
#include "aspellpersonalfile.h"

#include <lexorntest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QTextCodec>

using Lexorn::AspellPersonalFile;

Q_LOGGING_CATEGORY(TEST_LOG, "tavik.lexorn.test", QtInfoMsg)

namespace {

using LexornTest::contentOf;
using LexornTest::writeFile;

// update() hands its callback the current entries to change; returning true asks for them to be
// written. On success the tests find the new list in entries.
bool append(AspellPersonalFile &file, const QString &entry, QStringList &entries)
{
    return file.update(
        [&entry](QStringList &current) {
            current.append(entry);
            return true;
        },
        entries);
}

} // namespace

class tst_AspellPersonalFile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

    // The codec given here is for a list whose header names no encoding: the byte 0xEF then reads
    // as an i with diaeresis. A header naming utf-8 overrides it.
    AspellPersonalFile words() const
    {
        return AspellPersonalFile(AspellPersonalFile::Kind::Words, m_path, QStringLiteral("en"),
                                  QTextCodec::codecForName("ISO-8859-1"), TEST_LOG);
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test and each data row. Replacing the pointer removes the previous
        // folder, so no list is left over and m_path does not exist until a test writes it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral(".aspell.en.pws"));
    }

    void readsListsAsAspellWritesThem_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        const QStringList naive {QStringLiteral("na\u00efve"), QStringLiteral("zebra")};
        QTest::newRow("no encoding named: the language's own")
            << QByteArray("personal_ws-1.1 en 2 \nna\xefve\nzebra\n") << naive;
        QTest::newRow("UTF-8 named") << QByteArray("personal_ws-1.1 en 2 utf-8\nna\xc3\xafve\nzebra\n") << naive;
        QTest::newRow("CRLF and blank lines")
            << QByteArray("personal_ws-1.1 en 2 utf-8\r\nna\xc3\xafve\r\n\r\nzebra\r\n") << naive;
        // What Aspell leaves when it is killed while it writes.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("header only") << QByteArray("personal_ws-1.1 en 0 \n") << QStringList();
    }

    void readsListsAsAspellWritesThem()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        writeFile(m_path, content);
        QStringList entries;
        QVERIFY(words().read(entries));
        QCOMPARE(entries, expected);
    }

    // The old file is in Latin-1 and says so by naming no encoding. After the update the header
    // counts 3 instead of 2 and names utf-8, and the one byte 0xEF has become the two bytes 0xC3
    // 0xAF. The order of the entries stays.
    void updateWritesUtf8UnderAHeaderSayingSo()
    {
        writeFile(m_path, "personal_ws-1.1 en 2 \nzebra\nna\xefve\n");
        AspellPersonalFile file = words();
        QStringList entries;
        QVERIFY(append(file, QStringLiteral("\u00e9t\u00e9"), entries));
        QCOMPARE(entries,
                 QStringList({QStringLiteral("zebra"), QStringLiteral("na\u00efve"), QStringLiteral("\u00e9t\u00e9")}));
        QCOMPARE(contentOf(m_path), QByteArray("personal_ws-1.1 en 3 utf-8\nzebra\nna\xc3\xafve\n\xc3\xa9t\xc3\xa9\n"));
    }

    void newListTakesTheLanguage()
    {
        AspellPersonalFile file = words();
        QStringList entries;
        QVERIFY(append(file, QStringLiteral("zebra"), entries));
        QCOMPARE(contentOf(m_path), QByteArray("personal_ws-1.1 en 1 utf-8\nzebra\n"));
    }

    // The byte 0xFF cannot occur in UTF-8, so read() leaves that line out and gives one entry. The
    // update still writes the line back unchanged and in its place, and counts it: the line, zebra
    // and apple make 3.
    void undecodableLinesAreKept()
    {
        writeFile(m_path, "personal_ws-1.1 en 2 utf-8\nbad\xffword\nzebra\n");
        AspellPersonalFile file = words();
        QStringList entries;
        QVERIFY(file.read(entries));
        QCOMPARE(entries, QStringList {QStringLiteral("zebra")});
        QVERIFY(append(file, QStringLiteral("apple"), entries));
        QCOMPARE(contentOf(m_path), QByteArray("personal_ws-1.1 en 3 utf-8\nbad\xffword\nzebra\napple\n"));
    }

    void foreignFilesAreLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no header") << QByteArray("hello\nworld\n") << QStringLiteral("^Not an Aspell list");
        QTest::newRow("replacement list in place of the word list")
            << QByteArray("personal_repl-1.1 en 0 \nteh the\n") << QStringLiteral("^Not an Aspell list");
        QTest::newRow("unknown encoding")
            << QByteArray("personal_ws-1.1 en 1 no-such-set\nzebra\n") << QStringLiteral("^Unknown character set");
    }

    void foreignFilesAreLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        writeFile(m_path, content);
        AspellPersonalFile file = words();
        QStringList entries;
        // ignoreMessage() covers a single message, and fails the test when that does not come.
        // Both read() and update() are to warn, so it is called before each.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!file.read(entries));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(!append(file, QStringLiteral("apple"), entries));
        QVERIFY(file.errorString().contains(m_path));
        QCOMPARE(contentOf(m_path), content);
    }

    // Here the count in the header stays 0 although two entries are written, unlike in a word
    // list. Each entry is a misspelling and its replacement, parted by a space.
    void replacementListHasItsOwnHeader()
    {
        const QString path = m_dir->filePath(QStringLiteral(".aspell.en.prepl"));
        writeFile(path, "personal_repl-1.1 en 0 \nteh the\n");
        AspellPersonalFile file(AspellPersonalFile::Kind::Replacements, path, QStringLiteral("en"), nullptr, TEST_LOG);
        QStringList entries;
        QVERIFY(append(file, QStringLiteral("recieve receive"), entries));
        QCOMPARE(entries, QStringList({QStringLiteral("teh the"), QStringLiteral("recieve receive")}));
        QCOMPARE(contentOf(path), QByteArray("personal_repl-1.1 en 0 utf-8\nteh the\nrecieve receive\n"));
    }

    void storableWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("storable");
        QTest::newRow("word") << QStringLiteral("zebra") << true;
        QTest::newRow("accented") << QStringLiteral("na\u00efve") << true;
        // A character outside the 16-bit range takes two QChars, which count as one letter here.
        // Half of such a pair, as in the last row, has no UTF-8 form and must be refused.
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001D49Cb") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("space: two entries of a replacement list") << QStringLiteral("two words") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
        QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << false;
        QTest::newRow("control character") << QStringLiteral("a\u0001b") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << false;
    }

    void storableWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, storable);
        QCOMPARE(AspellPersonalFile::isStorableWord(word), storable);
    }
};

LEXORN_TEST_MAIN(tst_AspellPersonalFile)

#include "tst_aspellpersonalfile.moc"
