#include "affixfilecheck.h"

#include "byteordermark_p.h"
#include "userfile.h"

#include <cctype>

namespace Lexorn {

namespace {

// The directives whose value is a flag or a string of flags.
bool carriesFlags(const QByteArray &directive)
{
    static const char *const directives[] = {
        "AF",           "CIRCUMFIX",      "COMPOUNDBEGIN",      "COMPOUNDEND",        "COMPOUNDFLAG",
        "COMPOUNDLAST", "COMPOUNDMIDDLE", "COMPOUNDFORBIDFLAG", "COMPOUNDPERMITFLAG", "COMPOUNDROOT",
        "COMPOUNDRULE", "FORBIDDENWORD",  "FORCEUCASE",         "KEEPCASE",           "LEMMA_PRESENT",
        "NEEDAFFIX",    "NOSUGGEST",      "ONLYINCOMPOUND",     "PSEUDOROOT",         "SUBSTANDARD",
        "WARN",
    };
    for (const char *known : directives) {
        if (directive == known)
            return true;
    }
    return false;
}

// The text of one affix file line that the engines convert from the
// dictionary's encoding: not its flags, which in the default FLAG type are
// bytes of any value, nor lines they skip (NAME, HOME and the like).
QList<QByteArray> affixLineText(const QList<QByteArray> &tokens)
{
    static const char *const textDirectives[] = {
        "BREAK", "ICONV", "IGNORE", "KEY", "MAP", "OCONV", "PHONE", "REP", "TRY", "WORDCHARS",
    };
    const QByteArray &directive = tokens.at(0);
    // Hunspell knows a directive by its first letters alone: "TRYxyz" is
    // TRY with text that starts right after it.
    for (const char *known : textDirectives) {
        if (directive.startsWith(known))
            return QList<QByteArray> {directive.mid(int(qstrlen(known)))} + tokens.mid(1);
    }
    // A rule: PFX FLAG STRIP APPEND[/FLAGS] CONDITION.
    if ((directive == "PFX" || directive == "SFX") && tokens.size() > 4) {
        const QByteArray &append = tokens.at(3);
        return {tokens.at(2), append.left(append.indexOf('/')), tokens.at(4)};
    }
    return {};
}

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
bool isValidUtf8(const QByteArray &bytes)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *const end = byte + bytes.size();
    while (byte < end) {
        const unsigned char lead = *byte++;
        if (lead < 0x80)
            continue;
        int following;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            following = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            following = 2;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            following = 3;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        if (end - byte < following || *byte < low || *byte > high)
            return false;
        ++byte;
        for (int i = 1; i < following; ++i, ++byte) {
            if (*byte < 0x80 || *byte > 0xbf)
                return false;
        }
    }
    return true;
}

// The first unescaped slash of @p text, which starts its flags, or -1.
int flagSlash(const QByteArray &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\')
            ++i;
        else if (text.at(i) == '/')
            return i;
    }
    return -1;
}

// The flags after the first unescaped slash of @p text, or empty.
QByteArray flagsAfterSlash(const QByteArray &text)
{
    const int slash = flagSlash(text);
    return slash < 0 ? QByteArray() : text.mid(slash + 1);
}

