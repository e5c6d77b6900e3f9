/*
 * Tests a dictionary's files as raw bytes, without asking Nuspell to parse them. isLoadable()
 * splits the affix file into lines and fields and looks at the character set and the kind of
 * flags. Unless the flags are UTF-8 it stops there; otherwise it goes through the affix lines
 * again for their flags and then reads the dictionary file. A file that cannot be read also makes
 * the result false, with a warning.
 */
#include "nuspellaffixcheck.h"

#include "userfile.h"

#include <QtCore/QTextCodec>

#include <unicode/ucnv.h>

namespace Lexorn {

namespace {

// The directives whose value is a flag or a string of flags.
bool carriesFlags(const QByteArray &directive)
{
    // The names are compared exactly, so a directive in lower case is not recognised.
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

bool isValidUtf8(const QByteArray &bytes)
{
    // The decoded text is thrown away and just the counters matter: invalidChars for malformed
    // bytes, remainingChars for a sequence cut short at the end, such as a lone first byte of a
    // two-byte letter.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The flags after the first unescaped slash of @p text, or empty.
QByteArray flagsAfterSlash(const QByteArray &text)
{
    // A backslash skips the character after it, so "km\/h/AB" gives "AB" and not "h/AB".
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\')
            ++i;
        else if (text.at(i) == '/')
            return text.mid(i + 1);
    }
    return {};
}

// Empty lines are kept, so that an index plus one is the line number given in warnings. A byte
// order mark would otherwise stick to the first directive and hide it.
QList<QByteArray> lines(QByteArray data)
{
    if (data.startsWith("\xef\xbb\xbf"))
        data.remove(0, 3);
    QList<QByteArray> result = data.split('\n');
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

// Runs of spaces and tabs count as one separator. An empty line gives one empty field, so callers
// may read the first field without a test.
QList<QByteArray> fields(const QByteArray &line)
{
    return line.simplified().split(' ');
}

// Nuspell's own reading of the name before it asks ICU for a converter.
bool isKnownEncoding(QByteArray name)
{
    name = name.toUpper();
    if (name == "UTF-8" || name == "UTF8")
        return true;
    // ICU is asked for the rest of the name: "microsoft-cp1250" is looked up as "CP1250".
    if (name.startsWith("MICROSOFT-"))
        name.remove(0, 10);
    UErrorCode error = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(name.constData(), &error);
    if (converter)
        ucnv_close(converter);
    return U_SUCCESS(error) && converter;
}

// The flag strings of one affix file line.
QList<QByteArray> affixLineFlags(const QList<QByteArray> &tokens)
{
    const QByteArray &directive = tokens.at(0);
    if (tokens.size() < 2)
        return {};
    // The affix's own flag is the second field; a rule may add more behind the slash of the
    // fourth. "SFX A y ies/B" gives "A" and "B", while the header "SFX A Y 2" gives "A" and an
    // empty string, which passes as valid.
    if (directive == "PFX" || directive == "SFX") {
        QList<QByteArray> flags {tokens.at(1)};
        if (tokens.size() > 3)
            flags.append(flagsAfterSlash(tokens.at(3)));
        return flags;
    }
    // Flags can follow a slash in the first two patterns: "CHECKCOMPOUNDPATTERN o/X b/Y" gives "X"
    // and "Y". A further field is not looked at.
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

bool hasValidFlags(const QList<QByteArray> &flags)
{
    for (const QByteArray &flag : flags) {
        if (!isValidUtf8(flag))
            return false;
    }
    return true;
}

} // namespace

bool NuspellAffixCheck::isLoadable(const DictionaryLocator::Files &files, LockedLineFile::Log log)
{
    QByteArray aff;
    QString error;
    if (UserFile::read(files.affPath, aff, error) != UserFile::ReadStatus::Read) {
        qCWarning(log).noquote() << (error.isEmpty() ? QStringLiteral("Cannot read %1").arg(files.affPath) : error);
        return false;
    }
    const QList<QByteArray> affLines = lines(aff);
    bool utf8Flags = false;
    for (const QByteArray &line : affLines) {
        const QList<QByteArray> tokens = fields(line);
        if (tokens.size() < 2)
            continue;
        if (tokens.at(0) == "SET" && !isKnownEncoding(tokens.at(1))) {
            qCWarning(log) << "Unknown character set" << tokens.at(1) << "in" << files.affPath;
            return false;
        }
        // The last FLAG line decides. It may stand below lines that carry flags, so these are
        // examined in a second pass, once the whole file has been seen.
        if (tokens.at(0) == "FLAG")
            utf8Flags = tokens.at(1).toUpper() == "UTF-8";
    }
    if (!utf8Flags)
        return true;

    for (int i = 0; i < affLines.size(); ++i) {
        if (!hasValidFlags(affixLineFlags(fields(affLines.at(i))))) {
            qCWarning(log) << "A flag is not valid UTF-8 in" << files.affPath << "line" << i + 1;
            return false;
        }
    }
    QByteArray dic;
    if (UserFile::read(files.dicPath, dic, error) != UserFile::ReadStatus::Read) {
        qCWarning(log).noquote() << (error.isEmpty() ? QStringLiteral("Cannot read %1").arg(files.dicPath) : error);
        return false;
    }
    const QList<QByteArray> dicLines = lines(dic);
    for (int i = 1; i < dicLines.size(); ++i) {
        const QByteArray entry = dicLines.at(i).left(dicLines.at(i).indexOf('\t'));
        QByteArray flags = flagsAfterSlash(entry);
        const int end = flags.indexOf(' ');
        if (end >= 0)
            flags.truncate(end);
        if (!isValidUtf8(flags)) {
            qCWarning(log) << "A flag is not valid UTF-8 in" << files.dicPath << "line" << i + 1;
            return false;
        }
    }
    return true;
}

} // namespace Lexorn
