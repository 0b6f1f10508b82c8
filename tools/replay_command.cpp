// quelvane-tool replay: makes a replay of one player's round with the game's own stroke
// search, and proves a replay file by playing it again. verify exits with 1 when the file
// does not prove what it holds, like validate when a rule is broken.
#include <fstream>
#include <iterator>
#include <sstream>

#include "course/solid.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "tools/commands.h"
#include "tools/json.h"
#include "tools/solver/stroke_search.h"
#include "tools/tool_args.h"

namespace {

/// "1,2,...": course holes 1..36, each once.
std::vector<int> HoleList(const std::string& text) {
    std::vector<int> holes;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        const std::optional<long long> hole = ParseInteger(piece);
        if (!hole || *hole < 1 || *hole > kHoleCount)
            throw UsageError("--holes: '" + piece + "' is not a hole 1..36");
        for (int listed : holes)
            if (listed == *hole) throw UsageError("--holes: hole " + piece + " is given twice");
        holes.push_back(static_cast<int>(*hole));
    }
    if (holes.empty()) throw UsageError("--holes needs at least one hole");
    return holes;
}

int Make(Game& game, const std::vector<std::string>& options, std::ostream& out) {
    const ToolArgs args(options, {"holes", "name", "out"});
    const std::vector<int> holes = HoleList(args.Text("holes"));
    Replay replay;
    replay.name = args.Text("name");
    if (replay.name.empty()) throw UsageError("--name needs a player's name");
    // The file's own reader judges the name, so that no replay is made that cannot be read.
    if (const ReplayRead named = DecodeReplay(EncodeReplay(replay)); !named.replay)
        throw UsageError("--name: " + named.reason);
    const std::string file = args.Text("out");

    for (int number : holes) {
        const Hole& hole = game.course[number];
        LoadHole(game.course, number, game.solid);
        // Par first, as a player would try; the stroke limit when par is out of reach.
        StrokePlan plan = SearchStrokes(game.solid, hole, hole.par);
        if (!plan.holed) plan = SearchStrokes(game.solid, hole, kStrokeLimit);
        if (!plan.holed) {
            Json json;
            json.BeginObject().Key("made").Value(false);
            json.Key("reason").Value("no way into the cup of hole " + std::to_string(number) +
                                     " was found");
            out << json.EndObject().Text() << '\n';
            return 1;
        }
        ReplayHole& played = replay.holes.emplace_back();
        played.hole = number;
        for (const PlannedStroke& s : plan.strokes)
            played.strokes.push_back({s.from.face, s.from.x, s.from.y, s.from.z, s.vx, s.vy});
    }

    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << EncodeReplay(replay);
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file);
    const ReplayVerdict verdict = VerifyReplay(replay, game.course);
    Json json;
    json.BeginObject().Key("made").Value(true).Key("file").Value(file);
    json.Key("total").Value(verdict.total);
    out << json.EndObject().Text() << '\n';
    return 0;
}

void PrintRefusal(const std::string& reason, std::ostream& out) {
    Json json;
    json.BeginObject().Key("valid").Value(false).Key("reason").Value(reason);
    out << json.EndObject().Text() << '\n';
}

int Verify(Game& game, const std::vector<std::string>& options, std::ostream& out) {
    if (options.size() != 1 || options[0].rfind("--", 0) == 0)
        throw UsageError("verify needs one replay file");
    std::ifstream stream(options[0], std::ios::binary);
    if (!stream) {
        PrintRefusal("the file cannot be read", out);
        return 1;
    }
    // One byte more than any replay is enough to tell that a file is too large.
    std::string text(kMostReplayBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));

    const ReplayRead read = DecodeReplay(text);
    if (!read.replay) {
        PrintRefusal(read.reason, out);
        return 1;
    }
    const ReplayVerdict verdict = VerifyReplay(*read.replay, game.course);
    if (!verdict.valid) {
        PrintRefusal(verdict.reason, out);
        return 1;
    }
    Json json;
    json.BeginObject().Key("valid").Value(true).Key("name").Value(read.replay->name);
    json.Key("holes").BeginArray();
    for (const ReplayedHole& played : verdict.holes)
        json.BeginObject()
            .Key("hole")
            .Value(played.hole)
            .Key("strokes")
            .Value(played.strokes)
            .EndObject();
    json.EndArray().Key("total").Value(verdict.total);
    if (const std::optional<SeriesStrokes> counts = ThirtySixHoleCounts(verdict))
        json.Key("code").Value(EncodeScoreCode(*counts));
    out << json.EndObject().Text() << '\n';
    return 0;
}

}  // namespace

int ReplayCommand(Game& game, const std::vector<std::string>& options, std::ostream& out) {
    if (options.empty()) throw UsageError("say make or verify");
    const std::vector<std::string> rest(options.begin() + 1, options.end());
    if (options[0] == "make") return Make(game, rest, out);
    if (options[0] == "verify") return Verify(game, rest, out);
    throw UsageError("unknown action '" + options[0] + "' (make or verify)");
}
