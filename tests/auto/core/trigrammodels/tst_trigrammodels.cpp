/*
 * Checks how trigram model files are loaded, how a text is turned into a ranked profile, how far a
 * profile is from a model, and how the separate compiler program turns profile texts into such a
 * file. The loading tests build a file's bytes with serialized(), store them through writeFile()
 * and pass the path to TrigramModels::load(), then compare the table and often the captured log
 * messages. The compiler runs as its own process, and its output is read back through QDataStream,
 * not through load(). The tests share only a temporary directory and the logging rule set in
 * initTestCase().
 */
#include "lexorntest.h"
#include "messagecapture.h"
#include "trigrammodels_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <functional>
#include <numeric>

#if defined(Q_OS_LINUX) && !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#include <unistd.h>
#define LEXORN_LIMIT_ADDRESS_SPACE
#endif

using Lexorn::TrigramModels;

// Lets a model be a column of the distance() test, since QTest passes its data through the
// meta-type system.
Q_DECLARE_METATYPE(TrigramModels::Model)

namespace {

using Writer = std::function<void(QDataStream &)>;

// Collects in memory what the callback writes. The stream keeps its default byte order,
// big-endian, and the type of each value decides its width, so callers cast their counts and
// places.
QByteArray serialized(const Writer &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    write(stream);
    return bytes;
}

// One language entry in the file's layout, its trigrams placed in order.
void writeLanguage(QDataStream &out, const QString &name, const QStringList &trigrams)
{
    // The casts fix the count and each place at four bytes, whatever type size() returns.
    out << name << quint32(trigrams.size());
    for (int place = 0; place < trigrams.size(); ++place)
        out << trigrams.at(place) << qint32(place);
}

// The table entry that writeLanguage() should produce for the same list: each trigram's place is
// its position. A trigram given twice is kept twice, as insert() does not replace.
TrigramModels::Model modelOf(const QStringList &trigrams)
{
    TrigramModels::Model model;
    for (int place = 0; place < trigrams.size(); ++place)
        model.insert(trigrams.at(place), place);
    return model;
}

// Distinct trigrams in rising order, padded with zeros: 7 becomes "007". They are three characters
// long up to a count of 1000, and the largest count used here is 301.
QStringList numberedTrigrams(int count)
{
    QStringList trigrams;
    for (int i = 0; i < count; ++i)
        trigrams.append(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return trigrams;
}

#ifdef LEXORN_LIMIT_ADDRESS_SPACE
// Caps the address space at what the process uses plus @p headroom, so that
// an allocation driven by a count in the file fails loudly instead of being
// quietly overcommitted.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(rlim_t headroom)
    {
        // Remembered first, because the destructor puts exactly these limits back.
        getrlimit(RLIMIT_AS, &m_previous);
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        // The first field of statm is the size of the process's address space, counted in pages.
        const rlim_t pages = statm.readAll().split(' ').value(0).toULongLong();
        // Only the soft limit is lowered. A lowered hard limit could not be raised again without
        // privileges, and the destructor has to undo the cap. With 100000 pages of 4096 bytes and
        // a headroom of 256 MiB the cap is 409600000 + 268435456 = 678035456 bytes.
        const rlimit limit {pages * rlim_t(sysconf(_SC_PAGESIZE)) + headroom, m_previous.rlim_max};
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit()
    {
        setrlimit(RLIMIT_AS, &m_previous);
    }

private:
    rlimit m_previous;
};
#endif

} // namespace

class tst_TrigramModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void readsTheLayout();
    void sharesEqualModels();
    void sharesModelsOfRepeatedTrigrams();
    void keepsRepeatedNames();
    void missingFile();
    void shortModels_data();
    void shortModels();
    void damagedFiles_data();
    void damagedFiles();
    void oversizedCounts_data();
    void oversizedCounts();

    void profile_data();
    void profile();
    void distance_data();
    void distance();

    void shippedModels();

