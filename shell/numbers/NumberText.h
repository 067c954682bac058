#pragma once

// Text to number and back, with the decimal separator of the user's locale. The examples assume a comma.

#include "Currency.h"

#include <QString>

#include <cstdint>
#include <optional>

// A number is an optional sign, ASCII digits with at most one decimal separator, and an optional exponent, with any
// white space around it: "-3", ",5", " 2e-3 ". Nothing else is: not "", "1 000", "1.5", "inf" or "0x10".
bool IsNumericText(const QString& text);

// The three conversions are empty when the text is not a number or its value does not fit.

// Rounds to the nearest whole number, a half to the even one: "30,5" gives 30, "31,5" gives 32.
std::optional<std::int32_t> LongFromText(const QString& text);

// Rounds the typed digits to four decimals in the same way: "0,00025" gives 0.0002.
std::optional<Currency> CurrencyFromText(const QString& text);

// The nearest double. "1E-999" does not fit any more than "1E999": only a zero gives 0.
std::optional<double> DoubleFromText(const QString& text);

// No text has digit grouping or trailing zeros, and none is "-0".

QString LongText(std::int32_t value);

// Up to four decimals: "0,5", "-57,2899", "314".
QString CurrencyText(Currency value);

// Up to 15 significant digits, in the form of printf's %.15G: "0,618033988749895", "1E+18", "-1E-09".
QString DoubleText(double value);
