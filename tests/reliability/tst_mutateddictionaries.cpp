// Seeded mutations of the real dictionaries installed here, each put where a
// user's own dictionary goes (with a mutated personal Aspell list beside
// it), and run through check-words, suggest and check --detect with every
// backend as the default one, each run in a child process of its own: none
// may crash, run over 5 s or hold 300 MB. A round (LEXORN_RELIABILITY_ROUNDS,
// default 3) is 50 mutations; the same seeds make the same files on every
// machine, and a failure names the seed that made its file.
#include "childruns.h"

#include <lexorntest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <iterator>
#include <memory>

namespace {

// A run counts as slow only when it takes longer than this; exactly 5000 ms still passes.
constexpr qint64 maxRunMs = 5000;
// 300 MB in KiB, 307200, since peaks are reported in KiB; a run that reaches this figure already
// fails.
constexpr long maxPeakKiB = 300 * 1024;
// Long enough to tell how far over the limit a run went.
constexpr int killAfterMs = 30000;
// Sources are taken in turn, so with all five dictionaries installed a round gives each of them
// ten mutations.
constexpr int mutationsPerRound = 50;
// Lines of a word list kept: enough words for every affix to apply to.
constexpr int keptWords = 1500;

// Unset, non-numeric, zero and negative values all fall back to 3, so a mistyped setting can't
// turn the probe into a run of no mutations.
int rounds()
{
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("LEXORN_RELIABILITY_ROUNDS", &ok);
    return ok && configured > 0 ? configured : 3;
}

// An installed dictionary and a sentence in its language.
struct Source {
    // Base name of the .aff and .dic files, and the value passed to the tool with -l.
    QString code;
    QString language; // of Aspell's personal list
    QByteArray sentence;
    QByteArray aff;
    QList<QByteArray> dicLines;
};

// The position in this list is the tens digit of a run's number, and the text is both the
// defaultClient setting and the name of the backend's home folder.
const QStringList backends = {QStringLiteral("Lexorn"), QStringLiteral("Nuspell"), QStringLiteral("Hunspell"),
                              QStringLiteral("Aspell")};

// What mutations insert: directives the engines have crashed, hung or
// run out of memory on, or that change how every other line is read.
const char *const riskyLines[] = {
    "AF 3",
    "AF 1\nAF A",
    "AM 2",
    "AM 1\nAM po:noun",
    "COMPOUNDFLAG Z",
    "COMPOUNDMIN 1",
    "COMPOUNDRULE Z*",
    "COMPOUNDBEGIN Z",
    "ONLYINCOMPOUND Z",
    "PHONE 5",
    "PHONE 1\nPHONE A B",
    "REP 3",
    "MAP 2",
    "ICONV 2",
    "OCONV 1\nOCONV a b",
    "BREAK 3",
    "FLAG long",
    "FLAG num",
    "FLAG UTF-8",
    "SET ISO8859-1",
    "SET UTF-8",
    "SET KOI8-U",
    "TRY ab\xff\xfe",
    "KEY q\xc3|w",
    "CHECKCOMPOUNDPATTERN 2",
    "KEEPCASE Z",
    "NEEDAFFIX Z",
    "CIRCUMFIX Z",
    "FULLSTRIP",
    "COMPLEXPREFIXES",
    "SFX Z Y 1\nSFX Z 0 s/Z .",
    "PFX Z Y 1\nPFX Z 0 un/Z .",
    "SFX Z Y 2\nSFX Z 0 0/Z .",
    "COMPOUNDWORDMAX 0",
    "MAXNGRAMSUGS 1000",
    "MAXCPDSUGS 100",
    "WORDCHARS 0123456789",
    "IGNORE aeiou",
    "LANG hu_HU",
    "FORBIDDENWORD Z",
};

// Kept as text because they are pasted into lines as they stand, and 99999999999 doesn't fit in 32
// bits.
const char *const numbers[] = {"0", "1", "-1", "2", "255", "65535", "2147483647", "99999999999", "9"};

// Every choice is drawn from the one seeded generator, so the order of calls is part of what a
// seed means: adding, dropping or moving a single draw changes everything made after it for that
// seed.
class Mutator
{
public:
    explicit Mutator(quint32 seed)
        : m_random(seed)
    {
    }

    // Gives 0 to bound - 1. A bound of zero or less gives 0 without using up a draw, so callers
    // may pass the size of an empty list but must not index with the result.
    int below(int bound)
    {
        return bound <= 0 ? 0 : int(m_random.bounded(quint32(bound)));
    }

