#include "Currency.h"

#include <cmath>
#include <limits>

std::optional<Currency> Currency::FromUnits(Wide units) {
    if (const auto narrow = Narrow<std::int64_t>(units))
        return Currency(*narrow);
    return std::nullopt;
}

std::optional<Currency> Currency::FromDouble(double value) {
    // Settling the very large and the very small here keeps the shift below within a Wide.
    if (std::isnan(value) || std::abs(value) > 1e15)
        return std::nullopt;
    if (std::abs(value) < 1e-5)
        return Currency();

    // Multiplying the double itself by 10 000 would round twice. It is an exact fraction, so divide that instead.
    const int shift = std::numeric_limits<double>::digits - 1 - std::ilogb(value);
    const auto numerator = static_cast<Wide>(std::ldexp(value, shift));
    return FromUnits(RoundedQuotient(numerator * UnitsPerWhole, Wide{1} << shift));
}

std::optional<Currency> Sum(Currency left, Currency right) {
    return Currency::FromUnits(Wide{left.Units()} + right.Units());
}

std::optional<Currency> Difference(Currency left, Currency right) {
    return Currency::FromUnits(Wide{left.Units()} - right.Units());
}

std::optional<Currency> Product(Currency left, Currency right) {
    return Currency::FromUnits(RoundedQuotient(Wide{left.Units()} * right.Units(), Currency::UnitsPerWhole));
}
