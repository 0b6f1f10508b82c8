#include "web/dense_places.h"

#include "records/dense_places.h"

std::vector<RankedScore> AssignDensePlaces(std::vector<StoredScore> bestFirst) {
    std::vector<int> totals;
    totals.reserve(bestFirst.size());
    for (const StoredScore& entry : bestFirst) totals.push_back(entry.total);
    const std::vector<int> places = DensePlaces(totals);
    std::vector<RankedScore> ranked;
    ranked.reserve(bestFirst.size());
    for (std::size_t i = 0; i < bestFirst.size(); ++i)
        ranked.push_back({places[i], std::move(bestFirst[i])});
    return ranked;
}
