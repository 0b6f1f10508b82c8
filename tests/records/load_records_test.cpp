/*
 * Tests LoadRecords against a MemoryStore and a RecordingPrompt that keeps each question it is
 * shown and answers as set. StoreSomeResults writes a store the way the game does and then resets
 * the write log and commit count, so each test sees only what loading did. The tests cover a first
 * start on an empty store, a sound store, hand-made damage answered with OK or Cancel, a changed
 * or missing name, and stores the platform reports as damaged or unavailable.
 */
#include "records/load_records.h"

#include <gtest/gtest.h>

#include "records/enter_result.h"
#include "records/fame_values.h"
#include "records/records_io.h"
#include "tests/platform_doubles.h"
#include "tests/recording_prompt.h"

namespace {
// Compared character for character with the question the prompt records.
constexpr const char* kReadError = "Error reading Hole of Fame. Do you want to clear all records?";

class LoadRecordsTest : public ::testing::Test {
protected:
    // A store holding one result on hole 3 and a 6-hole series, written as the game writes.
    void StoreSomeResults() {
        HoleOfFame fame;
        FameResult hole;
        hole.hole = 3;
        hole.name = "Ann";
        hole.strokes[1] = 2;
        EnterResult(fame, hole);
        FameResult series;
        series.series = kSeries6;
        series.name = "Ann";
        series.total = 0;
        // Each of the six holes is set to 3 inside the sum, so the total is 18, the value the load
        // test expects back.
        for (int k = 1; k <= 6; ++k) series.total += (series.strokes[k] = 3);
        EnterResult(fame, series);
        // A fatal assertion here only returns from this helper; the calling test goes on.
        ASSERT_TRUE(WriteRecords(fame, store_));
        // Without this reset, the writes and commit made here would count as if loading had made
        // them.
        store_.writeOrder.clear();
        store_.commits = 0;
    }
    void Load() { outcome_ = LoadRecords(fame_, keeper_); }

