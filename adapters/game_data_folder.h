#pragma once

#include <QString>

/// The game's folder in the user's data folder ($XDG_DATA_HOME, by default
/// ~/.local/share): "Dolvarn/Quelvane", where the running tournament and the replays are kept.
QString GameDataFolder();
