#include "Quadratic.h"

#include <cmath>
#include <limits>

bool IsCoefficientInRange(double coefficient) {
    const double magnitude = std::abs(coefficient);
    return magnitude == 0 || (magnitude >= 1e-100 && magnitude <= 1e100);
}

QuadraticSolution SolveQuadratic(double a, double b, double c) {
    const double D = b * b - 4 * a * c;
    if (std::abs(D) <= 3 * std::numeric_limits<double>::epsilon() * b * b)
        return {0, -b / (2 * a)};
    if (D < 0)
        return {D};

    // Where -b and √D all but cancel, their sum has lost its digits. The root then follows from x1·x2 = c/a.
    const auto root = [=](double numerator, double otherNumerator) {
        return std::abs(numerator) < std::abs(b) / 1000 ? 2 * c / otherNumerator : numerator / (2 * a);
    };
    const double s = std::sqrt(D);
    return {D, root(-b + s, -b - s), root(-b - s, -b + s)};
}