    MemoryStore store_;
    RecordingPrompt prompt_;
    RecordsKeeper keeper_{store_, prompt_};
    HoleOfFame fame_;
    // Starts as Ready, so the Refused checks only pass if Load sets it.
    RecordsLoad outcome_ = RecordsLoad::Ready;
};

TEST_F(LoadRecordsTest, FirstStartWritesAnEmptyStoreWithoutAsking) {
    Load();
    EXPECT_TRUE(prompt_.asked.empty());
    EXPECT_EQ(outcome_, RecordsLoad::Ready);
    // A first start writes the whole store at once; keys such as "p36_10" and "h36_36_10" show the
    // last place of the largest list is written too, and both check values are equal.
    ASSERT_EQ(store_.stored.size(), 1922u);
    EXPECT_EQ(store_.ReadInt("rcs1"), 17225000);
    EXPECT_EQ(store_.ReadInt("rcs2"), 17225000);
    EXPECT_EQ(store_.ReadInt("p36_10"), -1);
    EXPECT_EQ(store_.ReadInt("h36_36_10"), 777);
    EXPECT_EQ(store_.ReadInt("t6_1"), 777);
    EXPECT_EQ(store_.ReadString("ns_36_10"), "");
    // One write of every value in the fixed order, made durable by one commit.
    std::vector<std::string> order;
    // FameValues lists every stored value; the writes must follow that list exactly, with no extra
    // or repeated write.
    for (const FameValue& value : FameValues()) order.push_back(value.name);
    EXPECT_EQ(store_.writeOrder, order);
    EXPECT_EQ(store_.commits, 1);
}

TEST_F(LoadRecordsTest, StoredResultsLoadWithoutAsking) {
    StoreSomeResults();
    Load();
    EXPECT_TRUE(prompt_.asked.empty());
    EXPECT_EQ(fame_.holes[3][1].strokes[1], 2);
    EXPECT_EQ(fame_.holes[3][1].name, "Ann");
    EXPECT_EQ(fame_.series[kSeries6][1].total, 18);
    EXPECT_EQ(store_.commits, 0);  // a sound store is only read
}

// Every damage below must bring up the question once; answering OK keeps the damaged values aside
// and writes a store that reads like a first start.
TEST_F(LoadRecordsTest, DamagedStoreAsksAndOkClearsIt) {
    struct Case {
        const char* what;
        void (*damage)(MemoryStore&);
    };
    const Case cases[] = {
        {"a number changed by hand", [](MemoryStore& s) { s.stored["t36_1"] = 776; }},
        {"rcs2 deleted", [](MemoryStore& s) { s.stored.erase("rcs2"); }},
        // Results are still there without "rcs1": clearing them silently would lose them.
        {"rcs1 deleted", [](MemoryStore& s) { s.stored.erase("rcs1"); }},
        {"rcs1 unreadable", [](MemoryStore& s) { s.stored["rcs1"] = std::string("17x"); }},
        {"rcs1 and rcs2 deleted",
         [](MemoryStore& s) {
             s.stored.erase("rcs1");
             s.stored.erase("rcs2");
         }},
        {"cut short after the places",
         [](MemoryStore& s) {
             // Removing the check values and the last totals leaves a store that looks like a
             // write stopped after the places.
             for (const char* name : {"rcs1", "rcs2", "t6_1", "t36_10"}) s.stored.erase(name);
         }},
        {"a place deleted", [](MemoryStore& s) { s.stored.erase("ps_3_1"); }},
        {"a negative place", [](MemoryStore& s) { s.stored["p6_1"] = -5; }},
        {"a number stored as text", [](MemoryStore& s) { s.stored["hs_3_1"] = std::string("2"); }},
        {"a name stored as a number", [](MemoryStore& s) { s.stored["ns_3_1"] = 7; }},
        {"both check values equal but wrong",
         [](MemoryStore& s) {
             // Check values that agree with each other are still damage when they do not match the
             // lists.
             s.stored["rcs1"] = 5;
             s.stored["rcs2"] = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh store and prompt per case keep one case's writes and questions out of the next.
        store_ = MemoryStore();
        prompt_ = RecordingPrompt();
        StoreSomeResults();
        c.damage(store_);
        // Copied before loading so the test can check that exactly these values were kept aside.
        const auto damaged = store_.stored;
        Load();
        ASSERT_EQ(prompt_.asked.size(), 1u);
        EXPECT_EQ(store_.keptAsDamaged, damaged);
        EXPECT_EQ(prompt_.asked[0].text, kReadError);
        EXPECT_EQ(prompt_.asked[0].caption, "Error message");
        EXPECT_EQ(prompt_.asked[0].buttons, Prompt::Buttons::OkCancel);
        EXPECT_EQ(prompt_.asked[0].icon, Prompt::Icon::Stop);
        EXPECT_EQ(outcome_, RecordsLoad::Ready);
        // After OK the list is empty and hs_3_1 reads back as an empty place, as on a first start.
        EXPECT_EQ(fame_.holes[3], FameList{});
        EXPECT_EQ(store_.ReadInt("rcs1"), 17225000);
        EXPECT_EQ(store_.ReadInt("rcs2"), 17225000);
        EXPECT_EQ(store_.ReadInt("hs_3_1"), 777);
    }
}

// Cancel must leave every stored value as it was, commit nothing, and report Refused.
TEST_F(LoadRecordsTest, CancelLeavesTheStoreAsItWasAndClosesTheGame) {
    StoreSomeResults();
    store_.stored["t36_1"] = 776;
    const auto before = store_.stored;
    prompt_.answer = Prompt::Answer::Cancel;
    Load();
    EXPECT_EQ(prompt_.asked.size(), 1u);
    EXPECT_EQ(outcome_, RecordsLoad::Refused);
    EXPECT_EQ(store_.stored, before);
    EXPECT_EQ(store_.commits, 0);
}

// Names are free text, so odd characters and a missing name are not damage; the series total still
// loads.
TEST_F(LoadRecordsTest, ChangedNameIsAccepted) {
    StoreSomeResults();
    store_.stored["ns_3_1"] = std::string("Zoë = [the best]");
    store_.stored.erase("n6_1");  // a missing name reads as empty
    Load();
    EXPECT_TRUE(prompt_.asked.empty());
    EXPECT_EQ(fame_.holes[3][1].name, "Zoë = [the best]");
    EXPECT_EQ(fame_.series[kSeries6][1].name, "");
    EXPECT_EQ(fame_.series[kSeries6][1].total, 18);
}

TEST_F(LoadRecordsTest, StoreThatCannotBeParsedAsksBeforeItIsReplaced) {
    StoreSomeResults();
    // The store reports it could not parse the file; the same question comes first, and Cancel
    // commits nothing.
    store_.openResult = KeyValueStore::OpenResult::Damaged;
    prompt_.answer = Prompt::Answer::Cancel;
    Load();
    ASSERT_EQ(prompt_.asked.size(), 1u);
    EXPECT_EQ(prompt_.asked[0].text, kReadError);
    EXPECT_EQ(outcome_, RecordsLoad::Refused);
    EXPECT_EQ(store_.commits, 0);
}

// An unavailable store gives one warning instead of the damage question; play goes on with empty
// lists and nothing is committed.
TEST_F(LoadRecordsTest, UnreadableStoreIsToldOnceAndPlayGoesOnInMemory) {
    StoreSomeResults();
    store_.openResult = KeyValueStore::OpenResult::Unavailable;
    Load();
    ASSERT_EQ(prompt_.asked.size(), 1u);
    EXPECT_EQ(prompt_.asked[0].caption, "Warning");
    EXPECT_NE(prompt_.asked[0].text.find("kept in memory"), std::string::npos);
    EXPECT_EQ(outcome_, RecordsLoad::Ready);
    EXPECT_EQ(fame_.holes[3], FameList{});
    EXPECT_EQ(store_.commits, 0);
}
}  // namespace
