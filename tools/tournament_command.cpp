// quelvane-tool tournament show: prints the tournament file that the game keeps while a
// tournament runs, as the game would read it at its next start, without changing it.
#include <QString>

#include "adapters/tournament_save_file.h"
#include "play/saved_tournament.h"
#include "tools/commands.h"
#include "tools/json.h"
#include "tools/tool_args.h"

namespace {
const char* StatusName(PlayerStatus status) {
    switch (status) {
        case PlayerStatus::Playing:
            return "playing";
        case PlayerStatus::Finished:
            return "finished";
        case PlayerStatus::Absent:
            break;
    }
    return "absent";
}

const char* StateName(PlayState state) {
    switch (state) {
        case PlayState::Aiming:
            return "aiming";
        case PlayState::Sinking:
            return "sinking";
        case PlayState::TurnIntro:
            return "turn intro";
        case PlayState::TournamentOver:
            return "over";
        default:
            return "other";
    }
}

void PrintTournament(const SavedTournament& saved, const Course& course, const std::string& file,
                     std::ostream& out) {
    const Tournament& t = saved.tournament;
    Json json;
    json.BeginObject();
    json.Key("file").Value(file);
    json.Key("state").Value(StateName(saved.playState));
    json.Key("hole").Value(t.currentHole).Key("holeName").Value(course[t.currentHole].name);
    json.Key("currentPlayer").Value(t.currentPlayer);
    json.Key("holeCountMode").Value(static_cast<int>(t.holeCountMode));
    json.Key("holeOrder").Value(static_cast<int>(t.holeOrder));
    json.Key("playerOrder").Value(static_cast<int>(t.playerOrder));
    std::vector<int> played, order;
    for (int h = 1; h <= kHoleCount; ++h)
        if (t.holePlayed[h]) played.push_back(h);
    for (int position = 1; position <= kPlayerSlots; ++position)
        order.push_back(t.turnOrder[position]);
    json.Key("holesStarted").Values(played);
    json.Key("turnOrder").Values(order);
    json.Key("players").BeginArray();
    for (int p = 1; p <= kPlayerSlots; ++p) {
        const PlayerRecord& player = t.players[p];
        if (player.status == PlayerStatus::Absent) continue;
        std::vector<int> strokes(player.strokes.begin() + 1, player.strokes.end());
        json.BeginObject();
        json.Key("slot").Value(p).Key("name").Value(player.name);
        json.Key("status").Value(StatusName(player.status));
        json.Key("strokes").Values(strokes);
        json.Key("total").Value(player.totalStrokes).Key("overPar").Value(player.totalOverPar);
        const BallState& ball = p == t.currentPlayer ? saved.ball : t.playerBall[p];
        json.Key("ball").BeginObject();
        json.Key("face").Value(ball.face).Key("x").Value(ball.x).Key("y").Value(ball.y);
        json.EndObject();
        json.EndObject();
    }
    json.EndArray();
    json.Key("random").Value(static_cast<long long>(saved.random));
    json.Key("unenteredResults").Value(static_cast<int>(saved.unenteredResults.size()));
    json.EndObject();
    out << json.Text() << '\n';
}

int Show(const Game& game, const std::vector<std::string>& options, std::ostream& out) {
    const ToolArgs args(options, {"file"});
    TournamentSaveFile file = args.Has("file")
                                  ? TournamentSaveFile(QString::fromStdString(args.Text("file")))
                                  : TournamentSaveFile();
    if (!file.Exists()) throw std::runtime_error("no tournament is kept in " + file.Location());
    const std::optional<std::string> bytes = file.Read();
    if (!bytes) throw std::runtime_error("cannot read " + file.Location());
    const TournamentVerdict verdict = DecodeTournament(*bytes, game.course);
    if (!verdict.saved)
        throw std::runtime_error("the tournament in " + file.Location() +
                                 " cannot be continued: " + verdict.reason);
    PrintTournament(*verdict.saved, game.course, file.Location(), out);
    return 0;
}
}  // namespace

int TournamentCommand(Game& game, const std::vector<std::string>& options, std::ostream& out) {
    if (options.empty()) throw UsageError("say show");
    const std::vector<std::string> rest(options.begin() + 1, options.end());
    if (options[0] == "show") return Show(game, rest, out);
    throw UsageError("unknown action '" + options[0] + "' (show)");
}
