#include "adapters/tournament_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// The rename that replaced the file is only durable once its folder is synced.
void SyncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}
}  // namespace

TournamentSaveFile::TournamentSaveFile()
    : TournamentSaveFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         "/Dolvarn/Quelvane/tournament") {}

TournamentSaveFile::TournamentSaveFile(const QString& path) : path_(path) {}

bool TournamentSaveFile::Exists() {
    return QFileInfo::exists(path_);
}

std::optional<std::string> TournamentSaveFile::Read() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(kMostBytes + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

bool TournamentSaveFile::Write(const std::string& bytes) {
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

void TournamentSaveFile::Remove() {
    if (QFile::remove(path_)) SyncFolder(QFileInfo(path_).absolutePath());
}

void TournamentSaveFile::KeepAside() {
    const QString aside = path_ + ".damaged";
    QFile::remove(aside);
    QFile::rename(path_, aside);
}
