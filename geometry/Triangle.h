#pragma once

// All lengths are greater than 0.

#include "Currency.h"

#include <optional>

// S = a·h/2. Empty when the product a·h does not fit.
std::optional<Currency> AreaFromHeight(Currency a, Currency h);

// False when one side is at least the sum of the other two: 1, 2, 3 is no triangle.
bool IsTriangle(Currency a, Currency b, Currency c);

struct HeronSolution {
    Currency p; // Half the perimeter.
    Currency S;
};

// Heron's formula, for the sides of a triangle. Empty when the perimeter or the area does not fit.
std::optional<HeronSolution> AreaFromSides(Currency a, Currency b, Currency c);
