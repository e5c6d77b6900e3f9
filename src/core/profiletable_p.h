#ifndef LEXORN_PROFILETABLE_P_H
#define LEXORN_PROFILETABLE_P_H

#include "trigrammodels_p.h"
#include "trigramprofile_p.h"

#include <QtCore/QHash>

#include <vector>

namespace Lexorn {

/**
 * The trigram models of identification in flat form: each distinct model
 * once, however many locale names it is stored under, and for every trigram
 * the places it has in the models that hold it, so that one look-up per
 * trigram of a text serves all models compared with it.
 */
class LEXORNCORE_EXPORT ProfileTable
{
public:
    ProfileTable() = default;
    /// Places of -1 count as absent; a name stored twice keeps the model
    /// read last, as a look-up in @p models finds it.
    explicit ProfileTable(const TrigramModels::Table &models);

    /// The index of the model stored for @p name, or -1.
    int modelOf(const QString &name) const;

    /// The distance of @p profile from each model of @p models (indices),
    /// in that order; smaller is closer.
    std::vector<qint64> distances(const TrigramProfile &profile, const std::vector<int> &models) const;

private:
    struct Posting {
        int model;
        int place;
    };
    struct Postings {
        const Posting *begin;
        const Posting *end;
    };
    Postings postingsOf(const TrigramProfile &profile, int index) const;
    size_t slotOf(TrigramProfile::Key key) const;

    // The postings of the three-unit trigrams, trigram by trigram.
    std::vector<Posting> m_postings;
    // Each trigram's postings, m_postings[begin] up to m_postings[end], by
    // key hash; a free slot begins at -1.
    struct Slot {
        TrigramProfile::Key key;
        int begin;
        int end;
    };
    std::vector<Slot> m_slots;
    int m_slotBits = 0;
    // Trigrams of any other length, which no three-unit key can stand for.
    QHash<QString, std::vector<Posting>> m_otherTrigrams;
    QHash<QString, int> m_modelOfName;
    int m_modelCount = 0;
};

} // namespace Lexorn

#endif