    void compilesProfiles();
    void rejectsBadProfiles_data();
    void rejectsBadProfiles();

private:
    // Returns the path of the file written, or an empty string if it could not be written in full.
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Returns the exit code, or -1 if the program did not start, crashed or ran for more than a
    // minute. The standard error output is stored only if @p errors is given and the program ended
    // normally.
    int runCompiler(const QStringList &arguments, QString *errors = nullptr);

    // Receives every file the tests generate. Rows of one test reuse the same file name, one after
    // the other.
    QTemporaryDir m_dir;
};

void tst_TrigramModels::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The line about loading is a debug message. Without this rule it could be filtered out, and
    // the tests that expect it would find nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("tavik.lexorn.core.debug=true"));
}

QString tst_TrigramModels::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // Truncating matters when a row writes a shorter file than the row before it: the old tail
    // would otherwise remain. The file is closed on return, so its bytes are on disk before
    // anything else opens it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

int tst_TrigramModels::runCompiler(const QStringList &arguments, QString *errors)
{
    QProcess compiler;
    compiler.start(qEnvironmentVariable("LEXORN_TRIGRAMC"), arguments);
    // A program that cannot be started fails here too. The -1 keeps all these cases apart from the
    // exit codes 0 and 1 that the tests expect.
    if (!compiler.waitForFinished(60000) || compiler.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(compiler.readAllStandardError());
    return compiler.exitCode();
}

// Pins the format by its bytes, so that a mistake shared by writer and reader cannot hide. The 14
// bytes compared are the language count 2, the length of the first name (octal 12, that is 10
// bytes for five UTF-16 units) and its first three letters: 4 + 4 + 6. The length is passed
// explicitly because the literal contains zero bytes.
void tst_TrigramModels::readsTheLayout()
{
    // The layout spelt out field by field, entries in no particular order.
    const QByteArray bytes = serialized([](QDataStream &out) {
        out << quint32(2);
        out << QStringLiteral("en_US") << quint32(2);
        out << QStringLiteral(" th") << qint32(1) << QStringLiteral("the") << qint32(0);
        out << QStringLiteral("de_DE") << quint32(1);
        out << QStringLiteral("ein") << qint32(0);
    });
    // Big-endian counts and UTF-16 strings with their length in bytes.
    QCOMPARE(bytes.left(14), QByteArray("\0\0\0\2\0\0\0\12\0e\0n\0_", 14));

    const QString path = writeFile(QStringLiteral("layout.map"), bytes);
    // Captures just the load, so the lists compared below must match in full: one debug message
    // and nothing more of that type.
    MessageCapture messages;
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(path, table));
    messages.stop();

    TrigramModels::Table expected;
    expected.insert(QStringLiteral("en_US"), {{QStringLiteral("the"), 0}, {QStringLiteral(" th"), 1}});
    expected.insert(QStringLiteral("de_DE"), {{QStringLiteral("ein"), 0}});
    QCOMPARE(table, expected);
    QCOMPARE(messages.messages(QtDebugMsg), QStringList {QStringLiteral("Loading trigrams from \"%1\"").arg(path)});
}

void tst_TrigramModels::sharesEqualModels()
{
    const QStringList german = numberedTrigrams(300);
    QStringList reordered = german;
    // "299" now comes first. Written with its position as its place it makes a different model;
    // written with its old place, the same one.
    std::reverse(reordered.begin(), reordered.end());
    const QByteArray bytes = serialized([&](QDataStream &out) {
        out << quint32(4);
        writeLanguage(out, QStringLiteral("de_DE"), german);
        writeLanguage(out, QStringLiteral("de_AT"), german);
        // The same places, listed in another order.
        out << QStringLiteral("de_CH") << quint32(reordered.size());
        // Undoes the reversal in the places: for i = 0 the trigram is "299" and its place 300 - 1
        // - 0 = 299, just as in the German list.
        for (int i = 0; i < reordered.size(); ++i)
            out << reordered.at(i) << qint32(reordered.size() - 1 - i);
        writeLanguage(out, QStringLiteral("fr_FR"), reordered);
    });
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(writeFile(QStringLiteral("shared.map"), bytes), table));

    const TrigramModels::Model de = table.value(QStringLiteral("de_DE"));
    QCOMPARE(de, modelOf(german));
    // isSharedWith() asks whether both are one block of memory, which is stricter than being
    // equal. Copies returned by value() share their data with the table, so the question can be
    // asked of them.
    QVERIFY(de.isSharedWith(table.value(QStringLiteral("de_AT"))));
    QVERIFY(de.isSharedWith(table.value(QStringLiteral("de_CH"))));
    QCOMPARE(table.value(QStringLiteral("fr_FR")), modelOf(reordered));
    // The same 300 trigrams in other places: sharing must depend on the places, not on the keys
    // alone.
    QVERIFY(!de.isSharedWith(table.value(QStringLiteral("fr_FR"))));
}

