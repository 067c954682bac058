#pragma once

#include <limits>
#include <optional>

// Holds any product of two 64-bit integers, so that a result is known exactly before it is tested for its range.
__extension__ using Wide = __int128;

// Empty when the value does not fit the narrower type.
template <class Integer>
constexpr std::optional<Integer> Narrow(Wide value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(value);
}

// The whole number nearest to the quotient, a half going to the even one: 5/2 gives 2, 7/2 gives 4, -5/2 gives -2.
// The divisor is positive.
constexpr Wide RoundedQuotient(Wide dividend, Wide divisor) {
    if (dividend < 0)
        return -RoundedQuotient(-dividend, divisor);
    const Wide quotient = dividend / divisor;
    const Wide twiceRemainder = dividend % divisor * 2;
    const bool up = twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 == 1);
    return up ? quotient + 1 : quotient;
}
