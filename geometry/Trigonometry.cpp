/*
 * Evaluates a function of whole degrees by reducing the angle to less than one turn, converting it
 * to radians and rounding the result to a Currency. Tangent and cotangent also pass through
 * WithinLimits, which recognises a pole by its size.
 */
#include "Trigonometry.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265;
constexpr double Limit = 60;

// With a rounded Pi the tangent of 90° comes out huge rather than undefined, and this makes it
// empty. At 89° it is about 57.29 and still passes.
std::optional<Currency> WithinLimits(double computed) {
    const auto value = Currency::FromDouble(computed);
    return value && *value >= -Limit && *value <= Limit ? value : std::nullopt;
}

} // namespace

std::optional<Currency> TrigValue(TrigFunction function, std::int32_t degrees) {
    // Whole turns go first, or each would add the error of Pi to the angle.
    const int angle = degrees % 360;
    const double x = angle * Pi / 180;
    switch (function) {
    case TrigFunction::Sin:
        return Currency::FromDouble(std::sin(x));
    case TrigFunction::Cos:
        return Currency::FromDouble(std::cos(x));
    case TrigFunction::Tg:
        return WithinLimits(std::tan(x));
    case TrigFunction::Ctg:
        // Only an angle of 0 has a tangent of exactly 0 and would divide by it. At 180 the rounded
        // Pi leaves a tiny tangent, whose reciprocal WithinLimits rejects.
        return angle == 0 ? std::nullopt : WithinLimits(1 / std::tan(x));
    }
    return std::nullopt;
}
