// quelvane-tool records: shows a Hole of Fame store as JSON, and enters one player's
// finished holes into it as the game does at the cup. The store is an INI file in the
// game's own format; without --store, show reads the game's own store.
#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "adapters/qsettings_store.h"
#include "play/fame_entry.h"
#include "records/enter_result.h"
#include "records/load_records.h"
#include "records/save_records.h"
#include "tools/commands.h"
#include "tools/json.h"
#include "tools/tool_args.h"

namespace {
/// Answers the game's questions about the store for the tool: a damaged store is left as it
/// is (the game's Cancel), and the command then fails.
class ToolPrompt : public Prompt {
public:
    // Every question is answered Cancel, whatever its text, buttons, icon or default answer.
    Answer Ask(const std::string&, const std::string&, Buttons, Icon, Answer) override {
        return Answer::Cancel;
    }
};

struct FinishedHole {
    int hole, strokes;
};

/// "H:S,H:S,...": course holes 1..36, each once, with 1..7 strokes or the stroke limit's 9.
std::vector<FinishedHole> ParseHoles(const std::string& text) {
    std::vector<FinishedHole> holes;
    std::set<int> seen;
    size_t start = 0;
    // The loop runs while start <= size, so a trailing comma or an empty text still yields an
    // empty piece. That piece has no colon and fails as a bad pair, so "3:4," is refused.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        const size_t colon = piece.find(':');
        const auto hole = ParseInteger(piece.substr(0, colon));
        const auto strokes =
            colon == std::string::npos ? std::nullopt : ParseInteger(piece.substr(colon + 1));
        if (!hole || !strokes)
            throw UsageError("--holes needs HOLE:STROKES pairs, not '" + piece + "'");
        if (!IsHoleNumber(static_cast<int>(*hole)))
            throw UsageError("--holes: hole " + std::to_string(*hole) + " is not 1..36");
        // Stroke counts of 1 to 7 and 9 pass, and 0 and 8 are refused.
        if ((*strokes < 1 || *strokes > 7) && *strokes != 9)
            throw UsageError(
                "--holes: a hole ends with 1 to 7 strokes, or 9 after the stroke "
                "limit, not " +
                std::to_string(*strokes));
        // set::insert returns false for a hole already seen, so "4:2,4:3" fails at the second
        // pair.
        if (!seen.insert(static_cast<int>(*hole)).second)
            throw UsageError("--holes: hole " + std::to_string(*hole) + " is given twice");
        holes.push_back({static_cast<int>(*hole), static_cast<int>(*strokes)});
        // After the last piece, comma equals text.size(), so start moves one past the end and the
        // loop stops.
        start = comma + 1;
    }
    return holes;
}

std::string Name(const ToolArgs& args) {
    const std::string name = args.Text("name");
    if (name.empty()) throw UsageError("--name must not be empty");
    // Decoding into a QString and encoding back alters any invalid byte sequence, so a mismatch
    // means the name was not valid UTF-8.
    if (QString::fromUtf8(name).toUtf8().toStdString() != name)
        throw UsageError("--name must be UTF-8 text");
    return name;
}

void PrintList(Json& json, const std::string& title, const FameList& list, int holes) {
    json.BeginObject().Key("list").Value(title).Key("places").BeginArray();
    for (int i = 1; i <= kFamePlaces; ++i) {
        const FameRecord& record = list[i];
        std::vector<int> strokes;
        // A single-hole list (holes 0) still prints one stroke, record.strokes[1], and reports
        // that value as the total instead of record.total.
        for (int k = 1; k <= std::max(holes, 1); ++k) strokes.push_back(record.strokes[k]);
        json.BeginObject();
        json.Key("place").Value(record.place).Key("name").Value(record.name);
        json.Key("strokes").Values(strokes);
        json.Key("total").Value(holes > 0 ? record.total : record.strokes[1]);
        json.EndObject();
    }
    json.EndArray().EndObject();
}

