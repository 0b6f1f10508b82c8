/*
 * Keeps the running state of a tournament: each player's counts per hole, which holes are done,
 * and whose turn it is. StartTournament clears the scores and sets currentHole and currentPlayer
 * to 0. ChooseNextHole then marks the hole it leaves as played and picks the next one by
 * hole-count mode and hole order. ChooseNextPlayer rebuilds turnOrder whenever currentPlayer is 0
 * and otherwise walks it on from turnIndex. RecordStroke, ApplyStrokeLimit and RecomputeOverPar
 * keep per-hole and total counts in step.
 */
#include "play/tournament.h"

#include "seams/platform.h"

namespace {
constexpr int kTurnScanEnd = kPlayerSlots + 1;  // position 9 always holds 0

// Selected and any other mode give kHoleCount; ChooseNextHole does not call this for Selected.
int HolesInMode(HoleCountMode mode) {
    switch (mode) {
        case HoleCountMode::Six:
            return 6;
        case HoleCountMode::Twelve:
            return 12;
        case HoleCountMode::Eighteen:
            return 18;
        default:
            return kHoleCount;
    }
}

// The range test comes first, so the -1 and 0 entries of turnOrder are refused without indexing
// players.
bool IsPlaying(const Tournament& tournament, int slot) {
    return slot >= 1 && slot <= kPlayerSlots &&
           tournament.players[slot].status == PlayerStatus::Playing;
}

// Holes 1..last that are still to be played and pass `wanted`.
template <typename Wanted>
bool AnyLeft(const Tournament& tournament, int last, Wanted wanted) {
    for (int h = 1; h <= last; ++h)
        if (tournament.holePlayed[h] == 0 && wanted(h)) return true;
    return false;
}

// Next hole of the first N course holes, or 0 when all are played.
int NextOfFirstHoles(const Tournament& tournament, Random& random, int last) {
    const auto any = [](int) { return true; };
    switch (tournament.holeOrder) {
        case HoleOrder::Random: {
            // Without this check the draw loop would never end once every hole is played; with
            // last 6, Next() % 6 + 1 gives 1..6 and is drawn again until an unplayed hole comes
            // up.
            if (!AnyLeft(tournament, last, any)) return 0;
            int hole;
            do hole = random.Next() % last + 1;
            while (tournament.holePlayed[hole] != 0);
            return hole;
        }
        case HoleOrder::Backward:
            for (int h = last; h >= 1; --h)
                if (tournament.holePlayed[h] == 0) return h;
            return 0;
        // Forward order steps from currentHole alone: from 0 after StartTournament it gives 1, and
        // with last 12 and currentHole 12 it gives 0.
        default:
            // Beyond the last hole also ends it, so a record left at a later hole cannot
            // run past the end of the tables.
            return tournament.currentHole >= last ? 0 : tournament.currentHole + 1;
    }
}

// Next hole of the hand-picked selection, or 0 when none is left.
int NextOfSelection(const Tournament& tournament, Random& random) {
    const auto candidate = [&](int h) {
        return tournament.holeSelected[h] == 1 && tournament.holePlayed[h] == 0;
    };
    switch (tournament.holeOrder) {
        case HoleOrder::Random: {
            // All holes are drawn from and only selected, unplayed ones are kept; the check keeps
            // the loop from running forever.
            if (!AnyLeft(tournament, kHoleCount, candidate)) return 0;
            int hole;
            do hole = random.Next() % kHoleCount + 1;
            while (!candidate(hole));
            return hole;
        }
        case HoleOrder::Backward:
            for (int h = kHoleCount; h >= 1; --h)
                if (candidate(h)) return h;
            return 0;
        default:
            // Forward order takes the lowest selected hole still unplayed.
            for (int h = 1; h <= kHoleCount; ++h)
                if (candidate(h)) return h;
            return 0;
    }
}

// Scans the turn order from the position after `index`; returns the position of the next
// filled one, or the end of the scan.
int ScanFrom(const Tournament& tournament, int index) {
    // Empty positions hold -1 and are skipped; kTurnScanEnd comes back when no filled position is
    // left.
    ++index;
    while (index < kTurnScanEnd && tournament.turnOrder[index] == -1) ++index;
    return index;
}
}  // namespace

// Names, statuses and both orders are left as they are; currentHole 0 and currentPlayer 0 make the
// next ChooseNextHole and ChooseNextPlayer start afresh.
void StartTournament(Tournament& tournament) {
    for (int p = 1; p <= kPlayerSlots; ++p) {
        PlayerRecord& player = tournament.players[p];
        player.strokes.fill(0);
        player.overPar.fill(0);
        player.holeDone.fill(0);
        player.seriesEntered.fill(0);
        player.totalStrokes = 0;
        player.totalOverPar = 0;
    }
    tournament.holePlayed.fill(0);
    tournament.strokes.clear();
    tournament.currentHole = 0;
    tournament.currentPlayer = 0;
}

void RecordStroke(Tournament& tournament, const Course& course) {
    const int p = tournament.currentPlayer, h = tournament.currentHole;
    if (p < 1 || p > kPlayerSlots || !IsHoleNumber(h)) return;
    tournament.players[p].strokes[h] += 1;
    tournament.players[p].totalStrokes += 1;
    RecomputeOverPar(tournament, course, p, h);
}

