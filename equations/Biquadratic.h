#pragma once

#include "Currency.h"

#include <cstdint>
#include <optional>

// A root Y of the substituted equation with the real roots of X² = Y: both for Y > 0, one for Y = 0, none for Y < 0.
// They come from Y as it is shown, so 0.3333 gives ±0.5773, unless Y only looks like 0 at four decimals.
struct SubstitutedRoot {
    Currency Y;
    std::optional<Currency> firstX = std::nullopt;  // √Y
    std::optional<Currency> secondX = std::nullopt; // -√Y
};

// Two Y when D > 0, only the first when D = 0, none when D < 0.
struct BiquadraticSolution {
    std::int32_t D;
    std::optional<SubstitutedRoot> first = std::nullopt;
    std::optional<SubstitutedRoot> second = std::nullopt;
};

// Solves a·X⁴ + b·X² + c = 0, where a is not 0, through X² = Y. Empty when the discriminant does not fit.
std::optional<BiquadraticSolution> SolveBiquadratic(std::int32_t a, std::int32_t b, std::int32_t c);
