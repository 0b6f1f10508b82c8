#pragma once

#include <QString>

#include "seams/tournament_file.h"

/// The tournament file on disk: by default "Dolvarn/Quelvane/tournament" in the user's data
/// folder ($XDG_DATA_HOME, ~/.local/share). Every write replaces the whole file at once (a
/// temporary file beside it, synced, renamed over it, the folder synced), so a write cut off
/// at any moment leaves the complete old or the complete new file.
class TournamentSaveFile : public TournamentFile {
public:
    TournamentSaveFile();
    /// A file at `path`, as for tests and the tool.
    explicit TournamentSaveFile(const QString& path);

    bool Exists() override;
    /// Reads at most kMostBytes and one more, so that a huge file is refused, not loaded.
    std::optional<std::string> Read() override;
    bool Write(const std::string& bytes) override;
    void Remove() override;
    /// Renames the file to "<file>.damaged", replacing an older one.
    void KeepAside() override;
    std::string Location() const override { return path_.toStdString(); }

    /// No saved tournament comes near this size (it is about 2 KiB).
    static constexpr qint64 kMostBytes = 1 << 20;

private:
    QString path_;
};
