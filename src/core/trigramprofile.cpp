#include "trigramprofile_p.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace Lexorn {

namespace {

constexpr TrigramProfile::Key longFormBit = 1;

// Code units whose lower case QString::toLower finds differently from
// QChar::toLower: surrogates (lowered as code points) and U+0130, whose lower
// case takes two code units.
bool needsStringLowering(char16_t unit)
{
    return QChar::isSurrogate(unit) || unit == 0x130;
}

char16_t lowerUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return QChar::toLower(unit);
}

TrigramProfile::Key pack(char16_t first, char16_t second, char16_t third)
{
    return (TrigramProfile::Key(first) << 48) | (TrigramProfile::Key(second) << 32)
        | (TrigramProfile::Key(third) << 16);
}

// Runs of white space say nothing about the language.
bool isMostlySpace(bool firstIsSpace, bool middleIsSpace, bool lastIsSpace)
{
    return middleIsSpace && (firstIsSpace || lastIsSpace);
}

} // namespace

TrigramProfile::Key TrigramProfile::keyOf(QStringView trigram, bool *isLong)
{
    *isLong = trigram.size() != 3;
    const auto unit = [&](int index) { return index < trigram.size() ? trigram.at(index).unicode() : char16_t(0); };
    return pack(unit(0), unit(1), unit(2)) | (*isLong ? longFormBit : 0);
}

TrigramProfile TrigramProfile::fromTrigrams(const QStringList &trigrams)
{
    TrigramProfile profile;
    profile.m_entries.reserve(size_t(trigrams.size()));
    for (const QString &trigram : trigrams) {
        bool isLong = false;
        const Key key = keyOf(trigram, &isLong);
        profile.m_entries.push_back({key, isLong ? int(profile.m_longForms.size()) : -1});
        if (isLong)
            profile.m_longForms.push_back(trigram);
    }
    return profile;
}

TrigramProfile::TrigramProfile(QStringView text)
{
    std::vector<Key> keys;
    keys.reserve(size_t(qMax(0, int(text.size()) - 2)));
    std::map<QString, int> longCounts;
    // Each code unit is lowered once, as it enters a window of three.
    struct Unit {
        char16_t lower;
        // Lowered with the whole trigram instead.
        bool special;
        bool space;
    };
    const auto unitAt = [&](qsizetype i) {
        const char16_t unit = text.at(i).unicode();
        const char16_t lower = lowerUnit(unit);
        return Unit {lower, needsStringLowering(unit), QChar::isSpace(lower)};
    };
    if (text.size() >= 3) {
        Unit first = unitAt(0);
        Unit second = unitAt(1);
        for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
            const Unit third = unitAt(i + 2);
            if (!first.special && !second.special && !third.special) {
                if (!isMostlySpace(first.space, second.space, third.space))
                    keys.push_back(pack(first.lower, second.lower, third.lower));
            } else {
                const QString lowered = text.mid(i, 3).toString().toLower();
                if (!isMostlySpace(lowered.at(0).isSpace(), lowered.at(1).isSpace(), lowered.back().isSpace())) {
                    bool isLong = false;
                    const Key key = keyOf(lowered, &isLong);
                    if (isLong)
                        ++longCounts[lowered];
                    else
                        keys.push_back(key);
                }
            }
            first = second;
            second = third;
        }
    }

    struct Counted {
        Entry entry;
        int count;
    };
    // In key order: the three-unit trigrams counted from their sorted keys,
    // and merged with them the longer ones, whose keys group them by their
    // first three units and whose texts order them within a group (as the
    // map already does); a three-unit trigram sorts before the longer ones
    // it begins.
    std::vector<Counted> counted;
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size();) {
        size_t end = i + 1;
        while (end < keys.size() && keys[end] == keys[i])
            ++end;
        counted.push_back({{keys[i], -1}, int(end - i)});
        i = end;
    }
    if (!longCounts.empty()) {
        std::vector<Counted> longer;
        for (const auto &longCount : longCounts) {
            bool isLong = true;
            longer.push_back({{keyOf(longCount.first, &isLong), int(m_longForms.size())}, longCount.second});
            m_longForms.push_back(longCount.first);
        }
        std::vector<Counted> merged;
        merged.reserve(counted.size() + longer.size());
        std::merge(counted.cbegin(), counted.cend(), longer.cbegin(), longer.cend(), std::back_inserter(merged),
                   [](const Counted &x, const Counted &y) { return x.entry.key < y.entry.key; });
        counted.swap(merged);
    }

    // Most frequent first, equal counts in that order, so that a profile
    // does not depend on the order the trigrams were met in: a stable
    // counting sort, no count exceeding the number of trigrams.
    int highest = 0;
    for (const Counted &item : counted)
        highest = std::max(highest, item.count);
    std::vector<int> starts(size_t(highest) + 2, 0);
    for (const Counted &item : counted)
        ++starts[size_t(highest - item.count) + 1];
    for (size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    m_entries.resize(counted.size());
    for (const Counted &item : counted)
        m_entries[size_t(starts[size_t(highest - item.count)]++)] = item.entry;
}

int TrigramProfile::size() const
{
    return int(m_entries.size());
}

TrigramProfile::Key TrigramProfile::key(int index) const
{
    return m_entries[size_t(index)].key;
}

QString TrigramProfile::trigram(int index) const
{
    const Entry &entry = m_entries[size_t(index)];
    if (entry.longForm >= 0)
        return m_longForms[size_t(entry.longForm)];
    const QChar units[3] = {QChar(ushort(entry.key >> 48)), QChar(ushort(entry.key >> 32)),
                            QChar(ushort(entry.key >> 16))};
    return QString(units, 3);
}

bool TrigramProfile::isLongForm(Key key)
{
    return (key & longFormBit) != 0;
}

} // namespace Lexorn
