#include "profiletable_p.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Lexorn {

namespace {

using Places = std::vector<std::pair<QString, int>>;

// A model's trigrams and places as a look-up finds them, in trigram order, so
// that equal models compare equal whatever order their entries were read in.
Places placesOf(const TrigramModels::Model &model)
{
    Places places;
    places.reserve(size_t(model.size()));
    for (auto it = model.cbegin(); it != model.cend(); ++it) {
        // A trigram read twice is found with the place read last, which
        // comes first in the hash; the other entries are skipped.
        if (!places.empty() && places.back().first == it.key())
            continue;
        places.emplace_back(it.key(), it.value());
    }
    std::sort(places.begin(), places.end());
    places.erase(std::remove_if(places.begin(), places.end(), [](const auto &entry) { return entry.second == -1; }),
                 places.end());
    return places;
}

} // namespace

ProfileTable::ProfileTable(const TrigramModels::Table &models)
{
    QStringList names = models.keys();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::map<Places, int> indexOfModel;
    struct KeyedPosting {
        TrigramProfile::Key key;
        Posting posting;
    };
    std::vector<KeyedPosting> keyed;
    for (const QString &name : qAsConst(names)) {
        Places places = placesOf(models.value(name));
        const auto known = indexOfModel.find(places);
        if (known != indexOfModel.end()) {
            m_modelOfName.insert(name, known->second);
            continue;
        }
        const int model = m_modelCount++;
        m_modelOfName.insert(name, model);
        for (const auto &entry : places) {
            bool isLong = false;
            const TrigramProfile::Key key = TrigramProfile::keyOf(entry.first, &isLong);
            if (isLong)
                m_otherTrigrams[entry.first].push_back({model, entry.second});
            else
                keyed.push_back({key, {model, entry.second}});
        }
        indexOfModel.emplace(std::move(places), model);
    }

    std::sort(keyed.begin(), keyed.end(), [](const KeyedPosting &a, const KeyedPosting &b) {
        return a.key != b.key ? a.key < b.key : a.posting.model < b.posting.model;
    });
    std::vector<TrigramProfile::Key> keys;
    std::vector<int> starts;
    m_postings.reserve(keyed.size());
    for (const KeyedPosting &entry : keyed) {
        if (keys.empty() || keys.back() != entry.key) {
            keys.push_back(entry.key);
            starts.push_back(int(m_postings.size()));
        }
        m_postings.push_back(entry.posting);
    }
    starts.push_back(int(m_postings.size()));

    // An open-addressing index of the keys, at most half full.
    size_t slotCount = 16;
    while (slotCount < 2 * keys.size())
        slotCount *= 2;
    m_slotBits = 0;
    while ((size_t(1) << m_slotBits) < slotCount)
        ++m_slotBits;
    m_slots.assign(slotCount, {0, -1, -1});
    for (size_t at = 0; at < keys.size(); ++at) {
        size_t slot = slotOf(keys[at]);
        while (m_slots[slot].begin >= 0)
            slot = (slot + 1) & (slotCount - 1);
        m_slots[slot] = {keys[at], starts[at], starts[at + 1]};
    }
}

size_t ProfileTable::slotOf(TrigramProfile::Key key) const
{
    return size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - m_slotBits));
}

int ProfileTable::modelOf(const QString &name) const
{
    return m_modelOfName.value(name, -1);
}

ProfileTable::Postings ProfileTable::postingsOf(const TrigramProfile &profile, int index) const
{
    if (TrigramProfile::isLongForm(profile.key(index))) {
        const auto other = m_otherTrigrams.constFind(profile.trigram(index));
        if (other == m_otherTrigrams.cend())
            return {nullptr, nullptr};
        return {other->data(), other->data() + other->size()};
    }
    if (m_slots.empty())
        return {nullptr, nullptr};
    const TrigramProfile::Key key = profile.key(index);
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = slotOf(key); m_slots[slot].begin >= 0; slot = (slot + 1) & mask) {
        if (m_slots[slot].key == key)
            return {m_postings.data() + m_slots[slot].begin, m_postings.data() + m_slots[slot].end};
    }
    return {nullptr, nullptr};
}

std::vector<qint64> ProfileTable::distances(const TrigramProfile &profile, const std::vector<int> &models) const
{
    // Only trigrams a model knows are ranked: each is compared with its
    // position among the found ones, every other trigram read costs a full
    // profile, and a model is done once a whole profile's worth has been
    // found. The costs of the trigrams a model missed are added at the end,
    // so that a trigram costs only a look at the models that hold it.
    const size_t count = models.size();
    std::vector<int> slotOfModel(size_t(m_modelCount), -1);
    for (size_t slot = 0; slot < count; ++slot)
        slotOfModel[size_t(models[slot])] = int(slot);
    std::vector<qint64> sums(count, 0);
    std::vector<int> found(count, -1);
    // How many trigrams of the profile each model read before it was done.
    std::vector<int> read(count, profile.size());
    size_t open = count;
    for (int index = 0; index < profile.size() && open > 0; ++index) {
        const Postings postings = postingsOf(profile, index);
        for (const Posting *posting = postings.begin; posting != postings.end; ++posting) {
            const int slot = slotOfModel[size_t(posting->model)];
            if (slot < 0 || found[size_t(slot)] == TrigramModels::profileSize - 1)
                continue;
            const int position = ++found[size_t(slot)];
            sums[size_t(slot)] += qAbs(qint64(position) - posting->place);
            if (position == TrigramModels::profileSize - 1) {
                read[size_t(slot)] = index + 1;
                --open;
            }
        }
    }
    for (size_t slot = 0; slot < count; ++slot)
        sums[slot] += qint64(TrigramModels::profileSize) * (read[slot] - (found[slot] + 1));
    return sums;
}

} // namespace Lexorn
