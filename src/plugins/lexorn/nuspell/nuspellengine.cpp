#include "nuspellengine.h"

#include "lexornnuspell_debug_p.h"
#include "nuspellaffixcheck.h"
#include "utf8encoder.h"

#include <QtCore/QFile>

#include <fstream>
#include <vector>

namespace Lexorn {

namespace {

std::string nativePath(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return std::string(encoded.constData(), size_t(encoded.size()));
}

// Nuspell's reasons span several lines, each starting with "Nuspell error:".
QString reasonOf(const std::exception &error)
{
    return QString::fromUtf8(error.what()).simplified();
}

} // namespace

QSharedPointer<NuspellEngine> NuspellEngine::load(const DictionaryLocator::Files &files)
{
    if (!files.checkReadable(LEXORN_NUSPELL_LOG) || !NuspellAffixCheck::isLoadable(files, LEXORN_NUSPELL_LOG))
        return {};
    try {
        std::ifstream aff(nativePath(files.affPath));
        std::ifstream dic(nativePath(files.dicPath));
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
