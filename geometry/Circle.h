#pragma once

#include "Currency.h"

#include <optional>

struct CircleSolution {
    Currency L; // 2πR
    Currency S; // πR²
};

// With the schoolbook's π of 3.14: the radius 10 gives 62.8 and 314. Empty when a result does not fit.
std::optional<CircleSolution> SolveCircle(Currency R);
