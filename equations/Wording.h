#pragma once

// What the two equation windows say alike.

#include <QString>

#include <optional>

inline constexpr auto ZeroCoefficientPrompt = "Неправильно написаны данные уравнения.";

// The prompt for the first of the three coefficients that is not a number; empty when all are.
std::optional<QString> NotNumericPrompt(const QString& a, const QString& b, const QString& c);

// The sentence on the number of real roots. Each window has its own for D = 0.
QString RootsSentence(double D, const QString& oneRootSentence);