    QByteArray randomByte()
    {
        // Half the draws take a byte from this table, the rest any of the 256 values. The table is
        // a brace list, not a string literal, so sizeof counts exactly its entries, the leading
        // NUL included.
        static const char special[] = {'\0', '\t', ' ', '/', '\\', '\x80', '\xff', '\xc3', '\n', ':', '0'};
        return below(2) == 0 ? QByteArray(1, special[below(int(sizeof special))]) : QByteArray(1, char(below(256)));
    }

    // A quarter of the draws add one, a quarter double and add one, and half take an entry of
    // numbers: 12 becomes 13, 25 or, say, 65535. Text that doesn't parse, such as a lone minus
    // sign, becomes 1 or 2 in the first two cases.
    QByteArray numberLike(const QByteArray &old)
    {
        bool ok = false;
        const qint64 value = old.toLongLong(&ok);
        switch (below(4)) {
        case 0:
            return ok ? QByteArray::number(value + 1) : QByteArray("1");
        case 1:
            return ok ? QByteArray::number(value * 2 + 1) : QByteArray("2");
        default:
            return numbers[below(int(std::size(numbers)))];
        }
    }

    // One change of @p lines; @p words are lines to take tokens from.
    void mutateLines(QList<QByteArray> &lines, bool affix)
    {
        // An earlier change may have removed the last line; the empty one put back keeps every
        // index below valid.
        if (lines.isEmpty())
            lines.append(QByteArray());
        const int at = below(lines.size());
        // Case 8 repeats blocks of affix rules, so word lists draw from the first eight cases
        // only.
        switch (below(affix ? 9 : 8)) {
        case 0:
            lines.removeAt(at);
            break;
        case 1:
            lines.insert(at, lines.at(below(lines.size())));
            break;
        case 2:
            lines.swapItemsAt(at, below(lines.size()));
            break;
        case 3: {
            // Only the first token that starts with a digit or a minus sign changes. In "SFX A Y
            // 12" that is the 12, so the header announces a different number of rules than follow
            // it. A line without such a token stays as it was.
            QList<QByteArray> tokens = lines.at(at).split(' ');
            for (QByteArray &token : tokens) {
                if (!token.isEmpty() && (token.at(0) == '-' || (token.at(0) >= '0' && token.at(0) <= '9'))) {
                    token = numberLike(token);
                    break;
                }
            }
            lines[at] = tokens.join(' ');
            break;
        }
        case 4: {
            // One byte is overwritten. It may become a newline, in which case the entry is still
            // one element here but two lines once the list is joined and written.
            QByteArray &line = lines[at];
            if (line.isEmpty())
                line = randomByte();
            else
                line.replace(below(line.size()), 1, randomByte());
            break;
        }
        case 5:
            // Cuts the file short at the chosen line, keeping at least the first.
            lines = lines.mid(0, qMax(1, at));
            break;
        case 6:
            if (affix) {
                lines.insert(at, riskyLines[below(int(std::size(riskyLines)))]);
            } else {
                // A word with flags, a morphological field or a length no
                // real word has.
                const QByteArray stem = lines.at(at).split('/').first();
                // Forms 0 and 1 put a number after a slash or a tab, form 2 makes a word of 5000
                // to 24999 letters, and form 3 gives the stem the flag Z, which many of the risky
                // directives refer to.
                const int form = below(4);
                lines.insert(at,
                             form == 0       ? stem + '/' + numbers[below(int(std::size(numbers)))]
                                 : form == 1 ? stem + '\t' + numbers[below(int(std::size(numbers)))]
                                 : form == 2 ? QByteArray(5000 + below(20000), 'a') + "/Z"
                                             : stem + "/Z");
            }
            break;
        case 7: {
            // A token of one line in another.
            const QList<QByteArray> from = lines.at(below(lines.size())).split(' ');
            // Splitting yields at least one token even for an empty line, so both lists can be
            // indexed.
            QList<QByteArray> tokens = lines.at(at).split(' ');
            tokens[below(tokens.size())] = from.at(below(from.size()));
            lines[at] = tokens.join(' ');
            break;
        }
        case 8: {
            // A block of rules once more, elsewhere.
            const int length = 1 + below(20);
            // The block is a copy, so inserting it doesn't shift what is still to be inserted;
            // near the end of the file it is shorter than the length drawn.
            const QList<QByteArray> block = lines.mid(below(lines.size()), length);
            for (int i = 0; i < block.size(); ++i)
                lines.insert(qMin(at + i, int(lines.size())), block.at(i));
            break;
        }
        }
    }

