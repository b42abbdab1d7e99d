// The volume groups as ranges of entry numbers.
#include "audio/volume_groups.h"

#include <array>
#include <span>

namespace sylvane::audio {

namespace {

// Both bounds are inclusive, so {30, 35} covers six entries.
struct EntryRange {
    int first;
    int last;
};

constexpr std::array kBackground{EntryRange{1, 8}, EntryRange{30, 35}};
constexpr std::array kRandom{EntryRange{10, 29}, EntryRange{36, 56}};
constexpr std::array kOverall{EntryRange{1, 56}};

// Overall breaks out of the switch, and so would any value the switch does not name; both end at
// kOverall.
std::span<const EntryRange> rangesOf(VolumeGroup group) {
    switch (group) {
    case VolumeGroup::Background:
        return kBackground;
    case VolumeGroup::Random:
        return kRandom;
    case VolumeGroup::Overall:
        break;
    }
    return kOverall;
}

} // namespace

// The ranges are walked in the order listed, so Background yields 14 entries: 1 to 8, then 30 to
// 35.
std::vector<int> groupEntries(VolumeGroup group) {
    std::vector<int> entries;
    for (const EntryRange& range : rangesOf(group))
        for (int entry = range.first; entry <= range.last; ++entry)
            entries.push_back(entry);
    return entries;
}

// Entry 57, or entry 9 in any group but Overall, lies in no range and gives false.
bool inGroup(VolumeGroup group, int entry) {
    for (const EntryRange& range : rangesOf(group))
        if (entry >= range.first && entry <= range.last) return true;
    return false;
}

} // namespace sylvane::audio
