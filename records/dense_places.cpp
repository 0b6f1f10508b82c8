/*
 * Numbers results that are already ordered best first, the place growing by one only where the
 * result grows.
 */
#include "records/dense_places.h"

std::vector<int> DensePlaces(const std::vector<int>& bestFirst) {
    std::vector<int> places;
    places.reserve(bestFirst.size());
    for (std::size_t i = 0; i < bestFirst.size(); ++i)
        places.push_back(i == 0 ? 1 : places.back() + (bestFirst[i] > bestFirst[i - 1] ? 1 : 0));
    return places;
}
