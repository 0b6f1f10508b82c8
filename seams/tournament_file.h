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
    /// Replaces the file with `bytes` as a whole or not at all. The write may reach the disk
    /// after the call returns, but writes and removals always land in the order asked for.
    /// False when the last write that has reached the disk could not be made.
    virtual bool Write(const std::string& bytes) = 0;
    /// Removes the file, after the writes asked for before; nothing happens when there is none.
    virtual void Remove() = 0;
    /// Waits until every write and removal asked for is on the disk; false when the last one
    /// could not be made.
    virtual bool Settle() = 0;
    /// Moves a file that cannot be continued out of the way, kept for a look later.
    virtual void KeepAside() = 0;
    /// Where the file lives, for messages to the user.
    virtual std::string Location() const = 0;

    virtual ~TournamentFile() = default;
};