QList<QByteArray> lines(QByteArray data)
{
    data.remove(0, ByteOrderMark::sizeAt(data));
    QList<QByteArray> result = data.split('\n');
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

// The fields of a line, the directive in upper case: Nuspell reads "sET"
// as "SET".
QList<QByteArray> fields(const QByteArray &line)
{
    QList<QByteArray> tokens = line.simplified().split(' ');
    tokens.first() = tokens.first().toUpper();
    return tokens;
}

// The flag strings of one affix file line.
QList<QByteArray> affixLineFlags(const QList<QByteArray> &tokens)
{
    const QByteArray &directive = tokens.at(0);
    if (tokens.size() < 2)
        return {};
    if (directive == "PFX" || directive == "SFX") {
        QList<QByteArray> flags {tokens.at(1)};
        if (tokens.size() > 3)
            flags.append(flagsAfterSlash(tokens.at(3)));
        return flags;
    }
    if (directive == "CHECKCOMPOUNDPATTERN") {
        QList<QByteArray> flags;
        for (int i = 1; i < tokens.size() && i < 3; ++i)
            flags.append(flagsAfterSlash(tokens.at(i)));
        return flags;
    }
    if (carriesFlags(directive))
        return {tokens.at(1)};
    return {};
}

bool allValidUtf8(const QList<QByteArray> &parts)
{
    for (const QByteArray &part : parts) {
        if (!isValidUtf8(part))
            return false;
    }
    return true;
}

// The line of a PHONE table header that fewer entries follow than it
// counts, or 0. Hunspell reads the lines after the header as its entries
// and crashes when one is not "PHONE PATTERN REPLACEMENT".
int incompletePhoneTable(const QList<QByteArray> &affLines)
{
    for (int i = 0; i < affLines.size(); ++i) {
        const QList<QByteArray> header = fields(affLines.at(i));
        if (header.at(0) != "PHONE")
            continue;
        bool numeric = false;
        const int count = header.value(1).toInt(&numeric);
        if (!numeric)
            return 0;
        for (int entry = 1; entry <= count; ++entry) {
            const QList<QByteArray> tokens = fields(affLines.value(i + entry));
            if (tokens.at(0) != "PHONE" || tokens.size() < 3)
                return i + 1;
        }
        return 0;
    }
    return 0;
}

// The number of entries of the alias table @p directive ("AF" or "AM"):
// those of its first line's count that follow it, or 0 when there is none.
int aliasCount(const QList<QByteArray> &affLines, const QByteArray &directive)
{
    for (int i = 0; i < affLines.size(); ++i) {
        const QList<QByteArray> header = fields(affLines.at(i));
        if (header.at(0) != directive)
            continue;
        const int count = header.value(1).toInt();
        int present = 0;
        while (present < count && fields(affLines.value(i + 1 + present)).at(0) == directive)
            ++present;
        return present;
    }
    return 0;
}

// Whether @p text, up to the first blank, is the number of an entry of an
// alias table of @p count entries. The engines take any other text for an
// index as well; Hunspell dereferences the entry it does not find.
bool isAliasIndex(const QByteArray &text, int count)
{
    const QByteArray index = text.simplified().split(' ').first();
    bool numeric = !index.isEmpty();
    for (const char c : index)
        numeric = numeric && c >= '0' && c <= '9';
    return numeric && index.size() <= 9 && index.toInt() >= 1 && index.toInt() <= count;
}

// The morphological field of a word list line as Hunspell finds it: after
// a tab, or from the first "xx:" field that follows a blank.
QByteArray morphologicalField(const QByteArray &line)
{
    int start = -1;
    for (int colon = line.indexOf(':'); colon >= 0; colon = line.indexOf(':', colon + 1)) {
        if (colon > 3 && (line.at(colon - 3) == ' ' || line.at(colon - 3) == '\t')) {
            start = colon - 2;
            break;
        }
    }
    const int tab = line.indexOf('\t');
    if (tab >= 0 && (start < 0 || tab < start))
        start = tab + 1;
    return start < 0 ? QByteArray() : line.mid(start);
}

// The engines size their tables by the count, not by the words that follow:
// a count far beyond the lines would have them allocate gigabytes. Counts
// that are somewhat off, as of a list edited by hand, are common.
qint64 maxWordCount(qint64 lineCount)
{
    return 2 * lineCount + 1024;
}

} // namespace

qint64 AffixFileCheck::wordCount(const QByteArray &dic)
{
    int start = ByteOrderMark::sizeAt(dic);
    while (start < dic.size() && dic.at(start) != '\n' && std::isspace(static_cast<unsigned char>(dic.at(start))))
        ++start;
    int end = start;
    while (end < dic.size() && end - start < 18 && dic.at(end) >= '0' && dic.at(end) <= '9')
        ++end;
    bool ok = false;
    const qint64 count = dic.mid(start, end - start).toLongLong(&ok);
    return ok ? count : -1;
}