void RecomputeOverPar(Tournament& tournament, const Course& course, int player, int hole) {
    if (player < 1 || player > kPlayerSlots) return;
    RecomputeOverPar(tournament.players[player], course, hole);
}

// The total is summed over all holes rather than adjusted, so recomputing the same hole twice does
// not count it twice.
void RecomputeOverPar(PlayerRecord& record, const Course& course, int hole) {
    if (!IsHoleNumber(hole)) return;
    record.overPar[hole] = record.strokes[hole] - course[hole].par;
    record.totalOverPar = 0;
    for (int h = 1; h <= kHoleCount; ++h) record.totalOverPar += record.overPar[h];
}

bool ChooseNextHole(Tournament& tournament, Random& random) {
    const int entry = tournament.currentHole;
    // Marking comes before choosing, so the hole just left is never picked again; index 0, the
    // value after StartTournament, is a valid element of holePlayed.
    if (entry >= 0 && entry <= kHoleCount) tournament.holePlayed[entry] = 1;
    const int next =
        tournament.holeCountMode == HoleCountMode::Selected
            ? NextOfSelection(tournament, random)
            : NextOfFirstHoles(tournament, random, HolesInMode(tournament.holeCountMode));
    // When nothing is left the current hole stays, so ending after hole 6 keeps currentHole 6 and
    // it can still index the tables.
    tournament.currentHole = next == 0 ? entry : next;
    return next != 0;
}

void BuildTurnOrder(Tournament& tournament, Random& random) {
    tournament.turnIndex = 0;
    // Every position starts empty, with 0 at both ends.
    tournament.turnOrder.fill(-1);
    tournament.turnOrder[0] = 0;
    tournament.turnOrder[kTurnScanEnd] = 0;
    switch (tournament.playerOrder) {
        case PlayerOrder::Random:
            for (int p = 1; p <= kPlayerSlots; ++p) {
                if (!IsPlaying(tournament, p)) continue;
                int position;
                // At most kPlayerSlots slots are playing, so a free position always remains and
                // the draw ends.
                do position = random.Next() % kPlayerSlots + 1;
                while (tournament.turnOrder[position] != -1);
                tournament.turnOrder[position] = p;
            }
            break;
        case PlayerOrder::LastFirst: {
            // Most strokes first, the lower slot on ties; absent slots are dropped later.
            std::array<bool, kPlayerSlots + 1> placed{};
            for (int position = 1; position <= kPlayerSlots; ++position) {
                int best = 0;
                for (int p = 1; p <= kPlayerSlots; ++p) {
                    if (placed[p]) continue;
                    if (best == 0 ||
                        tournament.players[p].totalStrokes > tournament.players[best].totalStrokes)
                        best = p;
                }
                placed[best] = true;
                tournament.turnOrder[position] = best;
            }
            break;
        }
        default: {
            // Playing slots are packed from position 1 in slot order; the rest stay -1.
            int position = 1;
            for (int p = 1; p <= kPlayerSlots; ++p)
                if (IsPlaying(tournament, p)) tournament.turnOrder[position++] = p;
            break;
        }
    }
}

int ChooseNextPlayer(Tournament& tournament, Random& random) {
    // currentPlayer is 0 after StartTournament and after a call that found nobody, so the order is
    // rebuilt then.
    if (tournament.currentPlayer == 0) BuildTurnOrder(tournament, random);
    tournament.previousPlayer = tournament.currentPlayer;
    // Clearing on every call drops slots that are no longer playing, including the absent ones
    // LastFirst placed.
    for (int position = 1; position <= kPlayerSlots; ++position)
        if (!IsPlaying(tournament, tournament.turnOrder[position]))
            tournament.turnOrder[position] = -1;

    // Scans on from the last position, then wraps to the start: with turnIndex 3 and only position
    // 1 filled, the first scan reaches the end and the second returns 1.
    int index = ScanFrom(tournament, tournament.turnIndex);
    if (index >= kTurnScanEnd) index = ScanFrom(tournament, 0);
    if (index >= kTurnScanEnd) {
        tournament.currentPlayer = 0;
        return 0;
    }
    tournament.turnIndex = index;
    tournament.currentPlayer = tournament.turnOrder[index];
    return tournament.currentPlayer;
}

bool ApplyStrokeLimit(Tournament& tournament, const Course& course) {
    const int p = tournament.currentPlayer, h = tournament.currentHole;
    if (p < 1 || p > kPlayerSlots || !IsHoleNumber(h)) return false;
    PlayerRecord& record = tournament.players[p];
    // Only the exact count kStrokeLimit is replaced, so a second call on the same hole changes
    // nothing.
    if (record.strokes[h] != kStrokeLimit) return false;
    record.strokes[h] = kStrokeLimitScore;
    // Only the difference is added, because RecordStroke has already counted the strokes
    // themselves.
    record.totalStrokes += kStrokeLimitScore - kStrokeLimit;
    RecomputeOverPar(tournament, course, p, h);
    return true;
}
