#include "combiningclient.h"

#include "combiningdictionary.h"
#include "lexorncombining_debug_p.h"
#include "spellingengine.h"

#ifdef LEXORN_WITH_NUSPELL
#include "nuspellengine.h"
#endif
#ifdef LEXORN_WITH_HUNSPELL
#include "hunspellengine.h"
#endif
#ifdef LEXORN_WITH_ASPELL
#include "aspelldictionarylist.h"
#include "aspellspellingengine.h"
#endif

#include <algorithm>

namespace Lexorn {

CombiningClient::CombiningClient(QObject *parent)
    : Client(parent)
{
#ifdef LEXORN_WITH_NUSPELL
    m_hunspellFormat.push_back(std::make_unique<HunspellFormatBackend>(&NuspellEngine::load, LEXORN_COMBINING_LOG));
#endif
#ifdef LEXORN_WITH_HUNSPELL
    m_hunspellFormat.push_back(std::make_unique<HunspellFormatBackend>(&HunspellEngine::load, LEXORN_COMBINING_LOG));
#endif
#ifdef LEXORN_WITH_ASPELL
    m_aspellCodes = AspellDictionaryList::installed();
#endif
    if (!m_hunspellFormat.empty())
        m_hunspellFormatCodes = m_hunspellFormat.front()->languages();
    m_languages = m_hunspellFormatCodes + m_aspellCodes;
    std::sort(m_languages.begin(), m_languages.end());
    m_languages.erase(std::unique(m_languages.begin(), m_languages.end()), m_languages.end());
}

CombiningClient::~CombiningClient() = default;

// Above every backend whose engines it uses, so that it is the default: on
// real misspellings its first suggestion is right more often than any single
// engine's (bench/suggestions), while words are checked as before.
int CombiningClient::reliability() const
{
    return 70;
}

QString CombiningClient::wordListOf(const QString &language) const
{
    if (m_hunspellFormat.empty() || !m_hunspellFormatCodes.contains(language))
        return QString();
    return m_hunspellFormat.front()->wordListOf(language);
}

SpellerPlugin *CombiningClient::createSpeller(const QString &language)
{
    if (m_hunspellFormat.empty()) {
        qCWarning(LEXORN_COMBINING_LOG) << "No engine can load the dictionary" << language;
        return nullptr;
    }
    QSharedPointer<SpellingEngine> checking;
    if (m_hunspellFormatCodes.contains(language)) {
        // An engine that refuses the files leaves them to the next one.
        for (const auto &backend : m_hunspellFormat) {
            if ((checking = backend->engine(language)))
                break;
        }
    }
    QVector<CombiningDictionary::EngineOpener> suggesting;
#ifdef LEXORN_WITH_ASPELL
    if (m_aspellCodes.contains(language)) {
        // Aspell checks only the codes no Hunspell-format engine serves, and
        // is opened for those at once.
        if (checking)
            suggesting.append([language] { return QSharedPointer<SpellingEngine>(AspellSpellingEngine::open(language)); });
        else
            checking = AspellSpellingEngine::open(language);
    }
#endif
    if (!checking) {
        qCWarning(LEXORN_COMBINING_LOG) << "No engine can load the dictionary" << language;
        return nullptr;
    }
    return new CombiningDictionary(language, checking, suggesting, m_hunspellFormat.front()->personalStore(language));
}

QStringList CombiningClient::languages() const
{
    return m_languages;
}

QString CombiningClient::name() const
{
    return QStringLiteral("Lexorn");
}

} // namespace Lexorn
