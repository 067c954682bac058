#include "NumberText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace {

// A typed number, exactly: ±digits × 10^exponent. The digits have no leading zeros, so a zero has none at all.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Each Take function removes from the front of the text what it finds there.

bool Take(QStringView& text, QStringView prefix) {
    if (!text.startsWith(prefix))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

// True for a minus.
bool TakeSign(QStringView& text) {
    return !Take(text, u"+") && Take(text, u"-");
}

std::string TakeDigits(QStringView& text) {
    std::string digits;
    for (; !text.empty() && text.front() >= u'0' && text.front() <= u'9'; text = text.sliced(1))
        digits += text.front().toLatin1();
    return digits;
}

// 0 when there is no exponent, empty when it lacks its digits.
std::optional<std::int64_t> TakeExponent(QStringView& text) {
    if (!Take(text, u"E") && !Take(text, u"e"))
        return 0;
    const bool negative = TakeSign(text);
    const std::string digits = TakeDigits(text);
    if (digits.empty())
        return std::nullopt;

    // No text is long enough to make up for an exponent of this size, so all larger ones mean the same.
    constexpr std::int64_t Limit = 1'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char digit : digits)
        exponent = std::min(exponent * 10 + (digit - '0'), Limit);
    return negative ? -exponent : exponent;
}

std::optional<Decimal> Parse(QStringView text) {
    text = text.trimmed();
    const bool negative = TakeSign(text);
    const std::string whole = TakeDigits(text);
    const std::string fraction = Take(text, QLocale().decimalPoint()) ? TakeDigits(text) : "";
    const auto exponent = TakeExponent(text);

    std::string digits = whole + fraction;
    if (digits.empty() || !exponent || !text.empty())
        return std::nullopt;
    digits.erase(0, digits.find_first_not_of('0'));
    return Decimal{negative, digits, *exponent - std::ssize(fraction)};
}

// The number times 10^decimals, rounded to a whole one. Empty also when that is far beyond 64 bits.
std::optional<Wide> ParseScaled(QStringView text, int decimals) {
    const auto number = Parse(text);
    if (!number)
        return std::nullopt;
    const std::string& digits = number->digits;
    const std::int64_t wholeDigits = std::ssize(digits) + number->exponent + decimals;
    if (digits.empty() || wholeDigits < 0)
        return 0;
    if (wholeDigits > 20)
        return std::nullopt;

    // Rounding needs the first digit after the point, and of all the later ones only whether any is not 0.
    const auto kept = static_cast<std::size_t>(wholeDigits + 1);
    Wide tenths = 0;
    for (std::size_t i = 0; i < kept; ++i)
        tenths = tenths * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    const Wide hundredths = tenths * 10 + (digits.find_first_not_of('0', kept) == std::string::npos ? 0 : 1);
    return RoundedQuotient(number->negative ? -hundredths : hundredths, 100);
}

QString WithLocalSeparator(QString text) {
    return text.replace('.', QLocale().decimalPoint());
}

} // namespace

bool IsNumericText(const QString& text) {
    return Parse(text).has_value();
}

std::optional<std::int32_t> LongFromText(const QString& text) {
    const auto whole = ParseScaled(text, 0);
    return whole ? Narrow<std::int32_t>(*whole) : std::nullopt;
}

std::optional<Currency> CurrencyFromText(const QString& text) {
    const auto units = ParseScaled(text, Currency::Decimals);
    return units ? Currency::FromUnits(*units) : std::nullopt;
}

std::optional<double> DoubleFromText(const QString& text) {
    const auto number = Parse(text);
    if (!number)
        return std::nullopt;
    if (number->digits.empty())
        return 0.0;

    const std::string plain = number->digits + 'e' + std::to_string(number->exponent);
    double magnitude = 0;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), magnitude).ec != std::errc())
        return std::nullopt;
    return number->negative ? -magnitude : magnitude;
}

QString LongText(std::int32_t value) {
    return QString::number(value);
}

QString CurrencyText(Currency value) {
    const auto [whole, fraction] = std::lldiv(value.Units(), Currency::UnitsPerWhole);
    QString text = QString::asprintf("%s%lld.%04lld", value < 0 ? "-" : "", std::abs(whole), std::abs(fraction));
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return WithLocalSeparator(text);
}

QString DoubleText(double value) {
    if (value == 0)
        return "0";
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 15).ptr;
    return WithLocalSeparator(QString::fromLatin1(text, end - text).toUpper());
}
