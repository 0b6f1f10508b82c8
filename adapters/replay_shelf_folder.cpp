/*
 * Keeps each replay as one JSON text file named by its key in a single folder. Put checks the key,
 * creates the folder and writes through QSaveFile; Get reads back no more than the byte limit
 * given at construction; KeepOnly deletes the replay-shaped files whose key is not in the list
 * given.
 */
#include "adapters/replay_shelf_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "adapters/game_data_folder.h"

namespace {
const QString kSuffix = ".json";

// Only ASCII letters, digits and '-' pass, so a key holds no '/' or '.' and cannot reach outside
// the folder; an empty key is refused.
bool IsKey(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

// What a replay's file name looks like: a list's name and the hash of the place it shows.
bool LooksLikeReplay(const QString& fileName) {
    // "top-ten-00ff00ff00ff00ff.json" matches; "notes.json", upper-case hex or a leading '-' do
    // not.
    static const QRegularExpression replay("^[A-Za-z0-9][A-Za-z0-9-]*-[0-9a-f]{16}\\.json$");
    return replay.match(fileName).hasMatch();
}
}  // namespace

ReplayShelfFolder::ReplayShelfFolder(std::size_t mostBytes)
    : ReplayShelfFolder(GameDataFolder() + "/replays", mostBytes) {}

ReplayShelfFolder::ReplayShelfFolder(const QString& folder, std::size_t mostBytes)
    : folder_(folder), mostBytes_(mostBytes) {}

QString ReplayShelfFolder::PathOf(const std::string& key) const {
    return folder_ + '/' + QString::fromStdString(key) + kSuffix;
}

bool ReplayShelfFolder::Put(const std::string& key, const std::string& text) {
    if (!IsKey(key) || !QDir().mkpath(folder_)) return false;
    QSaveFile file(PathOf(key));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    // A short write discards the temporary file, leaving any earlier replay under that key
    // untouched.
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> ReplayShelfFolder::Get(const std::string& key) {
    if (!IsKey(key)) return std::nullopt;
    QFile file(PathOf(key));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Read one byte more than allowed, so that a huge file is refused, not loaded.
    const QByteArray bytes = file.read(static_cast<qint64>(mostBytes_) + 1);
    // With a limit of 100, a 101-byte read is refused while a 100-byte file is returned whole.
    if (file.error() != QFileDevice::NoError || static_cast<std::size_t>(bytes.size()) > mostBytes_)
        return std::nullopt;
    return bytes.toStdString();
}

void ReplayShelfFolder::KeepOnly(const std::vector<std::string>& keys) {
    QDir folder(folder_);
    // Hidden is included, so replay-shaped files whose names start with a dot are pruned too.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!LooksLikeReplay(name)) continue;
        // Cutting the five characters of ".json" leaves the key as Put received it.
        const std::string key = name.chopped(kSuffix.size()).toStdString();
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) folder.remove(name);
    }
}
