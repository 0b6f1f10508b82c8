/*
 * Checks a folder-backed replay store that keeps each replay as a file named after its key plus
 * ".json", in a folder that the first Put creates. Keys that could name another file are refused.
 * A file larger than the limit reads as no replay. KeepOnly deletes only files whose names have a
 * key's shape and whose key is not listed. Each test gets a fresh temporary directory and a shelf
 * built from Folder() and kMost. Place writes raw files the shelf never wrote, standing in for
 * damaged or foreign content.
 */
#include "adapters/replay_shelf_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// The byte limit handed to the shelf: a file of exactly 64 bytes still reads, while 65 bytes reads
// as nullopt.
constexpr std::size_t kMost = 64;
// Both keys are a word, a dash and sixteen lowercase hex digits; the pruning test depends on that
// shape, since it leaves the uppercase variant alone.
const std::string kKey = "series36-0123456789abcdef";
const std::string kOtherKey = "hole7-fedcba9876543210";

class ReplayShelfFolderTest : public ::testing::Test {
protected:
    // When XDG_DATA_HOME points at dir_, this is the same path the default-constructed shelf uses,
    // as the last test shows.
    QString Folder() const { return dir_.path() + "/Dolvarn/Quelvane/replays"; }
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
    void Place(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(Folder());
        QFile file(Folder() + '/' + name);
        // A failed ASSERT here only returns from Place, so the test goes on without the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    // Members initialise in declaration order, so dir_ must stay declared above shelf_; otherwise
    // Folder() would read the path of an unconstructed QTemporaryDir.
    ReplayShelfFolder shelf_{Folder(), kMost};
};

TEST_F(ReplayShelfFolderTest, KeepsEachReplayAsAFileOfItsKeyInAFolderMadeOnFirstUse) {
    EXPECT_EQ(shelf_.Get(kKey), std::nullopt);  // no folder yet: no replay
    ASSERT_TRUE(shelf_.Put(kKey, "{\"format\": 1}"));
    ASSERT_TRUE(shelf_.Put(kOtherKey, "other"));
    // A second Put on the same key replaces the earlier text whole.
    ASSERT_TRUE(shelf_.Put(kKey, "{\"format\": 1, \"again\": true}"));
    EXPECT_EQ(shelf_.Get(kKey), "{\"format\": 1, \"again\": true}");
    EXPECT_EQ(shelf_.Get(kOtherKey), "other");
    // Only the files themselves: no temporary file is left beside them.
    EXPECT_EQ(Files(), (QStringList{QString::fromStdString(kOtherKey) + ".json",
                                    QString::fromStdString(kKey) + ".json"}));
}

TEST_F(ReplayShelfFolderTest, AKeyThatCouldNameAnotherFileIsRefused) {
    // Each key is refused: empty, a parent step, a separator, a dot, a space. Get on the same key
    // also finds nothing, so nothing was written under it.
    for (const std::string key : {"", "../tournament", "a/b", "a.b", "hole1 x"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(shelf_.Put(key, "text"));
        EXPECT_EQ(shelf_.Get(key), std::nullopt);
    }
    // Shows that "../tournament" did not escape the folder and land beside the save file.
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/Dolvarn/Quelvane/tournament.json"));
}

TEST_F(ReplayShelfFolderTest, AFileOverTheLimitIsNoReplay) {
    Place(QString::fromStdString(kKey) + ".json", QByteArray(kMost, 'x'));
    EXPECT_EQ(shelf_.Get(kKey), std::string(kMost, 'x'));
    // This overwrites the same file with one byte more, which crosses the limit.
    Place(QString::fromStdString(kKey) + ".json", QByteArray(kMost + 1, 'x'));
    EXPECT_EQ(shelf_.Get(kKey), std::nullopt);
}

TEST_F(ReplayShelfFolderTest, PruningRemovesOnlyReplaysOfPlacesNoLongerListed) {
    ASSERT_TRUE(shelf_.Put(kKey, "kept"));
    ASSERT_TRUE(shelf_.Put(kOtherKey, "dropped out"));
    Place("notes.json", "the user's own");
    Place("hole3-0123456789abcdef.json.bak", "not a replay's name");
    Place("hole3-0123456789ABCDEF.json", "not a key's hash");
    // The listed key survives; the other real replay goes; the three files whose names are not
    // key-shaped stay untouched.
    shelf_.KeepOnly({kKey});
    EXPECT_EQ(shelf_.Get(kKey), "kept");
    EXPECT_EQ(shelf_.Get(kOtherKey), std::nullopt);
    EXPECT_EQ(Files(),
              (QStringList{"hole3-0123456789ABCDEF.json", "hole3-0123456789abcdef.json.bak",
                           "notes.json", QString::fromStdString(kKey) + ".json"}));
}

TEST_F(ReplayShelfFolderTest, PruningAMissingFolderAndWritingWhereNoFolderCanBeAreHarmless) {
    // Pruning when no folder exists must not create one.
    shelf_.KeepOnly({});
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    // A file where the folder should be: nothing can be kept, and nothing breaks.
    QDir().mkpath(dir_.path() + "/Dolvarn/Quelvane");
    // A plain file at the folder's path makes creating the folder impossible, so Put must fail and
    // return false.
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(shelf_.Put(kKey, "text"));
    EXPECT_EQ(shelf_.Get(kKey), std::nullopt);
    shelf_.KeepOnly({});
}

TEST_F(ReplayShelfFolderTest, TheGamesOwnFolderLivesBesideTheTournamentFile) {
    // The old value is saved and restored; EXPECT_EQ does not abort the test, so the restore
    // always runs.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
    EXPECT_EQ(ReplayShelfFolder(kMost).Folder(), Folder());
    qputenv("XDG_DATA_HOME", before);
}
}  // namespace
