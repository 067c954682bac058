/*
 * Computes the length and the area in doubles, then rounds each to a Currency; the caller gets
 * both or neither.
 */
#include "Circle.h"

std::optional<CircleSolution> SolveCircle(Currency R) {
    constexpr double Pi = 3.14;
    const double radius = R.ToDouble();
    const auto L = Currency::FromDouble(2 * Pi * radius);
    const auto S = Currency::FromDouble(radius * (Pi * radius));
    if (!L || !S)
        return std::nullopt;
    return CircleSolution{*L, *S};
}