// Equal models that repeat one trigram in different orders were once
// compared in quadratic time: a file of a few megabytes stalled the load for
// many minutes.
void tst_TrigramModels::sharesModelsOfRepeatedTrigrams()
{
    // Each pair takes 14 bytes (4 for the length, 6 for the text, 4 for the place), so the two
    // models make a file of about 5.6 million bytes.
    const int count = 200000;
    const QByteArray bytes = serialized([](QDataStream &out) {
        out << quint32(2) << QStringLiteral("aa_AA") << quint32(count);
        for (int place = 0; place < count; ++place)
            out << QStringLiteral("abc") << qint32(place);
        out << QStringLiteral("bb_BB") << quint32(count);
        // The same pairs from last to first, so the models are equal although their entries arrive
        // in opposite orders.
        for (int place = count - 1; place >= 0; --place)
            out << QStringLiteral("abc") << qint32(place);
    });
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(writeFile(QStringLiteral("repeated-trigrams.map"), bytes), table));
    QCOMPARE(table.size(), 2);
    const TrigramModels::Model first = table.value(QStringLiteral("aa_AA"));
    // Every repetition is kept as an entry of its own.
    QCOMPARE(first.size(), count);
    QVERIFY(first.isSharedWith(table.value(QStringLiteral("bb_BB"))));
}

void tst_TrigramModels::keepsRepeatedNames()
{
    const QByteArray bytes = serialized([](QDataStream &out) {
        out << quint32(2);
        writeLanguage(out, QStringLiteral("de_DE"), {QStringLiteral("alt")});
        writeLanguage(out, QStringLiteral("de_DE"), {QStringLiteral("neu")});
    });
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(writeFile(QStringLiteral("repeated.map"), bytes), table));
    QCOMPARE(table.count(QStringLiteral("de_DE")), 2);
    // With two models under one name, value() returns the one inserted last, so the later entry in
    // the file wins.
    QCOMPARE(table.value(QStringLiteral("de_DE")), modelOf({QStringLiteral("neu")}));
}

void tst_TrigramModels::missingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("absent.map"));
    TrigramModels::Table table;
    // An entry from before, to show that a failed load empties the table instead of leaving old
    // models in it.
    table.insert(QStringLiteral("en_US"), modelOf({QStringLiteral("the")}));

    MessageCapture messages;
    QVERIFY(!TrigramModels::load(path, table));
    messages.stop();

    QVERIFY(table.isEmpty());
    // Only a file that cannot be opened gives false and this warning. One that opens but is
    // damaged is treated differently; see damagedFiles().
    QCOMPARE(messages.messages(QtWarningMsg),
             QStringList {QStringLiteral("Lexorn: Unable to load trigram models from file \"%1\"").arg(path)});
    // The debug line appears even though the load fails.
    QCOMPARE(messages.messages(QtDebugMsg), QStringList {QStringLiteral("Loading trigrams from \"%1\"").arg(path)});
}