// Damaged and Unavailable both print as "damaged". Show throws on Unavailable before printing.
const char* VerdictText(StoreVerdict verdict) {
    switch (verdict) {
        case StoreVerdict::FirstStart:
            return "empty";
        case StoreVerdict::Verified:
            return "verified";
        case StoreVerdict::Damaged:
        case StoreVerdict::Unavailable:
            break;
    }
    return "damaged";
}

void PrintStore(const HoleOfFame& fame, StoreVerdict verdict, std::ostream& out) {
    Json json;
    json.BeginObject();
    json.Key("rcs1").Value(fame.rcs1).Key("rcs2").Value(fame.rcs2);
    // RecordsChecksum is computed from what was read and printed beside rcs1 and rcs2.
    json.Key("checksum").Value(static_cast<long long>(RecordsChecksum(fame)));
    json.Key("valid").Value(verdict == StoreVerdict::Verified);
    json.Key("state").Value(VerdictText(verdict));
    json.Key("lists").BeginArray();
    // Series lists go from index kSeries36 down to kSeries6, each titled by its count in
    // kSeriesHoles. After them comes one list per course hole.
    for (int s = kSeries36; s >= kSeries6; --s)
        PrintList(json, std::to_string(kSeriesHoles[s]) + " holes", fame.series[s],
                  kSeriesHoles[s]);
    for (int j = 1; j <= kHoleCount; ++j)
        PrintList(json, "hole " + std::to_string(j), fame.holes[j], 0);
    json.EndArray().EndObject();
    out << json.Text() << '\n';
}

// What is stored, read without changing anything, and judged as the game judges it.
int Show(const std::vector<std::string>& options, std::ostream& out) {
    const ToolArgs args(options, {"store"});
    const std::unique_ptr<QSettingsStore> chosen =
        args.Has("store")
            ? std::make_unique<QSettingsStore>(QString::fromStdString(args.Text("store")))
            : std::make_unique<QSettingsStore>();
    KeyValueStore& store = *chosen;
    HoleOfFame fame;
    const StoreVerdict verdict = ReadStoredRecords(fame, store);
    // Only an unreadable store is an error, reported with the store's location and problem. An
    // empty or damaged store is still printed with its state.
    if (verdict == StoreVerdict::Unavailable)
        throw std::runtime_error("cannot read " + store.Location() + ": " + store.Problem());
    PrintStore(fame, verdict, out);
    return 0;
}

int Enter(const std::vector<std::string>& options, std::ostream& out) {
    const ToolArgs args(options, {"store", "name", "holes"});
    QSettingsStore store(QString::fromStdString(args.Text("store")));
    PlayerRecord player;
    player.name = Name(args);
    player.status = PlayerStatus::Playing;
    const std::vector<FinishedHole> holes = ParseHoles(args.Text("holes"));

    HoleOfFame fame;
    ToolPrompt prompt;
    RecordsKeeper keeper{store, prompt};
    if (LoadRecords(fame, keeper) == RecordsLoad::Refused)
        throw std::runtime_error(store.Location() +
                                 " fails its check; the game would ask to clear it");
    // Holes are entered one at a time in the order given. Before UpdateRecords, each is marked
    // done and the player set to Finished.
    for (const FinishedHole& finished : holes) {
        player.strokes[finished.hole] = finished.strokes;
        player.holeDone[finished.hole] = 1;
        player.status = PlayerStatus::Finished;
        UpdateRecords(fame, player, finished.hole, keeper);
    }
    // Any results left in fame.unsaved after all holes count as a failed save.
    if (!fame.unsaved.empty())
        throw std::runtime_error("the results could not be saved to " + store.Location());
    // The state printed is Verified, without reading the store again.
    PrintStore(fame, StoreVerdict::Verified, out);
    return 0;
}
}  // namespace

int RecordsCommand(Game&, const std::vector<std::string>& options, std::ostream& out) {
    // The first option picks the action and the rest go to it, so "records show --store F" passes
    // ["--store", "F"] to Show.
    if (options.empty()) throw UsageError("say show or enter");
    const std::vector<std::string> rest(options.begin() + 1, options.end());
    if (options[0] == "show") return Show(rest, out);
    if (options[0] == "enter") return Enter(rest, out);
    throw UsageError("unknown action '" + options[0] + "' (show or enter)");
}
