/*
 * Tests QSettingsStore together with the records code on a real INI file in a temporary folder.
 * Each Load is a fresh game start that runs LoadRecords and answers its questions through a
 * RecordingPrompt. StoreResult and GameCopy stand for a game that finishes a hole and saves. The
 * tests damage the file by hand, put a folder, pipe or device in its place, or take its folder
 * away, then check what the user is asked, what loads, that Cancel leaves the file untouched, and
 * that OK keeps the replaced file as ".damaged".
 */
#include "adapters/qsettings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "records/load_records.h"
#include "records/records_io.h"
#include "records/save_records.h"
#include "tests/records/game_copy.h"

namespace {
// The exact question a start asks when the stored data cannot be used.
constexpr const char* kReadError = "Error reading Hole of Fame. Do you want to clear all records?";

QByteArray Garbage() {
    QByteArray garbage;
    // The pattern is the same 4096 bytes on every call, so a kept copy can be compared with it.
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    return garbage;
}

class QSettingsStoreTest : public ::testing::Test {
protected:
    QString StoreDir() const { return dir_.path() + "/Dolvarn"; }
    QString StoreFile() const { return StoreDir() + "/Quelvane.conf"; }

    // A fresh start of the game on the store file: what it loads and what it asked.
    HoleOfFame Load(Prompt::Answer answer = Prompt::Answer::Ok) {
        HoleOfFame fame;
        QSettingsStore store(StoreFile());
        // The prompt is reset on every start, so asked holds only this start's questions.
        prompt_ = RecordingPrompt();
        prompt_.answer = answer;
        RecordsKeeper storeKeeper{store, prompt_};
        LoadRecords(fame, storeKeeper);
        return fame;
    }
    // One start that finishes `hole` in `strokes` for `name`.
    void StoreResult(const std::string& name, int hole, int strokes) {
        QSettingsStore store(StoreFile());
        // Finishing a hole runs the game's whole save path on the store file.
        GameCopy(store, name).Finish(hole, strokes);
    }
    QByteArray FileText() const {
        QFile file(StoreFile());
        // A missing or unreadable file reads as empty.
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFileText(const QByteArray& text) const {
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(text);
    }

    QTemporaryDir dir_;
    RecordingPrompt prompt_;
};

TEST_F(QSettingsStoreTest, GamesOwnStoreIsTheUsersIniFileOfDolvarnQuelvane) {
    // Redirecting the user-scope native settings to the temporary folder makes the
    // default-constructed store resolve its path there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettingsStore store;
    EXPECT_EQ(QString::fromStdString(store.Location()), StoreFile());
    HoleOfFame fame;
    RecordsKeeper storeKeeper{store, prompt_};
    LoadRecords(fame, storeKeeper);
    EXPECT_TRUE(prompt_.asked.empty());
    QSettings written(StoreFile(), QSettings::IniFormat);
    // An empty store makes the first start write a complete set of records. The test fixes the key
    // count and a few of the values.
    EXPECT_EQ(written.allKeys().size(), 1922);
    EXPECT_EQ(written.value("rcs1").toString(), "17225000");
    EXPECT_EQ(written.value("rcs2").toString(), "17225000");
    EXPECT_EQ(written.value("ps_36_10").toString(), "-1");
    EXPECT_EQ(written.value("hs_36_10").toString(), "777");
}

TEST_F(QSettingsStoreTest, AnyNameComesBackExactlyAsWritten) {
    // The names are chosen to trip INI syntax and QSettings' own encoding: '=', a section header,
    // line breaks, control bytes, commas read as lists, the @Variant prefix, quotes, backslashes,
    // edge spaces and number-like text.
    const std::string names[] = {
        "plain",
        std::string(5000, 'x'),
        "Zoë ☃ 名前",
        "a=b",
        "[General]",
        "line\nnext\r\nthird",
        "tab\tbell\a\x01 end",
        "a, b, c",
        "@Variant(garbage)",
        "\"quoted\"",
        "back\\slash\\",
        ";semicolon #hash",
        "  spaces  ",
        "12345",
        "-1",
    };
    HoleOfFame fame;
    for (int i = 1; i <= kFamePlaces; ++i) {
        fame.holes[1][i].name = names[i - 1];
        // Hole 2 uses the names shifted by five: place 1 gets names[5], and place 11 gets
        // names[0].
        fame.holes[2][i].name = names[(i + 4) % 15];
    }
    QSettingsStore store(StoreFile());
    // The records are written under the lock, as the game's read-modify-write does.
    store.Lock();
    ASSERT_TRUE(WriteRecords(fame, store));
    store.Unlock();

    const HoleOfFame loaded = Load();
    EXPECT_TRUE(prompt_.asked.empty());
    for (int i = 1; i <= kFamePlaces; ++i) {
        EXPECT_EQ(loaded.holes[1][i].name, names[i - 1]);
        EXPECT_EQ(loaded.holes[2][i].name, names[(i + 4) % 15]);
    }
}

TEST_F(QSettingsStoreTest, HandDamagedFileAsksAndNeverCrashes) {
    struct Case {
        const char* what;
        QByteArray (*damage)(QByteArray);
    };
    // Each damage must change the file, as checked before it is written, so a replace that matched
    // nothing fails the case instead of passing silently.
    const Case cases[] = {
        {"truncated", [](QByteArray text) { return text.left(text.size() / 2); }},
        {"binary garbage", [](QByteArray) { return Garbage(); }},
        {"a huge number",
         [](QByteArray text) { return text.replace("t36_1=777", "t36_1=99999999999999999999"); }},
        {"a negative place", [](QByteArray text) { return text.replace("ps_3_1=1", "ps_3_1=-7"); }},
        {"a number in hex", [](QByteArray text) { return text.replace("hs_3_1=2", "hs_3_1=0x2"); }},
        {"a number as a list",
         [](QByteArray text) { return text.replace("hs_3_1=2", "hs_3_1=2, 3"); }},
        {"the rcs1 line removed",
         [](QByteArray text) {
             const qsizetype at = text.indexOf("rcs1=");
             // Removes the rcs1 line together with its line break.
             return text.remove(at, text.indexOf('\n', at) + 1 - at);
         }},
        {"a bit flipped in the name rcs1",
         [](QByteArray text) { return text.replace("rcs1=", "rcq1="); }},
        {"a bit flipped in the value of rcs1",
         [](QByteArray text) { return text.replace("rcs1=1", "rcs1=\x31\x01"); }},
        {"a line without =", [](QByteArray text) { return text + "stray line\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a store and without an aside copy, so the copy checked later is
        // this case's own.
        QFile::remove(StoreFile());
        QFile::remove(StoreFile() + ".damaged");
        StoreResult("Ann", 3, 2);
        const QByteArray damaged = c.damage(FileText());
        ASSERT_NE(damaged, FileText());
        WriteFileText(damaged);

        Load(Prompt::Answer::Cancel);
        ASSERT_EQ(prompt_.asked.size(), 1u);
        EXPECT_EQ(prompt_.asked[0].text, kReadError);
        // The prompt is asked once, and a Cancel answer leaves the damaged bytes exactly as they
        // were.
        EXPECT_EQ(FileText(), damaged);  // Cancel touches nothing

        const HoleOfFame cleared = Load(Prompt::Answer::Ok);
        ASSERT_EQ(prompt_.asked.size(), 1u);
        // OK clears the records, so hole 3 loads empty.
        EXPECT_EQ(cleared.holes[3], FameList{});
        QFile aside(StoreFile() + ".damaged");
        ASSERT_TRUE(aside.open(QFile::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged);  // what OK replaced is kept
        Load();
        // The file written after OK is read back at the next start without a question.
        EXPECT_TRUE(prompt_.asked.empty());
    }
}

TEST_F(QSettingsStoreTest, FileWithoutValuesIsAFirstStart) {
    // An empty file, a bare section, blank lines and CRLF line ends all count as a first start:
    // there is no question, and the full set of records is written.
    for (const QByteArray& text : {QByteArray(""), QByteArray("[General]\n"), QByteArray("\n\n\n"),
                                   QByteArray("[General]\n\n"), QByteArray("\r\n[General]\r\n")}) {
        SCOPED_TRACE(text.toStdString());
        QDir().mkpath(StoreDir());
        WriteFileText(text);
        Load(Prompt::Answer::Cancel);
        EXPECT_TRUE(prompt_.asked.empty());
        EXPECT_EQ(QSettings(StoreFile(), QSettings::IniFormat).allKeys().size(), 1922);
    }
}

TEST_F(QSettingsStoreTest, SomethingOtherThanAFileIsRefusedAtOnceWithItsReason) {
    struct Case {
        const char* what;
        bool (*make)(const QString& path);
        const char* reason;
    };
    // Each case puts something other than a regular file at the store's path, and the warning must
    // contain the matching word.
    const Case cases[] = {
        {"a folder", [](const QString& path) { return QDir().mkpath(path); }, "folder"},
        {"a named pipe",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }, "pipe"},
        {"a device", [](const QString& path) { return QFile::link("/dev/null", path); }, "device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left at the path, whether a folder, a pipe or a link.
        QDir(StoreFile()).removeRecursively();
        QFile::remove(StoreFile());
        QDir().mkpath(StoreDir());
        ASSERT_TRUE(c.make(StoreFile()));
        // A pipe would make a reading wait for a writer for ever.
        const HoleOfFame fame = Load();
        ASSERT_EQ(prompt_.asked.size(), 1u);
        EXPECT_EQ(prompt_.asked[0].caption, "Warning");
        EXPECT_NE(prompt_.asked[0].text.find(c.reason), std::string::npos) << prompt_.asked[0].text;
        EXPECT_EQ(fame.holes[3], FameList{});
        QSettingsStore store(StoreFile());
        // Lock fails, so the store never writes through the path.
        EXPECT_FALSE(store.Lock());  // nothing is ever written there
        EXPECT_FALSE(QFileInfo(StoreFile()).isFile() && !QFileInfo(StoreFile()).isSymLink());
    }
}

TEST_F(QSettingsStoreTest, NameEditedByHandWithAnUnquotedCommaIsAccepted) {
    StoreResult("Ann", 3, 2);
    // The name is edited into the file without quotes, so the comma stays bare in the text; it
    // must still load as one name.
    WriteFileText(FileText().replace("ns_3_1=Ann", "ns_3_1=Ann,Bo"));
    const HoleOfFame loaded = Load();
    EXPECT_TRUE(prompt_.asked.empty());
    EXPECT_EQ(loaded.holes[3][1].name, "Ann,Bo");
}

TEST_F(QSettingsStoreTest, UnparsableFileIsKeptAsideWhenReplaced) {
    QDir().mkpath(StoreDir());
    WriteFileText(Garbage());
    // OK replaces the garbage and keeps the old bytes beside the store; the next start loads
    // without a question.
    Load(Prompt::Answer::Ok);
    ASSERT_EQ(prompt_.asked.size(), 1u);
    QFile aside(StoreFile() + ".damaged");
    ASSERT_TRUE(aside.open(QFile::ReadOnly));
    EXPECT_EQ(aside.readAll(), Garbage());
    Load();
    EXPECT_TRUE(prompt_.asked.empty());
}

TEST_F(QSettingsStoreTest, StoreThatCannotBeWrittenKeepsResultsUntilItCanAgain) {
    StoreResult("Ann", 1, 2);
    QSettingsStore store(StoreFile());
    GameCopy game(store, "Bo");
    const auto finish = [&](int hole, int strokes) { game.Finish(hole, strokes); };
    const std::vector<RecordingPrompt::Question>& asked = game.prompt.asked;

    // The config folder is moved away and a file of the same name takes its place.
    ASSERT_TRUE(QDir().rename(StoreDir(), StoreDir() + ".away"));
    QFile blocker(StoreDir());
    ASSERT_TRUE(blocker.open(QFile::WriteOnly));
    blocker.close();
    finish(1, 1);
    finish(2, 3);
    // Two failed saves give one warning that names the store file, and the results stay in memory.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Warning");
    EXPECT_NE(asked[0].text.find(StoreFile().toStdString()), std::string::npos);
    EXPECT_EQ(game.fame.holes[1][1].name, "Bo");

    // Once the folder is back, the next finish saves the results held in memory along with its
    // own, with no new warning.
    ASSERT_TRUE(QFile::remove(StoreDir()));
    ASSERT_TRUE(QDir().rename(StoreDir() + ".away", StoreDir()));
    finish(3, 4);
    EXPECT_EQ(asked.size(), 1u);
    const HoleOfFame loaded = Load();
    EXPECT_TRUE(prompt_.asked.empty());
    EXPECT_EQ(loaded.holes[1][1].name, "Bo");
    EXPECT_EQ(loaded.holes[1][2].name, "Ann");
    // Bo's held result for hole 1 takes place 1, Ann moves to place 2, and place 3 stays empty, so
    // the held result was written only once.
    EXPECT_EQ(loaded.holes[1][3].name, "");  // nothing entered twice
    EXPECT_EQ(loaded.holes[2][1].name, "Bo");
    EXPECT_EQ(loaded.holes[3][1].name, "Bo");
}

TEST_F(QSettingsStoreTest, ReadOnlyConfigFolderIsToldOnce) {
    // The superuser ignores folder permissions, so the read-only case could not happen.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    StoreResult("Ann", 1, 2);
    // Read and execute without write: the store can read its file but cannot replace it.
    QFile::setPermissions(StoreDir(), QFile::ReadOwner | QFile::ExeOwner);
    QSettingsStore store(StoreFile());
    GameCopy game(store, "Bo");
    game.Finish(1, 1);
    game.Finish(2, 1);
    // Write permission is restored before the checks, so the temporary folder can still be removed
    // if an assertion fails.
    QFile::setPermissions(StoreDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(game.prompt.asked.size(), 1u);
    EXPECT_EQ(game.prompt.asked[0].caption, "Warning");
    EXPECT_EQ(game.fame.holes[2][1].name, "Bo");
}
}  // namespace
