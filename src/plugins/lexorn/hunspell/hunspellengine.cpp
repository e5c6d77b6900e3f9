/*
 * Loads dictionaries through the Hunspell library and converts between Qt strings and the bytes of
 * the dictionary's character set. load() checks the files, builds the library object and picks the
 * codec once. After that spell() and suggest() pass each word through encode(), which leaves it in
 * the shared m_buffer, and suggest() turns the results back with decode(). Exceptions stop here:
 * they become a null engine, a misspelled word or an empty list.
 */
#include "hunspellengine.h"

#include "affixfilecheck.h"
#include "controlcharacter_p.h"
#include "lexornhunspell_debug_p.h"
#include "utf8encoder.h"

#include <QtCore/QFile>
#include <QTextCodec>

#include <hunspell.hxx>

#include <algorithm>

namespace Lexorn {

namespace {

// Hunspell loads a word list whose first line is not a word count as an empty
// dictionary without telling anyone, which would flag every word.
bool hasWordCount(const QString &path)
{
    QFile dic(path);
    if (!dic.open(QIODevice::ReadOnly)) {
        qCWarning(LEXORN_HUNSPELL_LOG) << "Cannot read the dictionary file" << path << dic.errorString();
        return false;
    }
    // At most 256 bytes are read, so a large file without line breaks is not pulled into memory
    // for this test.
    if (AffixFileCheck::wordCount(dic.readLine(256)) > 0)
        return true;
    qCWarning(LEXORN_HUNSPELL_LOG) << "The dictionary file" << path << "does not start with a word count";
    return false;
}

// Hunspell's names of 8-bit character sets, as Qt knows them.
QTextCodec *codecFor(const QByteArray &encoding)
{
    if (encoding == "microsoft-cp1251")
        return QTextCodec::codecForName("windows-1251");
    return QTextCodec::codecForName(encoding);
}

} // namespace

QSharedPointer<HunspellEngine> HunspellEngine::load(const DictionaryLocator::Files &files)
{
    if (!files.checkReadable(LEXORN_HUNSPELL_LOG) || !hasWordCount(files.dicPath)
        || !AffixFileCheck::isLoadable(files, LEXORN_HUNSPELL_LOG))
        return {};
    try {
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(files.affPath).constData(),
                                                   QFile::encodeName(files.dicPath).constData());
        const QByteArray encoding = hunspell->get_dic_encoding();
        QTextCodec *codec = nullptr;
        if (encoding != "UTF-8") {
            codec = codecFor(encoding);
            // A null codec stands for UTF-8 from here on, so carrying on would feed UTF-8 bytes to
            // a dictionary in another character set.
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

// Defaulted here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::spell(const QString &word) const
{
    if (!encode(word))
        return false;
    try {
        return m_hunspell->spell(m_buffer);
    } catch (...) {
        return false;
    }
}

QStringList HunspellEngine::suggest(const QString &word) const
{
    if (!encode(word))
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
        return Utf8Encoder::encode(word, m_buffer);
    // The codec counts only characters it has no bytes for. ASCII control characters do have them,
    // so they need a test of their own.
    if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return isControlCharacter(c.unicode()); }))
        return false;
    // A fresh state for each word starts the count of invalid characters at zero, and IgnoreHeader
    // keeps a byte order mark out of the result.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = m_codec->fromUnicode(word.constData(), word.size(), &state);
    // The codec puts a substitute where a character does not fit, and the library would then look
    // up a different word. In an ISO-8859-1 dictionary, "ž" ends here.
    if (state.invalidChars > 0)
        return false;
    m_buffer.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

QString HunspellEngine::decode(const std::string &text) const
{
    if (!m_codec)
        return QString::fromUtf8(text.data(), int(text.size()));
    return m_codec->toUnicode(text.data(), int(text.size()));
}

} // namespace Lexorn
