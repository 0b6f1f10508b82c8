#pragma once

#include <QString>
#include <cstddef>

#include "seams/replay_shelf.h"

/// The replays of the Hole of Fame's places as files: "<key>.json" in a folder of their own,
/// by default "Dolvarn/Quelvane/replays" in the user's data folder ($XDG_DATA_HOME,
/// ~/.local/share), beside the tournament file. A replay is written whole or not at all (a
/// temporary file beside it, synced, renamed over it).
class ReplayShelfFolder : public ReplayShelf {
public:
    /// The game's own folder; a file over `mostBytes` is not read.
    explicit ReplayShelfFolder(std::size_t mostBytes);
    /// A folder at `folder`, as for tests.
    ReplayShelfFolder(const QString& folder, std::size_t mostBytes);

    /// False for a key that is not letters, digits and '-' (it could name another file).
    bool Put(const std::string& key, const std::string& text) override;
    std::optional<std::string> Get(const std::string& key) override;
    /// Removes only files named like a replay ("<name>-<16 hex digits>.json"), so that
    /// anything else the user keeps in the folder stays.
    void KeepOnly(const std::vector<std::string>& keys) override;

    QString Folder() const { return folder_; }

private:
    QString PathOf(const std::string& key) const;

    QString folder_;
    std::size_t mostBytes_;
};
