/*
 * Ranks the languages of each script by the distance between a text's trigram profile and the
 * stored models. A reading, on the calling thread or through std::async, produces a Reading that
 * take() alone moves into the stage, so the worker never touches shared state. modelsOf() then
 * groups a script's languages by model index and caches the groups until new models arrive.
 * guesses() and distances() build one profile per call and reuse computed distances across
 * scripts; neither starts a reading, so the models have to be loaded first.
 */
#include "trigramstage_p.h"

#include "languagetables_p.h"
#include "lexorncore_debug_p.h"
#include "trigrammodels_p.h"
#include "trigramprofile_p.h"

#include <QtCore/QFile>
#include <QtCore/QGlobalStatic>

#include <algorithm>

namespace Lexorn {

namespace {

Q_GLOBAL_STATIC(TrigramStage, s_stage)

} // namespace

TrigramStage &TrigramStage::instance()
{
    return *s_stage;
}

bool TrigramStage::needsReading() const
{
    // A file that opened but gave no models leaves both flags false and is tried again; one that
    // could not be opened costs only an existence check until it appears.
    return !m_modelsRead && (!m_modelsMissing || QFile::exists(TrigramModels::resourcePath()));
}

void TrigramStage::loadModels(const LanguageTables &tables)
{
    // get() blocks until the worker ends and leaves the future invalid. If that reading gave no
    // models, the file is read once more below.
    if (m_reading.valid())
        take(m_reading.get());
    if (needsReading())
        take(read(tables.languagesByScript()));
}

bool TrigramStage::startLoading(const LanguageTables &tables)
{
    if (m_reading.valid()) {
        // A zero wait only polls, so the caller is not held up while the worker still reads.
        if (m_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return true;
        take(m_reading.get());
        return false;
    }
    if (!needsReading())
        return false;
    // std::async keeps its own copy of the hash, so the worker does not depend on the lifetime of
    // the tables.
    m_reading = std::async(std::launch::async, &TrigramStage::read, tables.languagesByScript());
    return true;
}

void TrigramStage::take(Reading reading)
{
    m_modelsMissing = reading.missing;
    if (reading.missing)
        return;
    m_modelsRead = reading.read;
    m_models = std::move(reading.models);
    // The cached groups hold indexes into the replaced table and would point at the wrong models
    // if kept.
    m_scriptModels.clear();
}

TrigramStage::Reading TrigramStage::read(const QHash<int, QStringList> &languagesByScript)
{
    Reading reading;
    TrigramModels::Table models;
    reading.missing = !TrigramModels::load(TrigramModels::resourcePath(), models);
    if (reading.missing)
        return reading;
    // Judged before the filtering below: a file whose models match none of the listed languages
    // still counts as read.
    reading.read = !models.isEmpty();
    TrigramModels::Table compared;
    for (const QStringList &languages : languagesByScript) {
        for (const QString &language : languages) {
            const auto model = models.constFind(language);
            if (model != models.cend())
                compared.insert(language, model.value());
        }
    }
    reading.models = ProfileTable(compared);

    QStringList missing;
    for (const QStringList &languages : languagesByScript) {
        for (const QString &language : languages) {
            if (reading.models.modelOf(language) < 0)
                missing.append(language);
        }
    }
    // A language listed under several scripts was appended once for each; sorting brings the
    // copies together for std::unique.
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    if (!missing.isEmpty())
        qCDebug(LEXORN_CORE_LOG) << "Missing trigrams for languages:" << missing;
    return reading;
}

const QStringList &TrigramStage::unmodelled(int script)
{
    return modelsOf(script).unmodelled;
}

const TrigramStage::ScriptModels &TrigramStage::modelsOf(int script)
{
    auto found = m_scriptModels.find(script);
    if (found != m_scriptModels.end())
        return found.value();
    ScriptModels models;
    const QStringList languages = LanguageTables::instance().languagesOf(script);
    // Walking backwards reverses the order for the groups, while prepending restores it for the
    // rest: from A, B, C, D with separate models for A and C only, the groups are C, A and the
    // unmodelled B, D.
    for (auto name = languages.crbegin(); name != languages.crend(); ++name) {
        const int model = m_models.modelOf(*name);
        if (model < 0) {
            models.unmodelled.prepend(*name);
            continue;
        }
        const auto group = std::find_if(models.groups.begin(), models.groups.end(),
                                        [&](const ModelGroup &g) { return g.model == model; });
        if (group != models.groups.end())
            group->names.append(*name);
        else
            models.groups.push_back({model, {*name}});
    }
    return m_scriptModels.insert(script, std::move(models)).value();
}

QStringList TrigramStage::guesses(const QString &text, const QVector<int> &scripts, int itemLimit,
                                  double confidenceLimit, bool rankAll)
{
    QStringList guesses;
    if (text.size() < minTextLength)
        return guesses;
    // One profile and one comparison per distinct model serve every script.
    const TrigramProfile profile(text);
    QHash<int, qint64> distances;
    // Both limits start afresh for each script, and the results follow the order of the scripts,
    // not one common ranking.
    for (int script : scripts)
        guesses += scoreLanguages(text, profile, script, itemLimit, confidenceLimit, rankAll, distances);
    return guesses;
}

std::vector<TrigramStage::Distance> TrigramStage::distances(const QString &text, const QVector<int> &scripts)
{
    std::vector<Distance> result;
    if (text.size() < minTextLength)
        return result;
    const TrigramProfile profile(text);
    QHash<int, qint64> distances;
    for (int script : scripts) {
        for (const Group &group : rankedGroups(profile, script, distances)) {
            for (const QString &name : group.group->names)
                result.push_back({name, group.distance});
        }
    }
    // Merges the separate rankings of the scripts into one.
    std::stable_sort(result.begin(), result.end(),
                     [](const Distance &a, const Distance &b) { return a.distance < b.distance; });
    return result;
}

std::vector<TrigramStage::Group> TrigramStage::rankedGroups(const TrigramProfile &profile, int script,
                                                            QHash<int, qint64> &distances)
{
    const std::vector<ModelGroup> &modelGroups = modelsOf(script).groups;
    std::vector<int> unscored;
    for (const ModelGroup &group : modelGroups) {
        if (!distances.contains(group.model))
            unscored.push_back(group.model);
    }
    const std::vector<qint64> computed = m_models.distances(profile, unscored);
    for (size_t i = 0; i < unscored.size(); ++i)
        distances.insert(unscored[i], computed[i]);
    std::vector<Group> groups;
    groups.reserve(modelGroups.size());
    // These pointers lead into the cache of modelsOf(), so the result must not be kept across a
    // take() that clears it.
    for (const ModelGroup &group : modelGroups)
        groups.push_back({&group, distances.value(group.model)});
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group &a, const Group &b) { return a.distance < b.distance; });
    return groups;
}

