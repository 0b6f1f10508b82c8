/*
 * Keeps replays in a std::map by key so tests can inspect them. Put always succeeds and
 * overwrites, Get gives nullopt for an unknown key, and KeepOnly drops every key not listed.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "seams/replay_shelf.h"

/// Replays kept in memory by key.
class MemoryReplayShelf : public ReplayShelf {
public:
    bool Put(const std::string& key, const std::string& text) override {
        replays[key] = text;
        return true;
    }
    std::optional<std::string> Get(const std::string& key) override {
        const auto found = replays.find(key);
        if (found == replays.end()) return std::nullopt;
        return found->second;
    }
    void KeepOnly(const std::vector<std::string>& keys) override {
        std::erase_if(replays, [&keys](const auto& kept) {
            return std::find(keys.begin(), keys.end(), kept.first) == keys.end();
        });
    }

    std::map<std::string, std::string> replays;
};
