#pragma once

#include <vector>

/// The places of results ordered best first, numbered densely: the best is place 1 and the
/// place grows by one only when the result grows, so totals 30, 30, 35 get places 1, 1, 2.
/// The scoreboard numbers its players so, and the score list its registrations.
std::vector<int> DensePlaces(const std::vector<int>& bestFirst);
