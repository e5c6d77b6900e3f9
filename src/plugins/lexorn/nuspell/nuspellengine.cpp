/*
 * Lets Nuspell spell and suggest for QString words. load() tests the files before Nuspell parses
 * them, and spell() and suggest() then encode the word into one shared buffer and pass that on.
 * Exceptions end in these methods, as a null pointer, false or an empty list. As both const
 * methods write to the buffer, calls on one engine must not overlap between threads.
 */
#include "nuspellengine.h"

#include "affixfilecheck.h"
#include "lexornnuspell_debug_p.h"
#include "utf8encoder.h"

#include <QtCore/QFile>

#include <unicode/ucnv.h>

#include <fstream>
#include <vector>

namespace Lexorn {

namespace {

// std::ifstream takes bytes, so the name is put into the encoding Qt uses for file names; letters
// outside ASCII depend on it.
std::string nativePath(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), size_t(encoded.size()));
}

// Nuspell's reasons span several lines, each starting with "Nuspell error:".
QString reasonOf(const std::exception &error)
{
    // simplified() turns the line breaks into spaces, so the reason fits on one line of the log.
    return QString::fromUtf8(error.what()).simplified();
}

// Nuspell's own reading of the name before it asks ICU for a converter; it
// crashes when there is none.
bool isKnownEncoding(const QByteArray &encoding)
{
    QByteArray name = encoding.toUpper();
    if (name == "UTF-8" || name == "UTF8")
        return true;
    if (name.startsWith("MICROSOFT-"))
        name.remove(0, 10);
    UErrorCode error = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(name.constData(), &error);
    if (converter)
        ucnv_close(converter);
    return U_SUCCESS(error) && converter;
}

} // namespace

QSharedPointer<NuspellEngine> NuspellEngine::load(const DictionaryLocator::Files &files)
{
    // A crash cannot be caught like an exception, so these tests must come before the streams are
    // handed to Nuspell.
    if (!files.checkReadable(LEXORN_NUSPELL_LOG)
        || !AffixFileCheck::isLoadable(files, LEXORN_NUSPELL_LOG, isKnownEncoding))
        return {};
    try {
        std::ifstream aff(nativePath(files.affPath));
        std::ifstream dic(nativePath(files.dicPath));
        // The shared pointer owns the engine before parsing starts, so an exception from
        // load_aff_dic() also frees the half-loaded engine.
        QSharedPointer<NuspellEngine> engine(new NuspellEngine);
        engine->m_dictionary.load_aff_dic(aff, dic);
        qCDebug(LEXORN_NUSPELL_LOG) << "Loaded the dictionary" << files.affPath << files.dicPath;
        return engine;
    } catch (const std::exception &error) {
        qCWarning(LEXORN_NUSPELL_LOG) << "Cannot load the dictionary" << files.affPath << files.dicPath << ":"
                                      << reasonOf(error);
    } catch (...) {
        qCWarning(LEXORN_NUSPELL_LOG) << "Cannot load the dictionary" << files.affPath << files.dicPath;
    }
    return {};
}

NuspellEngine::~NuspellEngine() = default;

bool NuspellEngine::spell(const QString &word) const
{
    // A word that cannot be encoded gets the same answer as one Nuspell does not know: it is not
    // correct.
    if (!Utf8Encoder::encode(word, m_buffer))
        return false;
    try {
        return m_dictionary.spell(m_buffer);
    } catch (...) {
        return false;
    }
}

QStringList NuspellEngine::suggest(const QString &word) const
{
    if (!Utf8Encoder::encode(word, m_buffer))
        return {};
    std::vector<std::string> found;
    try {
        // If this throws, whatever was already put into the vector is dropped and the caller gets
        // an empty list.
        m_dictionary.suggest(m_buffer, found);
    } catch (...) {
        return {};
    }
    QStringList suggestions;
    suggestions.reserve(int(found.size()));
    for (const std::string &suggestion : found)
        suggestions.append(QString::fromUtf8(suggestion.data(), int(suggestion.size())));
    return suggestions;
}

} // namespace Lexorn
