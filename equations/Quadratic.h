#pragma once

#include <optional>

// Two roots when D > 0, only x1 when D = 0, none when D < 0.
struct QuadraticSolution {
    double D;
    std::optional<double> x1 = std::nullopt; // (-b + √D) / 2a
    std::optional<double> x2 = std::nullopt; // (-b - √D) / 2a
};

// True for 0 and for magnitudes from 1E-100 to 1E+100, with which no step of the solution leaves the doubles.
bool IsCoefficientInRange(double coefficient);

// Solves a·x² + b·x + c = 0 for coefficients in range, of which a and b are not 0.
// A discriminant within its own rounding error of 0 is 0, so 0.1, 0.6, 0.9 has the one root -3.
QuadraticSolution SolveQuadratic(double a, double b, double c);
