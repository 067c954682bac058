#pragma once

#include "Wide.h"

#include <compare>
#include <cstdint>
#include <optional>

// A number with exactly four decimals, from -922 337 203 685 477.5808 to 922 337 203 685 477.5807.
// Rounding is to the nearest value, an exact half going to the even one. Whatever does not fit comes back empty.
class Currency {
public:
    static constexpr int Decimals = 4;
    static constexpr int UnitsPerWhole = 10'000;

    constexpr Currency() = default;

    // A unit is one ten-thousandth: 15 000 gives 1.5.
    static std::optional<Currency> FromUnits(Wide units);

    // Rounds the exact value of the double: 0.03125 gives 0.0312. Empty for an infinity or a NaN too.
    static std::optional<Currency> FromDouble(double value);

    constexpr std::int64_t Units() const { return units; }
    constexpr double ToDouble() const { return static_cast<double>(units) / UnitsPerWhole; }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency left, double right) { return left.ToDouble() <=> right; }
    friend constexpr bool operator==(Currency left, double right) { return left.ToDouble() == right; }

private:
    constexpr explicit Currency(std::int64_t units) : units(units) {}

    std::int64_t units = 0;
};

std::optional<Currency> Sum(Currency left, Currency right);
std::optional<Currency> Difference(Currency left, Currency right);

// Has four decimals like its factors: 0.05 times 0.005 gives 0.0002.
std::optional<Currency> Product(Currency left, Currency right);