void tst_TrigramModels::shortModels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("warnings");

    // The warnings are compared literally, so a change to the message's wording must be made here
    // as well.
    QTest::newRow("299 trigrams are reported")
        << 299 << QStringList {QStringLiteral("\"xx_XX\" is has only 299 trigrams, expected 300")};
    QTest::newRow("a complete profile is not") << 300 << QStringList();
    QTest::newRow("nor a longer one") << 301 << QStringList();
    QTest::newRow("an empty model is reported")
        << 0 << QStringList {QStringLiteral("\"xx_XX\" is has only 0 trigrams, expected 300")};
}

void tst_TrigramModels::shortModels()
{
    QFETCH(int, count);
    QFETCH(QStringList, warnings);

    const QStringList trigrams = numberedTrigrams(count);
    const QByteArray bytes = serialized([&](QDataStream &out) {
        out << quint32(2);
        writeLanguage(out, QStringLiteral("xx_XX"), trigrams);
        // A complete language after the tested one shows that reading goes on past a short or
        // empty model, and that only the short one is reported.
        writeLanguage(out, QStringLiteral("yy_YY"), numberedTrigrams(300));
    });
    MessageCapture messages;
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(writeFile(QStringLiteral("short.map"), bytes), table));
    messages.stop();

    QCOMPARE(messages.messages(QtWarningMsg), warnings);
    // A short model is used as it is.
    QVERIFY(table.contains(QStringLiteral("xx_XX")));
    QCOMPARE(table.value(QStringLiteral("xx_XX")), modelOf(trigrams));
}

void tst_TrigramModels::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray complete = serialized([](QDataStream &out) {
        out << quint32(2);
        writeLanguage(out, QStringLiteral("de_DE"), numberedTrigrams(300));
        writeLanguage(out, QStringLiteral("en_US"), numberedTrigrams(300));
    });
    // Each language entry: name (4 + 10 bytes), count (4), 300 x (4 + 6 + 4).
    const int entry = 4 + 10 + 4 + 300 * 14;
    // An entry is 4 + 10 + 4 + 4200 = 4218 bytes long, and the complete file 4 + 2 * 4218 = 8440.
    // The cuts below are placed with these sizes.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("language count 0") << QByteArray(4, '\0');
    QTest::newRow("cut inside the first trigram table") << complete.left(4 + entry / 2);
    // The last 14 bytes are one trigram and its place. Losing 7 takes the whole place and 3 bytes
    // of the text.
    QTest::newRow("cut inside the last trigram table") << complete.left(complete.size() - 7);
    // Nine bytes into the second entry: its length field and 5 of the name's 10 bytes are there.
    QTest::newRow("cut inside a language name") << complete.left(4 + entry + 9);
    // The cut falls exactly between two entries, so nothing read so far is broken. Only the count
    // of 2 at the start tells that a language is missing.
    QTest::newRow("cut after the first language") << complete.left(4 + entry);
    // All the bytes promised are present, but 5 bytes cannot be a whole number of UTF-16 units.
    QTest::newRow("string of an odd number of bytes") << serialized([](QDataStream &out) {
        out << quint32(1) << QStringLiteral("de_DE") << quint32(1);
        out << quint32(5);
        out.writeRawData("\0a\0b\0", 5);
        out << qint32(0);
    });
}

void tst_TrigramModels::damagedFiles()
{
    QFETCH(QByteArray, bytes);

    MessageCapture messages;
    TrigramModels::Table table;
    // Must be gone afterwards, like any language read completely before the damage.
    table.insert(QStringLiteral("en_US"), modelOf({QStringLiteral("old")}));
    // Damage is not a failure to load: the result is true, with an empty table and no warning.
    QVERIFY(TrigramModels::load(writeFile(QStringLiteral("damaged.map"), bytes), table));
    messages.stop();

    QVERIFY(table.isEmpty());
    QVERIFY(messages.messages(QtWarningMsg).isEmpty());
}

