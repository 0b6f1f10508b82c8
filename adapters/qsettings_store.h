#pragma once

#include <QLockFile>
#include <QSettings>
#include <QString>
#include <memory>

#include "seams/key_value_store.h"

/// The Hole of Fame store over QSettings. The game's own store is the user's native
/// settings of "Dolvarn" / "Quelvane": on Linux the INI file Dolvarn/Quelvane.conf in the
/// user's config directory, on Windows the current user's registry key (the machine-wide
/// key needs administrator rights to write).
///
/// Every commit replaces the whole INI file at once (a temporary file, synced, renamed over
/// it), so a write cut off at any moment leaves the complete old or the complete new
/// values. A lock file beside the store keeps the read-modify-writes of two running copies
/// of the game apart.
class QSettingsStore : public KeyValueStore {
public:
    QSettingsStore();
    /// An INI file of the same format at `iniFile`.
    explicit QSettingsStore(const QString& iniFile);
    ~QSettingsStore() override;

    OpenResult Open() override;
    bool IsEmpty() override;
    std::optional<std::int32_t> ReadInt(const std::string& name) override;
    std::optional<std::string> ReadString(const std::string& name) override;
    void WriteInt(const std::string& name, std::int32_t value) override;
    void WriteString(const std::string& name, const std::string& value) override;
    bool Commit() override;
    /// Also sets a file that cannot be parsed, or that failed its check, aside as
    /// "<store>.damaged", since the write that follows the lock replaces it. Refused when
    /// something other than a file is in the store's place.
    bool Lock() override;
    void Unlock() override;
    void KeepAsDamaged() override { damaged_ = true; }
    void Close() override;
    std::string Location() const override { return path_.toStdString(); }
    std::string Problem() const override { return problem_; }

    /// How long Lock waits for another copy of the game to finish its write.
    static constexpr int kLockWaitMilliseconds = 5000;
    /// How old a lock must be to be taken from a copy that holds it without sign of life.
    static constexpr int kStaleLockMilliseconds = 3000;

private:
    std::unique_ptr<QSettings> MakeSettings() const;
    /// Why what is in the store's place cannot be read as a file (a folder, a pipe, a
    /// device), or empty when it is a file or nothing is there yet.
    std::string NotAFile() const;
    void SetAsideDamagedFile();

    QString iniFile_;  ///< empty for the user's native settings
    QString path_;     ///< where the values live
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<QLockFile> lock_;
    bool damaged_ = false;   ///< the file could not be parsed, or failed its check
    std::string problem_;    ///< why the last Open found the store unavailable
    bool blankFile_ = true;  ///< at Open the file was missing or held no values
};