QStringList TrigramStage::scoreLanguages(const QString &text, const TrigramProfile &profile, int script,
                                         int itemLimit, double confidenceLimit, bool rankAll,
                                         QHash<int, qint64> &distances)
{
    const std::vector<Group> groups = rankedGroups(profile, script, distances);
    QStringList result;
    // For a profile of 20 trigrams the best distance must be below 20 * 300 = 6000.
    const bool scored =
        !groups.empty() && groups.front().distance < qint64(profile.size()) * TrigramModels::profileSize;
    if (!scored)
        qCDebug(LEXORN_CORE_LOG) << "No scores for" << text;
    // A word none of whose trigrams a model holds is still a word of one of them.
    if (rankAll) {
        for (const Group &group : groups)
            result += group.group->names;
        return result;
    }
    if (!scored)
        return result;

    // The best model, then the runners-up while the relative distance gaps
    // add up to less than the confidence limit.
    auto it = groups.cbegin();
    const Group *guess = &*it;
    qint64 previous = it->distance;
    int count = 0;
    double confidence = 0.0;
    // Each step adds the previous guess, not the one just measured. With distances 1000, 1250,
    // 2500 and a confidence limit of 0.5, the gaps are 250/1250 = 0.2 and 1250/2500 = 0.5; the sum
    // of 0.7 ends the walk with the first two added and the third left out. The count is of
    // groups, so names sharing a model use up one item together.
    for (++it; it != groups.cend() && count < itemLimit && confidence < confidenceLimit; ++it) {
        confidence += double(it->distance - previous) / double(it->distance);
        ++count;
        result += guess->group->names;
        guess = &*it;
        previous = it->distance;
    }
    // The last guess is still pending when the groups run out before a limit is reached, as with a
    // single group.
    if (count < itemLimit && confidence < confidenceLimit)
        result += guess->group->names;
    return result;
}

} // namespace Lexorn
