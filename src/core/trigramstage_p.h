#ifndef LEXORN_TRIGRAMSTAGE_P_H
#define LEXORN_TRIGRAMSTAGE_P_H

#include "profiletable_p.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <future>
#include <vector>

namespace Lexorn {

class LanguageTables;

/**
 * The second stage of identification: the languages of a text's scripts
 * ranked by how close the text's trigram profile is to theirs. The models
 * are read once per process, when the file first gives a language.
 */
class TrigramStage
{
public:
    /// Texts shorter than this (in code units) are not compared.
    static constexpr int minTextLength = 5;

    static TrigramStage &instance();

    /// Reads the model file unless it gave languages before, keeping the
    /// models of the languages of @p tables' scripts; waits for a reading
    /// startLoading() began.
    void loadModels(const LanguageTables &tables);
    /// Begins what loadModels() does on a worker thread, unless done or
    /// begun, and returns at once whether the reading still goes on.
    bool startLoading(const LanguageTables &tables);

    /**
     * The closest languages of each of @p scripts: the best, then the
     * runners-up while their relative distance gaps add up to less than
     * @p confidenceLimit, at most @p itemLimit of them; with @p rankAll
     * every language that has a model, closest first.
     */
    QStringList guesses(const QString &text, const QVector<int> &scripts, int itemLimit, double confidenceLimit,
                        bool rankAll);

    /// The languages of @p script without a model, newest first: the
    /// dictionaries alone tell them apart.
    const QStringList &unmodelled(int script);

    struct Distance {
        QString language;
        // Smaller is closer.
        qint64 distance;
    };
    /// Every language of @p scripts that has a model, closest first; none
    /// for a text too short to compare.
    std::vector<Distance> distances(const QString &text, const QVector<int> &scripts);

private:
    struct ModelGroup {
        int model;
        QStringList names;
    };
    // A script's languages as the trigram walk takes them.
    struct ScriptModels {
        // Those with a model, grouped by model: names that share one model
        // take one place in the walk together, in the order QLocale lists them.
        std::vector<ModelGroup> groups;
        // Those without a model, newest first.
        QStringList unmodelled;
    };
    struct Group {
        const ModelGroup *group;
        qint64 distance;
    };
    // What reading the model file gave.
    struct Reading {
        ProfileTable models;
        bool missing = false;
        bool read = false;
    };
    // Touches nothing but the file and its arguments, so that it may run on
    // any thread.
    static Reading read(const QHash<int, QStringList> &languagesByScript);
    bool needsReading() const;
    void take(Reading reading);

    const ScriptModels &modelsOf(int script);
    // The model groups of @p script, closest first; @p distances keeps
    // those computed for the text's other scripts.
    std::vector<Group> rankedGroups(const TrigramProfile &profile, int script, QHash<int, qint64> &distances);
    QStringList scoreLanguages(const QString &text, const TrigramProfile &profile, int script, int itemLimit,
                               double confidenceLimit, bool rankAll, QHash<int, qint64> &distances);

    // The models of the languages that have a dictionary: no other is compared.
    ProfileTable m_models;
    // Whether the model file gave any language; until it does, it is read
    // again at each identification.
    bool m_modelsRead = false;
    // Whether reading it failed: it is then read again only once a library
    // carrying it has been loaded, and its absence is told once.
    bool m_modelsMissing = false;
    std::future<Reading> m_reading;
    // Filled for each script when first asked after the models were read.
    QHash<int, ScriptModels> m_scriptModels;
};

} // namespace Lexorn

#endif