    QByteArray personalList(const QString &language, const QList<QByteArray> &dicLines)
    {
        QList<QByteArray> lines;
        for (int i = 1; i < qMin(40, int(dicLines.size())); ++i)
            lines.append(dicLines.at(i).split('/').first().split('\t').first());
        // The count is fixed before the changes below, so a line they add or remove leaves the
        // header disagreeing with the list.
        QByteArray header = "personal_ws-1.1 " + language.toUtf8() + ' ' + QByteArray::number(lines.size()) + " utf-8";
        // Zero to two changes, so about a third of the lists stay well formed.
        for (int change = below(3); change > 0; --change) {
            switch (below(6)) {
            case 0:
                // Either a header with a huge count and an unknown encoding, or an empty one,
                // which leaves a blank first line.
                header =
                    below(2) ? "personal_ws-1.1 " + language.toUtf8() + " 99999999999 bogus-encoding" : QByteArray();
                break;
            case 1:
                lines.insert(below(lines.size() + 1), QByteArray(1014 + below(4000), 'x'));
                break;
            case 2:
                lines.insert(below(lines.size() + 1), "con\x01trol\x7f");
                break;
            case 3:
                // These bytes are not valid UTF-8, although the usual header declares utf-8.
                lines.insert(below(lines.size() + 1), "bad\xff\xfe utf");
                break;
            case 4:
                lines.insert(below(lines.size() + 1), "two words");
                break;
            default:
                if (!lines.isEmpty())
                    mutateLines(lines, false);
                break;
            }
        }
        return header + '\n' + lines.join('\n') + '\n';
    }

private:
    QRandomGenerator m_random;
};

// A trailing newline gives an empty last element, so joining with newlines restores the same
// bytes.
QList<QByteArray> linesOf(const QByteArray &data)
{
    return data.split('\n');
}

// A file that can't be opened reads as empty, which the test takes to mean the dictionary isn't
// installed.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders first, so callers can name paths in folders that don't exist yet.
bool writeBytes(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A misspelling of @p word: two letters swapped.
QString misspelled(const QString &word)
{
    // Swaps the second and third letters: "hello" becomes "hlelo". Words under three letters, and
    // those where the swap changes nothing, such as "book", get "xq" appended so that the result
    // always differs from the word.
    if (word.size() < 3)
        return word + QStringLiteral("xq");
    QString wrong = word;
    wrong[1] = word.at(2);
    wrong[2] = word.at(1);
    return wrong == word ? word + QStringLiteral("xq") : wrong;
}

} // namespace

class tst_MutatedDictionaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noMutationCrashesOrHangsAnyBackend();
};

