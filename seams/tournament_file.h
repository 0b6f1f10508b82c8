#pragma once

#include <optional>
#include <string>

/// The one file where a running tournament is kept between runs, written whole after every
/// turn so that a crash or an exit loses at most the stroke in play.
class TournamentFile {
public:
    /// Whether a file is there at all.
    virtual bool Exists() = 0;
    /// The whole file; nothing when it cannot be read.
    virtual std::optional<std::string> Read() = 0;
    /// Replaces the file with `bytes` as a whole or not at all; false when it could not.
    virtual bool Write(const std::string& bytes) = 0;
    /// Removes the file; nothing happens when there is none.
    virtual void Remove() = 0;
    /// Moves a file that cannot be continued out of the way, kept for a look later.
    virtual void KeepAside() = 0;
    /// Where the file lives, for messages to the user.
    virtual std::string Location() const = 0;

    virtual ~TournamentFile() = default;
};
