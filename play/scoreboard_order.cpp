#include "play/scoreboard_order.h"

#include <array>

#include "records/dense_places.h"

std::vector<ScoreboardRow> ScoreboardOrder(const Tournament& tournament) {
    const auto present = [&](int p) {
        return tournament.players[p].status != PlayerStatus::Absent;
    };
    int players = 0;
    for (int p = 1; p <= kPlayerSlots; ++p)
        if (present(p)) ++players;

    // Each pass picks the smallest total not yet picked; only a strictly smaller total
    // replaces the first one found, so equal totals keep their slot order.
    std::array<bool, kPlayerSlots + 1> picked{};
    std::vector<int> order, totals;
    for (int pass = 1; pass <= players; ++pass) {
        int best = 0;
        for (int p = 1; p <= kPlayerSlots; ++p) {
            if (picked[p] || !present(p)) continue;
            if (best == 0 ||
                tournament.players[p].totalStrokes < tournament.players[best].totalStrokes)
                best = p;
        }
        picked[best] = true;
        order.push_back(best);
        totals.push_back(tournament.players[best].totalStrokes);
    }
    const std::vector<int> places = DensePlaces(totals);
    std::vector<ScoreboardRow> rows;
    for (std::size_t i = 0; i < order.size(); ++i) rows.push_back({order[i], places[i]});
    return rows;
}
