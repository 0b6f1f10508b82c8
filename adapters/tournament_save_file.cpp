/*
 * Keeps the tournament as one file that is written and removed on a background thread. Write and
 * Remove put a job in a single slot and return at once; WriterLoop, on a thread started by the
 * first job, takes the slot, does the disk work outside the mutex and records in lastMade_ whether
 * it succeeded. Exists, Read, Settle and KeepAside first wait until the slot is empty and the
 * writer idle, so they see the disk as every job asked for left it.
 */
#include "adapters/tournament_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "adapters/game_data_folder.h"

namespace {
// The rename that replaced the file is only durable once its folder is synced.
void SyncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is left unsynced; the renamed file is still in place.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}
}  // namespace

TournamentSaveFile::TournamentSaveFile() : TournamentSaveFile(GameDataFolder() + "/tournament") {}

TournamentSaveFile::TournamentSaveFile(const QString& path) : path_(path) {}

// The writer returns only once the slot is empty, so a job still waiting is made before the join.
TournamentSaveFile::~TournamentSaveFile() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

bool TournamentSaveFile::Exists() {
    Settle();
    return QFileInfo::exists(path_);
}

std::optional<std::string> TournamentSaveFile::Read() {
    Settle();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(kMostBytes + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

// Does not wait for this write: the result is that of the last job the writer finished.
bool TournamentSaveFile::Write(const std::string& bytes) {
    Ask(bytes);
    const std::lock_guard lock(mutex_);
    return lastMade_;
}

void TournamentSaveFile::Remove() {
    Ask(std::nullopt);
}

bool TournamentSaveFile::Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
    return lastMade_;
}

void TournamentSaveFile::Ask(Job job) {
    {
        const std::lock_guard lock(mutex_);
        // An unstarted job is overwritten here, so only the newest one reaches the disk.
        waiting_ = std::move(job);
        if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
    }
    changed_.notify_all();
}

void TournamentSaveFile::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, with nothing left to make
        // Emptying the slot before the work starts lets busy_ alone tell Settle that a job is
        // under way.
        const Job job = *std::exchange(waiting_, std::nullopt);
        busy_ = true;
        // The lock is released for the slow disk work, so callers can post a newer job meanwhile.
        lock.unlock();
        const bool made = job ? WriteNow(*job) : RemoveNow();
        lock.lock();
        busy_ = false;
        lastMade_ = made;
        changed_.notify_all();
    }
}

bool TournamentSaveFile::WriteNow(const std::string& bytes) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    // QSaveFile writes a temporary file beside the target, syncs it and renames it over.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    SyncFolder(folder);
    return true;
}

bool TournamentSaveFile::RemoveNow() {
    // A file already gone counts as removed.
    if (!QFile::exists(path_)) return true;
    if (!QFile::remove(path_)) return false;
    SyncFolder(QFileInfo(path_).absolutePath());
    return true;
}

void TournamentSaveFile::KeepAside() {
    // Settles first, so no pending write or removal runs after the rename.
    Settle();
    const QString aside = path_ + ".damaged";
    QFile::remove(aside);
    QFile::rename(path_, aside);
}
