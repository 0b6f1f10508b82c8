#pragma once

#include "course/limits.h"

/// The par of a series: the sum of the par of course holes 1..`holes` in the course table.
int SeriesPar(int holes = kHoleCount);
