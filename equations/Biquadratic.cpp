/*
 * Works in two stages: the integer discriminant yields the values of Y, and WithRootsOf then turns
 * each of them into its pair of X.
 */
#include "Biquadratic.h"

#include <cmath>

namespace {

// With 32-bit coefficients no Y exceeds 2³¹, so it always fits a Currency.
SubstitutedRoot WithRootsOf(double computedY) {
    const Currency Y = *Currency::FromDouble(computedY);
    // A Y that rounds to 0 is judged by its unrounded value, so a tiny positive one keeps its two
    // X and a tiny negative one has none.
    const double square = Y == 0 ? computedY : Y.ToDouble();
    if (square < 0)
        return {Y};
    if (square == 0)
        return {Y, Currency()};
    const double X = std::sqrt(square);
    return {Y, Currency::FromDouble(X), Currency::FromDouble(-X)};
}

} // namespace

std::optional<BiquadraticSolution> SolveBiquadratic(std::int32_t a, std::int32_t b, std::int32_t c) {
    const auto D = Narrow<std::int32_t>(Wide{b} * b - 4 * Wide{a} * c);
    if (!D)
        return std::nullopt;
    if (*D < 0)
        return BiquadraticSolution{*D};

    // For 1, -5, 4 the discriminant is 9, so r = 3 gives Y = 4 and r = -3 gives Y = 1.
    const auto root = [=](double r) { return WithRootsOf((r - b) / (2.0 * a)); };
    if (*D == 0)
        return BiquadraticSolution{*D, root(0)};
    const double r = std::sqrt(*D);
    return BiquadraticSolution{*D, root(r), root(-r)};
}
