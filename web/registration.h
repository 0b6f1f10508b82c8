#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "play/replay_file.h"
#include "web/score_entry.h"

/// The longest player name, as in the game's players dialog.
inline constexpr int kMaxNameLength = 16;

/// The largest body of a registration: the largest replay file and room for the name, the
/// code, and the keys or form-part headers around them.
inline constexpr int kMostRegistrationBytes = static_cast<int>(kMostReplayBytes) + 2 * 1024;

/// A registration checked: the score to store, or the reason it was refused.
struct CheckedRegistration {
    std::optional<NewScore> score;
    QString error;
};

/// Checks a name and a pasted score code as they arrived (UTF-8 bytes); the code is read by the
/// game's own decoder.
CheckedRegistration CheckRegistration(const QByteArray& nameUtf8, const QByteArray& code);