void tst_TrigramModels::oversizedCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The rows promise far more than the file holds. Whoever reserves memory by the count, before
    // seeing the data, runs into the address space limit set in oversizedCounts().
    QTest::newRow("language count of 2^32 - 1") << serialized([](QDataStream &out) {
        out << quint32(0xFFFFFFFF);
        writeLanguage(out, QStringLiteral("de_DE"), numberedTrigrams(3));
    });
    QTest::newRow("trigram count of 2^32 - 1") << serialized([](QDataStream &out) {
        out << quint32(1) << QStringLiteral("de_DE") << quint32(0xFFFFFFFF);
        out << QStringLiteral("ein") << qint32(0);
    });
    // QDataStream writes the length 2^32 - 1 for a null string, so this row takes the next lower,
    // even number. The four bytes after it are all the text there is.
    QTest::newRow("trigram of 2^32 - 2 bytes") << serialized([](QDataStream &out) {
        out << quint32(1) << QStringLiteral("de_DE") << quint32(1);
        out << quint32(0xFFFFFFFE) << quint32(0x00610062);
    });
    // 2^31 is the smallest length that no longer fits a signed 32-bit integer.
    QTest::newRow("language name of 2^31 bytes")
        << serialized([](QDataStream &out) { out << quint32(1) << quint32(0x80000000) << quint32(0x00610062); });
}

void tst_TrigramModels::oversizedCounts()
{
    QFETCH(QByteArray, bytes);

    const QString path = writeFile(QStringLiteral("oversized.map"), bytes);
    TrigramModels::Table table;
    // Declared outside the block so that the checks run after the limit is lifted; reporting a
    // failure needs memory of its own.
    bool loaded = false;
    {
#ifdef LEXORN_LIMIT_ADDRESS_SPACE
        // 256 MiB of headroom; a buffer for the string of 2^31 bytes would need eight times that.
        // The object needs its name, as a temporary would lift the limit again at once.
        const AddressSpaceLimit limit(rlim_t(256) << 20);
#endif
        loaded = TrigramModels::load(path, table);
    }
    QVERIFY(loaded);
    QVERIFY(table.isEmpty());
}

void tst_TrigramModels::profile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("profile");

    QTest::newRow("shorter than a trigram") << QStringLiteral("ab") << QStringList();
    QTest::newRow("one trigram") << QStringLiteral("abc") << QStringList {QStringLiteral("abc")};
    // Lower-cased, the text is "abcabc": "abc" occurs twice, "bca" and "cab" once each.
    QTest::newRow("lower-cased before counting")
        << QStringLiteral("ABCabc")
        << QStringList {QStringLiteral("abc"), QStringLiteral("bca"), QStringLiteral("cab")};
    // "bab" occurs twice and leads. The other four occur once, so their code units decide, and the
    // space sorts before the letters.
    QTest::newRow("most frequent first, then in code-unit order")
        << QStringLiteral("bab abab")
        << QStringList {QStringLiteral("bab"), QStringLiteral(" ab"), QStringLiteral("ab "), QStringLiteral("aba"),
                        QStringLiteral("b a")};
    // A trigram may contain two spaces as long as they are not next to each other, as in " b ".
    QTest::newRow("single spaces are kept")
        << QStringLiteral("a b c") << QStringList {QStringLiteral(" b "), QStringLiteral("a b"), QStringLiteral("b c")};
    QTest::newRow("a space at one end only is kept")
        << QStringLiteral("xab ") << QStringList {QStringLiteral("ab "), QStringLiteral("xab")};
    // Both trigrams of this text, "a" with two spaces and two spaces with "b", contain two
    // neighbouring white-space characters, so nothing is left.
    QTest::newRow("runs of white space are dropped") << QStringLiteral("a  b") << QStringList();
    QTest::newRow("tabs and line breaks are white space") << QStringLiteral("a\t\nb") << QStringList();
    QTest::newRow("no-break space is white space") << QStringLiteral("a\u00a0 b") << QStringList();
    // U+0130 lowers to "i" and a combining dot: four code units.
    QTest::newRow("a trigram whose lower case is longer keeps it")
        << QStringLiteral("\u0130ab") << QStringList {QStringLiteral("i\u0307ab")};
    QTest::newRow("a three-unit trigram comes before a longer one it begins")
        << QStringLiteral("\u0130ab i\u0307ax")
        << QStringList {QStringLiteral(" i\u0307"), QStringLiteral("ab "), QStringLiteral("b i"),
                        QStringLiteral("i\u0307a"), QStringLiteral("i\u0307ab"), QStringLiteral("\u0307ax")};
    // The pair takes two of the three code units, so the text is exactly one trigram. Lowering
    // each half by itself would leave the character unchanged.
    QTest::newRow("a surrogate pair is lowered as one character")
        << QStringLiteral("\U00010400a") << QStringList {QStringLiteral("\U00010428a")};
}

