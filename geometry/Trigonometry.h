#pragma once

#include "Currency.h"

#include <cstdint>
#include <optional>

enum class TrigFunction { Sin, Cos, Tg, Ctg };

// The function's value for an angle in degrees, of any number of turns: Sin of 30 and of 390 is 0.5.
// Empty at the poles of Tg and Ctg, that is where the value is undefined or lies beyond ±60.
std::optional<Currency> TrigValue(TrigFunction function, std::int32_t degrees);
