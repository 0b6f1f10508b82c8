/*
 * Builds Hole of Fame replay keys by hashing a place's name, strokes and total with 64-bit FNV-1a,
 * and lists the keys of every filled place. Both ReplayKey overloads go through Key. EnterResult
 * copies name, strokes and total unchanged, so a FameResult and the record it becomes get the same
 * key.
 */
#include "records/replay_key.h"

#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
class KeyHash {
public:
    void Add(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001B3ull;
    }
    void Add(const std::string& text) {
        for (unsigned char c : text) Add(c);
        // A zero byte ends the name, so the name's bytes cannot run into the numbers that follow
        // and match another input.
        Add(0);
    }
    void Add(std::int32_t number) {
        // Low byte first, so the key does not depend on the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8)
            Add(static_cast<unsigned char>(static_cast<std::uint32_t>(number) >> shift));
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::string Key(int series, int hole, const std::string& name, const FameStrokes& strokes,
                std::int32_t total) {
    KeyHash hash;
    hash.Add(name);
    // A single-hole list hashes only strokes[1]. A series hashes its 6, 12, 18 or 36 holes, so
    // strokes beyond them leave the key unchanged.
    const int counted = series == 0 ? 1 : kSeriesHoles[series];
    for (int k = 1; k <= counted; ++k) hash.Add(strokes[k]);
    hash.Add(series == 0 ? strokes[1] : total);
    char key[40];
    if (series == 0)
        std::snprintf(key, sizeof key, "hole%d-%016llx", hole,
                      static_cast<unsigned long long>(hash.Value()));
    else
        std::snprintf(key, sizeof key, "series%d-%016llx", kSeriesHoles[series],
                      static_cast<unsigned long long>(hash.Value()));
    return key;
}

}  // namespace

std::string ReplayKey(int series, int hole, const FameRecord& record) {
    return Key(series, hole, record.name, record.strokes, record.total);
}

std::string ReplayKey(const FameResult& result) {
    return Key(result.series, result.hole, result.name, result.strokes, result.total);
}

std::vector<std::string> ListedReplayKeys(const HoleOfFame& fame) {
    std::vector<std::string> keys;
    for (int s = kSeries6; s <= kSeries36; ++s)
        for (int place = 1; place <= kFamePlaces; ++place)
            if (fame.series[s][place].place != kEmptyPlace)
                keys.push_back(ReplayKey(s, 0, fame.series[s][place]));
    for (int h = 1; h <= kHoleCount; ++h)
        for (int place = 1; place <= kFamePlaces; ++place)
            if (fame.holes[h][place].place != kEmptyPlace)
                keys.push_back(ReplayKey(0, h, fame.holes[h][place]));
    return keys;
}