void tst_TrigramModels::profile()
{
    QFETCH(QString, text);
    QFETCH(QStringList, profile);

    QCOMPARE(TrigramModels::profile(text), profile);
}

void tst_TrigramModels::distance_data()
{
    QTest::addColumn<QStringList>("profile");
    QTest::addColumn<TrigramModels::Model>("model");
    QTest::addColumn<qint64>("distance");

    const QString a = QStringLiteral("aaa");
    const QString b = QStringLiteral("bbb");
    const QString unknown = QStringLiteral("zzz");
    // The distance adds up, for each trigram of the profile, how far its rank is from its place in
    // the model.
    QTest::newRow("every trigram in its place")
        << QStringList {a, b} << TrigramModels::Model {{a, 0}, {b, 1}} << qint64(0);
    // |0 - 1| + |1 - 0| = 2.
    QTest::newRow("places swapped") << QStringList {a, b} << TrigramModels::Model {{a, 1}, {b, 0}} << qint64(2);
    QTest::newRow("unknown trigram costs 300") << QStringList {unknown} << TrigramModels::Model {{a, 0}} << qint64(300);
    // The unknown trigram costs 300 but uses up no rank: "aaa" still ranks 0 and "bbb" 1, so they
    // add nothing. Ranked by position they would add 2.
    QTest::newRow("found trigrams are ranked among themselves")
        << QStringList {unknown, a, b} << TrigramModels::Model {{a, 0}, {b, 1}} << qint64(300);
    // "aaa" costs 300 as if it were missing, and "bbb" then ranks 0, which is its place.
    QTest::newRow("a stored place of -1 counts as absent")
        << QStringList {a, b} << TrigramModels::Model {{a, -1}, {b, 0}} << qint64(300);
    const QString longer = QStringLiteral("i\u0307ab");
    // The model also holds the first three units of the longer trigram, at place 1. Matching that
    // entry instead would give a distance other than 0.
    QTest::newRow("a longer trigram is found by its whole text")
        << QStringList {longer, a} << TrigramModels::Model {{longer, 0}, {QStringLiteral("i\u0307a"), 1}, {a, 1}}
        << qint64(0);
    QTest::newRow("a longer trigram does not match its first three units")
        << QStringList {longer} << TrigramModels::Model {{QStringLiteral("i\u0307a"), 0}} << qint64(300);
    // |0 - 1000| = 1000: a trigram that is found may cost more than the 300 of an unknown one.
    QTest::newRow("places beyond the profile only add distance")
        << QStringList {a} << TrigramModels::Model {{a, 1000}} << qint64(1000);

    // 301 known trigrams in place, then an unknown one: the comparison stops
    // at the 300th found trigram.
    QStringList many = numberedTrigrams(301);
    // The last known trigram is moved to place 1000 so that going on would show: it would add |300
    // - 1000| = 700, and the unknown trigram another 300.
    TrigramModels::Model manyModel = modelOf(many);
    manyModel.replace(many.last(), 1000);
    many.append(unknown);
    QTest::newRow("stops at the 300th found trigram") << many << manyModel << qint64(0);
}

void tst_TrigramModels::distance()
{
    QFETCH(QStringList, profile);
    QFETCH(TrigramModels::Model, model);
    QFETCH(qint64, distance);

    // Both sides must be qint64, as QCOMPARE compares values of one type.
    QCOMPARE(TrigramModels::distance(profile, model), distance);
}

