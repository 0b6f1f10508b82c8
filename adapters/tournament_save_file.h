#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "seams/tournament_file.h"

/// The tournament file on disk: by default "Dolvarn/Quelvane/tournament" in the user's data
/// folder ($XDG_DATA_HOME, ~/.local/share). Every write replaces the whole file at once (a
/// temporary file beside it, synced, renamed over it, the folder synced), so a write cut off
/// at any moment leaves the complete old or the complete new file.
///
/// Syncing takes several milliseconds, more than a frame can spare, so writes and removals
/// are made by a writer thread of their own, in the order asked for; a write still waiting
/// when a newer one comes is replaced by it. The destructor finishes what was asked.
class TournamentSaveFile : public TournamentFile {
public:
    TournamentSaveFile();
    /// A file at `path`, as for tests and the tool.
    explicit TournamentSaveFile(const QString& path);
    ~TournamentSaveFile() override;
    TournamentSaveFile(const TournamentSaveFile&) = delete;
    TournamentSaveFile& operator=(const TournamentSaveFile&) = delete;

    bool Exists() override;
    /// Reads at most kMostBytes and one more, so that a huge file is refused, not loaded.
    std::optional<std::string> Read() override;
    bool Write(const std::string& bytes) override;
    void Remove() override;
    bool Settle() override;
    /// Renames the file to "<file>.damaged", replacing an older one.
    void KeepAside() override;
    std::string Location() const override { return path_.toStdString(); }

    /// No saved tournament comes near this size (it is about 2 KiB).
    static constexpr qint64 kMostBytes = 1 << 20;

private:
    /// A write, or a removal when there are no bytes.
    using Job = std::optional<std::string>;
    void Ask(Job job);
    void WriterLoop();
    bool WriteNow(const std::string& bytes);
    bool RemoveNow();

    QString path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;  ///< the newest job not started yet
    bool busy_ = false;           ///< the writer is making a job
    bool lastMade_ = true;        ///< the last job made reached the disk
    bool stopping_ = false;
    std::thread writer_;  ///< started by the first job
};
