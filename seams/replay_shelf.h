#pragma once

#include <optional>
#include <string>
#include <vector>

/// Where the replays of the Hole of Fame's places are kept, beside the store: one text per
/// key. Losing a replay only means that its place has none, so nothing here reports errors
/// to the user.
class ReplayShelf {
public:
    /// Keeps `text` under `key`, replacing what was kept there; false when it could not.
    virtual bool Put(const std::string& key, const std::string& text) = 0;
    /// The text kept under `key`; nothing when there is none or it cannot be read.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    /// Removes every replay whose key is not in `keys`.
    virtual void KeepOnly(const std::vector<std::string>& keys) = 0;
    virtual ~ReplayShelf() = default;
};