void tst_MutatedDictionaries::noMutationCrashesOrHangsAnyBackend()
{
    // Being set is enough; the value isn't looked at.
    const bool emulated = qEnvironmentVariableIsSet("LEXORN_TEST_EMULATED");
    // Each run takes seconds under an emulator, and times mean nothing
    // there: a few mutations show that nothing crashes.
    const int mutations = emulated ? 4 : mutationsPerRound * rounds();

    struct Wanted {
        const char *code;
        const char *aspellLanguage;
        const char *sentence;
    };
    // The German sentence is split into several literals because a hex escape takes in every hex
    // digit after it: the b of "ber" and the e after the sharp s would otherwise become part of
    // the escape.
    const Wanted wanted[] = {
        {"en_US", "en", "The dog runs quickly over the street and barks loudly at the cars."},
        {"de_DE", "de",
         "Der Hund l\xc3\xa4uft schnell \xc3\xbc"
         "ber die Stra\xc3\x9f"
         "e und bellt laut die Autos an."},
        {"hu_HU", "hu", "A kutya gyorsan fut az utc\xc3\xa1n \xc3\xa9s hangosan ugat az aut\xc3\xb3kra."},
        {"nl", "nl", "De hond rent snel over de straat en blaft luid naar de auto's."},
        {"fr_FR", "fr", "Le chien court vite dans la rue et aboie fort contre les voitures."},
    };
    QVector<Source> sources;
    for (const Wanted &source : wanted) {
        const QString base = QStringLiteral("/usr/share/hunspell/") + QLatin1String(source.code);
        const QByteArray aff = fileContent(base + QStringLiteral(".aff"));
        // One more than keptWords, for the count line.
        const QList<QByteArray> dic = linesOf(fileContent(base + QStringLiteral(".dic"))).mid(0, keptWords + 1);
        if (aff.isEmpty() || dic.size() < 2)
            continue;
        QList<QByteArray> counted = dic;
        // The count is rewritten to match the shortened list, so that a wrong count comes from a
        // mutation and not from the cut.
        counted[0] = QByteArray::number(dic.size() - 1);
        sources.append(
            {QLatin1String(source.code), QLatin1String(source.aspellLanguage), source.sentence, aff, counted});
    }
    if (sources.isEmpty())
        QSKIP("none of the dictionaries the probe mutates is installed");

    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/lexorn-mutations-XXXXXX"));
    QVERIFY(root.isValid());
    ChildRuns runs(qBound(1, QThread::idealThreadCount(), 4));

    struct Mutation {
        quint32 seed;
        QString code;
        QString folder;
        int pending;
    };
    // Keyed by mutation number. An entry lives until the last of its runs has been collected,
    // because those runs still read the files in its folder.
    QMap<int, Mutation> live;
    int crashes = 0;
    int slow = 0;
    int failures = 0;
    int runCount = 0;
    int answered = 0;
    qint64 slowest = 0;
    long peak = 0;
    QStringList faults;
    // Takes one ended run, files it under at most one kind of fault, and deletes the mutation's
    // folder after its last run. The run number splits back into its parts: 721 is mutation 7,
    // backend 2 (Hunspell), command 1 (suggest).
    const auto collect = [&] {
        const QPair<int, ChildRuns::Result> ended = runs.next();
        const ChildRuns::Result &result = ended.second;
        Mutation &mutation = live[ended.first / 100];
        const QString what = QStringLiteral("seed %1 (%2), run %3: exit %4, signal %5, %6 ms, %7 KiB\n%8")
                                 .arg(mutation.seed)
                                 .arg(mutation.code)
                                 .arg(ended.first % 100)
                                 .arg(result.exitCode)
                                 .arg(result.signal)
                                 .arg(result.elapsedMs)
                                 .arg(result.peakKiB)
                                 .arg(QString::fromUtf8(result.err.right(600)));
        ++runCount;
        // Exit codes 0 and 1 count as an answer. Code 2 is accepted below as a refusal but doesn't
        // count here.
        answered += result.exitCode == 0 || result.exitCode == 1;
        slowest = qMax(slowest, result.elapsedMs);
        peak = qMax(peak, result.peakKiB);
        // The order matters: a crash is not also counted as slow, and a slow run is not checked
        // for exit code or memory. Under the emulator slow runs are counted but not reported as
        // faults.
        if (result.crashed) {
            ++crashes;
            faults.append(what);
        } else if (!result.finished || result.elapsedMs > maxRunMs) {
            ++slow;
            if (!emulated)
                faults.append(what);
        } else if (result.exitCode < 0 || result.exitCode > 2 || result.peakKiB >= maxPeakKiB) {
            ++failures;
            faults.append(what);
        }
        // The entry is removed last, since mutation refers into the map.
        if (--mutation.pending == 0) {
            QDir(mutation.folder).removeRecursively();
            live.remove(ended.first / 100);
        }
    };

    for (int number = 0; number < mutations; ++number) {
        // The low digits are the mutation's number, which also picks the dictionary: 0x5eed0007 is
        // mutation 7, and with five sources 7 % 5 = 2 picks hu_HU. With fewer installed, the same
        // seed can land on another dictionary.
        const quint32 seed = 0x5eed0000u + quint32(number);
        Mutator mutator(seed);
        const Source &source = sources.at(number % sources.size());
        QList<QByteArray> aff = linesOf(source.aff);
        QList<QByteArray> dic = source.dicLines;
        // One to four changes to the affix file, then none to three to the word list. Both work on
        // copies, so the source stays intact for later mutations.
        for (int change = 1 + mutator.below(4); change > 0; --change)
            mutator.mutateLines(aff, true);
        for (int change = mutator.below(4); change > 0; --change)
            mutator.mutateLines(dic, false);

        const QString folder = root.filePath(QString::number(number));
        const QString affPath = folder + QStringLiteral("/dictionary.aff");
        const QString dicPath = folder + QStringLiteral("/dictionary.dic");
        const QString listPath = folder + QStringLiteral("/personal.pws");
        const QString textPath = folder + QStringLiteral("/text.txt");
        QVERIFY(writeBytes(affPath, aff.join('\n')));
        QVERIFY(writeBytes(dicPath, dic.join('\n')));
        QVERIFY(writeBytes(listPath, mutator.personalList(source.language, source.dicLines)));
        // The first paragraph is English and the second in the dictionary's language, so detection
        // has both to tell apart.
        QVERIFY(writeBytes(textPath, "The day is good and the world is great.\n\n" + source.sentence + '\n'));

        // Taken from the unmutated list, so the queries stay ordinary words whatever happened to
        // the files.
        const QStringList words {QString::fromUtf8(source.dicLines.at(1).split('/').first()),
                                 QString::fromUtf8(source.dicLines.at(2).split('/').first())};
        const QString wrong = misspelled(words.first());
        // Four words run together, to send the backends into their compound handling.
        const QString compound = words.first() + words.last() + words.first() + words.last();
        // Must come before the first start, as collect may run inside the loops below. Pending
        // starts at the full 12 runs, so early finishers can't bring it to zero and delete the
        // folder while other backends are still to be started.
        live.insert(number, {seed, source.code, folder, int(backends.size()) * 3});
        for (int b = 0; b < backends.size(); ++b) {
            // A home of the backend's own, where the mutated files are the
            // user's dictionary and personal list.
            const QString home = folder + QLatin1Char('/') + backends.at(b);
            const QString own = home + QStringLiteral("/.local/share/hunspell/") + source.code;
            QVERIFY(writeBytes(home + QStringLiteral("/.config/Orvel/Lexorn.conf"),
                               "[General]\ndefaultClient=" + backends.at(b).toUtf8() + '\n'));
            QVERIFY(QDir().mkpath(QFileInfo(own).path()));
            // Links let the four homes share one set of mutated files.
            QVERIFY(QFile::link(affPath, own + QStringLiteral(".aff")));
            QVERIFY(QFile::link(dicPath, own + QStringLiteral(".dic")));
            QVERIFY(
                QFile::link(listPath, home + QStringLiteral("/.aspell.") + source.language + QStringLiteral(".pws")));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The XDG variables are set along with HOME because inherited values would take
            // precedence over the folders under it. DICPATH goes because it could lead Hunspell to
            // other dictionaries.
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
            env.remove(QStringLiteral("DICPATH"));
            const QString tool = QStringLiteral(LEXORN_TOOL);
            const QList<QStringList> commands {
                QStringList {tool, QStringLiteral("check-words"), QStringLiteral("-l"), source.code} + words
                    + QStringList {wrong, compound},
                {tool, QStringLiteral("suggest"), QStringLiteral("-l"), source.code, wrong, compound},
                {tool, QStringLiteral("check"), QStringLiteral("--detect"), textPath},
            };
            for (int c = 0; c < commands.size(); ++c) {
                // Waits for a free slot before each start, which also clears away finished
                // mutations as the loop goes on.
                while (runs.full())
                    collect();
                // Backend and command each have one decimal digit in this number, so neither list
                // may grow beyond ten without changing it here and in collect.
                runs.start(number * 100 + b * 10 + c, commands.at(c), env, killAfterMs);
            }
        }
    }
    // The totals below are complete only once every run has been collected.
    while (runs.pending())
        collect();

    // The casts make the list sizes match %d, since size() is wider than int in Qt 6.
    qInfo("%d seeded mutations of %d real dictionaries, %d runs (check-words, suggest and check --detect with each "
          "of %d backends), %d of them answered, the others refused the file: %d crashes, %d over %lld s (the slowest "
          "%lld ms), %d other failures; peak memory of a run %ld MB (limit %ld MB)%s",
          mutations, int(sources.size()), runCount, int(backends.size()), answered, crashes, slow, maxRunMs / 1000,
          slowest, failures, peak / 1024, maxPeakKiB / 1024,
          emulated ? "; times not held to the limit under the emulator" : "");
    // Faults are gathered over the whole probe and checked here, so one bad seed doesn't hide the
    // others; the message shows the first five. At three rounds there are 150 mutations and 1800
    // runs, so the check after this one needs at least 901 answers.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral("\n---\n"))));
    // Most mutations leave a dictionary the backends load: a probe whose
    // runs all failed early would have probed nothing.
    QVERIFY2(answered * 2 > runCount, "most runs did not get as far as an answer");
}

LEXORN_TEST_MAIN(tst_MutatedDictionaries)

#include "tst_mutateddictionaries.moc"