bool AffixFileCheck::isLoadable(const DictionaryLocator::Files &files, LockedLineFile::Log log,
                                const EncodingTest &knowsEncoding)
{
    QByteArray aff;
    QString error;
    if (UserFile::read(files.affPath, aff, error) != UserFile::ReadStatus::Read) {
        qCWarning(log).noquote() << (error.isEmpty() ? QStringLiteral("Cannot read %1").arg(files.affPath) : error);
        return false;
    }
    const QList<QByteArray> affLines = lines(aff);
    bool utf8 = false;
    bool utf8Flags = false;
    for (const QByteArray &line : affLines) {
        const QList<QByteArray> tokens = fields(line);
        if (tokens.size() < 2)
            continue;
        // Hunspell takes "SETJ UTF-8" for SET UTF-8, by its first letters.
        if (tokens.at(0).startsWith("SET")) {
            if (knowsEncoding && !knowsEncoding(tokens.at(1))) {
                qCWarning(log) << "Unknown character set" << tokens.at(1) << "in" << files.affPath;
                return false;
            }
            utf8 = utf8 || tokens.at(1).toUpper() == "UTF-8";
        }
        // A later line may name another type; the engines do not all take
        // the same one, so the strictest reading holds.
        if (tokens.at(0).startsWith("FLAG"))
            utf8Flags = utf8Flags || tokens.at(1).toUpper() == "UTF-8";
    }

    for (int i = 0; i < affLines.size(); ++i) {
        const QList<QByteArray> tokens = fields(affLines.at(i));
        const bool invalid =
            (utf8 && !allValidUtf8(affixLineText(tokens))) || (utf8Flags && !allValidUtf8(affixLineFlags(tokens)));
        if (invalid) {
            qCWarning(log) << "Not valid UTF-8 in" << files.affPath << "line" << i + 1;
            return false;
        }
    }
    const int phoneLine = incompletePhoneTable(affLines);
    if (phoneLine > 0) {
        qCWarning(log) << "Incomplete PHONE table in" << files.affPath << "line" << phoneLine;
        return false;
    }
    // Under AF a flag string is the number of a flag alias, and under AM a
    // morphological field that of a morphological alias.
    const int flagAliases = aliasCount(affLines, "AF");
    const int morphologicalAliases = aliasCount(affLines, "AM");
    for (int i = 0; i < affLines.size(); ++i) {
        const QList<QByteArray> tokens = fields(affLines.at(i));
        if ((tokens.at(0) != "PFX" && tokens.at(0) != "SFX") || tokens.size() < 5)
            continue;
        const int slash = tokens.at(3).indexOf('/');
        const bool badFlags = flagAliases > 0 && slash >= 0 && !isAliasIndex(tokens.at(3).mid(slash + 1), flagAliases);
        const QByteArray morphology = tokens.value(5);
        const bool badMorphology = morphologicalAliases > 0 && !morphology.isEmpty()
            && std::isdigit(static_cast<unsigned char>(morphology.at(0)))
            && !isAliasIndex(morphology, morphologicalAliases);
        if (badFlags || badMorphology) {
            qCWarning(log) << "An alias index out of range in" << files.affPath << "line" << i + 1;
            return false;
        }
    }

    QByteArray dic;
    if (UserFile::read(files.dicPath, dic, error) != UserFile::ReadStatus::Read) {
        qCWarning(log).noquote() << (error.isEmpty() ? QStringLiteral("Cannot read %1").arg(files.dicPath) : error);
        return false;
    }
    const qint64 count = wordCount(dic);
    const qint64 lineCount = dic.count('\n') + 1;
    if (count > maxWordCount(lineCount)) {
        qCWarning(log) << "The word count" << count << "of" << files.dicPath << "is far more than its" << lineCount
                       << "lines";
        return false;
    }
    if (!utf8Flags && flagAliases == 0 && morphologicalAliases == 0)
        return true;
    const QList<QByteArray> dicLines = lines(dic);
    for (int i = 1; i < dicLines.size(); ++i) {
        const QByteArray &line = dicLines.at(i);
        const QByteArray morphology = morphologicalField(line);
        // The word and its flags end where the morphological field starts.
        const QByteArray entry = line.left(line.size() - morphology.size());
        const int slash = flagSlash(entry);
        QByteArray flags = slash < 0 ? QByteArray() : entry.mid(slash + 1);
        const int end = flags.indexOf(' ');
        if (end >= 0)
            flags.truncate(end);
        if (utf8Flags && !isValidUtf8(flags)) {
            qCWarning(log) << "A flag is not valid UTF-8 in" << files.dicPath << "line" << i + 1;
            return false;
        }
        if ((flagAliases > 0 && slash >= 0 && !isAliasIndex(flags, flagAliases))
            || (morphologicalAliases > 0 && !morphology.isNull() && !isAliasIndex(morphology, morphologicalAliases))) {
            qCWarning(log) << "An alias index out of range in" << files.dicPath << "line" << i + 1;
            return false;
        }
    }
    return true;
}

} // namespace Lexorn