// The models of Lexorn::Trigrams, which this test links: registered as soon
// as the library is loaded, complete, and stored under QLocale names.
void tst_TrigramModels::shippedModels()
{
    MessageCapture messages;
    TrigramModels::Table table;
    QVERIFY(TrigramModels::load(TrigramModels::resourcePath(), table));
    messages.stop();
    QVERIFY(messages.messages(QtWarningMsg).isEmpty());

    for (const char *language : {"de_DE", "de_AT", "en_US", "en_GB", "es_ES", "es_MX", "fr_FR", "fr_CA", "it_IT",
                                 "nl_NL", "pl_PL", "pt_BR", "pt_PT", "ru_RU", "uk_UA", "el_GR", "zh_CN", "ar_EG"})
        QVERIFY2(table.contains(QLatin1String(language)), language);
    // Territories of one language share one profile in memory; its scripts
    // (Serbian in Cyrillic and in Latin letters) have one each.
    QVERIFY(table.value(QStringLiteral("de_DE")).isSharedWith(table.value(QStringLiteral("de_AT"))));
    QVERIFY(table.value(QStringLiteral("sr_RS")) != table.value(QStringLiteral("sr_ME")));

    // The places a complete model must hold, each exactly once. Comparing them with the sorted
    // stored places finds gaps, repetitions and surplus entries in one step.
    QVector<int> places(TrigramModels::profileSize);
    std::iota(places.begin(), places.end(), 0);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // The key must come back unchanged from QLocale. A bare "de" would fail, since QLocale
        // completes it to "de_DE".
        QCOMPARE(QLocale(it.key()).name(), it.key());
        // The table type allows a name to occur twice; the shipped file must not make use of that.
        QCOMPARE(table.count(it.key()), 1);
        QVector<int> stored = it.value().values().toVector();
        std::sort(stored.begin(), stored.end());
        QCOMPARE(stored, places);
        // profile() lowers its trigrams, so an upper-case one in a model could never be found.
        for (auto trigram = it.value().cbegin(); trigram != it.value().cend(); ++trigram)
            QCOMPARE(trigram.key(), trigram.key().toLower());
    }
}

