/*
 * Checks the single-file tournament save. Write creates the missing folder and replaces the file
 * whole, leaving no other file beside it. Read gives nullopt when there is no file. Remove may be
 * called twice. KeepAside moves the file to ".damaged", replacing any older one there. Read of an
 * oversized file stops one byte past kMostBytes. The default location follows XDG_DATA_HOME.
 */
#include "adapters/tournament_save_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class TournamentSaveFileTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.path() + "/Dolvarn/Quelvane/tournament"; }
    QTemporaryDir dir_;
};

TEST_F(TournamentSaveFileTest, WritesTheWholeFileInANewFolderAndRemovesIt) {
    TournamentSaveFile file(Path());
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Read(), std::nullopt);
    // The length 13 is given explicitly because the literal holds a NUL byte; built from the
    // pointer alone, the string would end there.
    const std::string bytes("QVTS\0\x01 whole", 13);
    ASSERT_TRUE(file.Write(bytes));
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.Read(), bytes);
    // A shorter second write must not leave the tail of the first.
    ASSERT_TRUE(file.Write("shorter"));
    EXPECT_EQ(file.Read(), "shorter");
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(QDir(dir_.path() + "/Dolvarn/Quelvane").entryList(QDir::Files),
              QStringList{"tournament"});
    file.Remove();
    EXPECT_FALSE(file.Exists());
    file.Remove();  // twice is harmless
}

TEST_F(TournamentSaveFileTest, ADamagedFileIsKeptAsideReplacingAnOlderOne) {
    TournamentSaveFile file(Path());
    ASSERT_TRUE(file.Write("first damage"));
    file.KeepAside();
    ASSERT_TRUE(file.Write("second damage"));
    file.KeepAside();
    EXPECT_FALSE(file.Exists());
    QFile aside(Path() + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "second damage");
}

TEST_F(TournamentSaveFileTest, AHugeFileIsReadOnlyFarEnoughToBeRefused) {
    QDir().mkpath(dir_.path() + "/Dolvarn/Quelvane");
    QFile huge(Path());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // resize makes a file four times the limit without writing any data into it.
    huge.resize(TournamentSaveFile::kMostBytes * 4);
    huge.close();
    const std::optional<std::string> read = TournamentSaveFile(Path()).Read();
    ASSERT_TRUE(read.has_value());
    // One byte more than kMostBytes is enough to tell the file is too big, without reading all of
    // it.
    EXPECT_EQ(read->size(), static_cast<std::size_t>(TournamentSaveFile::kMostBytes + 1));
}

TEST_F(TournamentSaveFileTest, TheGamesOwnFileLivesInTheUsersDataFolder) {
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
    EXPECT_EQ(TournamentSaveFile().Location(), Path().toStdString());
    qputenv("XDG_DATA_HOME", before);
}
}  // namespace
