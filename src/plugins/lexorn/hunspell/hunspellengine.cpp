#include "hunspellengine.h"

#include "lexornhunspell_debug_p.h"

#include <QtCore/QFile>
#include <QtCore/QTextCodec>

#include <hunspell.hxx>

namespace Lexorn {

namespace {

// Hunspell's own limit for words in 8-bit dictionaries. It takes longer
// words in UTF-8 ones (up to 300 bytes), but spends a tenth of a second and
// more to find no suggestion for them; no real word comes near this length.
constexpr int maxWordLength = 100;

bool openForReading(QFile &file)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    qCWarning(LEXORN_HUNSPELL_LOG) << "Cannot read the dictionary file" << file.fileName() << file.errorString();
    return false;
}

// Hunspell loads a word list whose first line is not a word count as an empty
// dictionary without telling anyone, which would flag every word.
bool hasWordCount(QFile &dic)
{
    QByteArray line = dic.readLine(256);
    if (line.startsWith("\xef\xbb\xbf"))
        line.remove(0, 3);
    line = line.trimmed();
    int digits = 0;
    while (digits < line.size() && line.at(digits) >= '0' && line.at(digits) <= '9')
        ++digits;
    bool ok = false;
    const int count = line.left(digits).toInt(&ok);
    if (ok && count > 0)
        return true;
    qCWarning(LEXORN_HUNSPELL_LOG) << "The dictionary file" << dic.fileName() << "does not start with a word count";
    return false;
}

// Hunspell's names of 8-bit character sets, as Qt knows them.
QTextCodec *codecFor(const QByteArray &encoding)
{
    if (encoding == "microsoft-cp1251")
        return QTextCodec::codecForName("windows-1251");
    return QTextCodec::codecForName(encoding);
}

char *appendUtf8(char *out, uint codePoint)
{
    if (codePoint < 0x800) {
        *out++ = char(0xc0 | (codePoint >> 6));
    } else {
        if (codePoint < 0x10000) {
            *out++ = char(0xe0 | (codePoint >> 12));
        } else {
            *out++ = char(0xf0 | (codePoint >> 18));
            *out++ = char(0x80 | ((codePoint >> 12) & 0x3f));
        }
        *out++ = char(0x80 | ((codePoint >> 6) & 0x3f));
    }
    *out++ = char(0x80 | (codePoint & 0x3f));
    return out;
}

} // namespace

QSharedPointer<HunspellEngine> HunspellEngine::load(const DictionaryLocator::Files &files)
{
    QFile aff(files.affPath);
    QFile dic(files.dicPath);
    if (!openForReading(aff) || !openForReading(dic) || !hasWordCount(dic))
        return {};
    try {
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(files.affPath).constData(),
                                                   QFile::encodeName(files.dicPath).constData());
        const QByteArray encoding = hunspell->get_dic_encoding();
        QTextCodec *codec = nullptr;
        if (encoding != "UTF-8") {
            codec = codecFor(encoding);
            if (!codec) {
                qCWarning(LEXORN_HUNSPELL_LOG) << "Unknown character set" << encoding << "in" << files.affPath;
                return {};
            }
        }
        qCDebug(LEXORN_HUNSPELL_LOG) << "Loaded the dictionary" << files.affPath << files.dicPath << encoding;
        return QSharedPointer<HunspellEngine>(new HunspellEngine(std::move(hunspell), codec));
    } catch (...) {
        qCWarning(LEXORN_HUNSPELL_LOG) << "Cannot load the dictionary" << files.affPath << files.dicPath;
        return {};
    }
}

HunspellEngine::HunspellEngine(std::unique_ptr<Hunspell> hunspell, QTextCodec *codec)
    : m_hunspell(std::move(hunspell))
    , m_codec(codec)
{
}

HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::spell(const QString &word) const
{
    if (word.size() > maxWordLength || !encode(word))
        return false;
    try {
        return m_hunspell->spell(m_buffer);
    } catch (...) {
        return false;
    }
}

QStringList HunspellEngine::suggest(const QString &word) const
{
    if (word.isEmpty() || word.size() > maxWordLength || !encode(word))
        return {};
    std::vector<std::string> found;
    try {
        found = m_hunspell->suggest(m_buffer);
    } catch (...) {
        return {};
    }
    QStringList suggestions;
    suggestions.reserve(int(found.size()));
    for (const std::string &suggestion : found)
        suggestions.append(decode(suggestion));
    return suggestions;
}

bool HunspellEngine::encode(const QString &word) const
{
    if (!m_codec)
        return encodeUtf8(word);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = m_codec->fromUnicode(word.constData(), word.size(), &state);
    if (state.invalidChars > 0 || bytes.contains('\0'))
        return false;
    m_buffer.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

// QString::toUtf8() would allocate for every word and turn an unpaired
// surrogate into '?', which the dictionary may well accept.
bool HunspellEngine::encodeUtf8(const QString &word) const
{
    const ushort *const begin = reinterpret_cast<const ushort *>(word.constData());
    const ushort *const end = begin + word.size();
    // Most words are ASCII: copy them without the multi-byte branches. The
    // test is false for NUL, which no dictionary word holds.
    m_buffer.resize(size_t(word.size()));
    char *out = &m_buffer[0];
    const ushort *in = begin;
    while (in < end && uint(*in) - 1u < 0x7fu)
        *out++ = char(*in++);
    if (in == end)
        return true;

    const size_t asciiPrefix = size_t(in - begin);
    m_buffer.resize(asciiPrefix + size_t(end - in) * 3);
    out = &m_buffer[asciiPrefix];
    while (in < end) {
        const uint unit = *in++;
        if (unit < 0x80) {
            if (unit == 0)
                return false;
            *out++ = char(unit);
        } else if (!QChar::isSurrogate(unit)) {
            out = appendUtf8(out, unit);
        } else if (QChar::isHighSurrogate(unit) && in < end && QChar::isLowSurrogate(*in)) {
            out = appendUtf8(out, QChar::surrogateToUcs4(ushort(unit), *in++));
        } else {
            return false;
        }
    }
    m_buffer.resize(size_t(out - m_buffer.data()));
    return true;
}

QString HunspellEngine::decode(const std::string &text) const
{
    if (!m_codec)
        return QString::fromUtf8(text.data(), int(text.size()));
    return m_codec->toUnicode(text.data(), int(text.size()));
}

} // namespace Lexorn