void tst_TrigramModels::compilesProfiles()
{
    // Covers what a profile may contain: a comment, an empty line, two locales for one model,
    // places out of order and escapes. After C++ has read the literal, the line for place 2 holds
    // an escaped quote, an escaped backslash and "a", three characters in all.
    const QString german = writeFile(QStringLiteral("german.txt"),
                                     QByteArrayLiteral("# German\n"
                                                       "locales de_DE de_AT\n"
                                                       "\n"
                                                       "1 \"er \"\n"
                                                       "0 \"en \"\n"
                                                       "2 \"\\\"\\\\a\"\n"
                                                       "3 \"a\\u00a0b\"\n"));
    // Here the last letter is written as its two UTF-8 bytes instead of an escape.
    const QString english = writeFile(QStringLiteral("english.txt"),
                                      QByteArrayLiteral("locales en_US\n"
                                                        "0 \"th\xc3\xa9\"\n"));
    const QString output = m_dir.filePath(QStringLiteral("compiled.map"));
    QString errors;
    QCOMPARE(runCompiler({QStringLiteral("-o"), output, german, english}, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    // The file is exactly what QDataStream writes for the nested table.
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    TrigramModels::Table read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may follow the table, or the file would be more than the stream's own format.
    QVERIFY(in.atEnd());

    const TrigramModels::Model germanModel {{QStringLiteral("en "), 0},
                                            {QStringLiteral("er "), 1},
                                            {QStringLiteral("\"\\a"), 2},
                                            {QStringLiteral("a\u00a0b"), 3}};
    TrigramModels::Table expected;
    // One profile naming two locales gives two entries with equal models.
    expected.insert(QStringLiteral("de_AT"), germanModel);
    expected.insert(QStringLiteral("de_DE"), germanModel);
    expected.insert(QStringLiteral("en_US"), {{QStringLiteral("th\u00e9"), 0}});
    QCOMPARE(read, expected);

    // Sorted output: compiling again gives the same bytes.
    const QString again = m_dir.filePath(QStringLiteral("again.map"));
    // The profiles are given in the opposite order this time, so equal bytes also show that the
    // order of the arguments does not matter.
    QCOMPARE(runCompiler({QStringLiteral("-o"), again, english, german}), 0);
    QFile againFile(again);
    QVERIFY(againFile.open(QIODevice::ReadOnly));
    // Reading the table has moved the file to its end; without going back, readAll() would return
    // nothing.
    file.seek(0);
    QCOMPARE(againFile.readAll(), file.readAll());
}

void tst_TrigramModels::rejectsBadProfiles_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("error");

    const QByteArray valid("locales fr_FR\n0 \"les\"\n");
    // The only row in which both files are well formed and the second one causes the error: the
    // conflict shows only when they are taken together.
    QTest::newRow("locale in two profiles") << valid << QByteArray("locales fr_FR\n0 \"des\"\n")
                                            << QStringLiteral("locale fr_FR already has the profile of");
    QTest::newRow("trigram listed twice") << QByteArray("locales de_DE\n0 \"ein\"\n1 \"ein\"\n") << valid
                                          << QStringLiteral(":3: trigram \"ein\" listed twice");
    QTest::newRow("no locales line") << QByteArray("0 \"ein\"\n") << valid << QStringLiteral("no locales line");
    QTest::newRow("second locales line") << QByteArray("locales de_DE\nlocales de_AT\n") << valid
                                         << QStringLiteral(":2: second locales line");
    QTest::newRow("place missing") << QByteArray("locales de_DE\n\"ein\"\n") << valid
                                   << QStringLiteral(":2: expected a place and a quoted trigram");
    // A minus sign is reported just like a missing place: only plain digits are accepted.
    QTest::newRow("negative place") << QByteArray("locales de_DE\n-1 \"ein\"\n") << valid
                                    << QStringLiteral(":2: expected a place and a quoted trigram");
    QTest::newRow("unquoted trigram") << QByteArray("locales de_DE\n0 ein\n") << valid
                                      << QStringLiteral(":2: malformed trigram");
    // The file contains a backslash and "x", which is not among the escapes.
    QTest::newRow("bad escape") << QByteArray("locales de_DE\n0 \"e\\x\"\n") << valid
                                << QStringLiteral(":2: malformed trigram");
    // The escape has two digits here, where compilesProfiles() uses four.
    QTest::newRow("short \\u escape") << QByteArray("locales de_DE\n0 \"e\\u00\"\n") << valid
                                      << QStringLiteral(":2: malformed trigram");
    QTest::newRow("empty trigram") << QByteArray("locales de_DE\n0 \"\"\n") << valid
                                   << QStringLiteral(":2: malformed trigram");
}

void tst_TrigramModels::rejectsBadProfiles()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, error);

    const QString output = m_dir.filePath(QStringLiteral("rejected.map"));
    // Removes what an earlier row might have left, so that the file's absence at the end says
    // something about this run.
    QFile::remove(output);
    QString errors;
    // Exactly 1 is expected: a crash or a program that did not start gives -1 and fails the test.
    QCOMPARE(runCompiler({QStringLiteral("-o"), output, writeFile(QStringLiteral("first.txt"), first),
                          writeFile(QStringLiteral("second.txt"), second)},
                         &errors),
             1);
    // Only a part is compared, because the whole message may also contain paths in the temporary
    // directory.
    QVERIFY2(errors.contains(error), qPrintable(errors));
    // A rejected profile must leave no output behind, not even for the other, valid one.
    QVERIFY(!QFile::exists(output));
}

LEXORN_TEST_MAIN(tst_TrigramModels)

#include "tst_trigrammodels.moc"
