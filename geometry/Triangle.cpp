#include "Triangle.h"

#include <cmath>

std::optional<Currency> AreaFromHeight(Currency a, Currency h) {
    const auto product = Product(a, h);
    return product ? Currency::FromDouble(product->ToDouble() / 2) : std::nullopt;
}

bool IsTriangle(Currency a, Currency b, Currency c) {
    // a < b + c, put so that it always fits.
    return *Difference(a, b) < c && *Difference(b, c) < a && *Difference(c, a) < b;
}

std::optional<HeronSolution> AreaFromSides(Currency a, Currency b, Currency c) {
    const auto twoSides = Sum(a, b);
    const auto perimeter = twoSides ? Sum(*twoSides, c) : std::nullopt;
    if (!perimeter)
        return std::nullopt;

    // 16·S² = (a + b + c)(b + c - a)(a + c - b)(a + b - c). Each factor is exact, which p - a would not be: p may need
    // a fifth decimal. None exceeds the perimeter, so all fit.
    const auto factor = [](Currency x, Currency y, Currency z) { return Difference(*Sum(x, y), z)->ToDouble(); };
    const double product = perimeter->ToDouble() * factor(b, c, a) * factor(a, c, b) * factor(a, b, c);
    const auto S = Currency::FromDouble(std::sqrt(product) / 4);
    if (!S)
        return std::nullopt;
    return HeronSolution{*Currency::FromDouble(a.ToDouble() / 2 + b.ToDouble() / 2 + c.ToDouble() / 2), *S};
}
