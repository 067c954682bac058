/*
 * Picks the texts common to both equation windows, by testing the three inputs in order or by the
 * sign of the discriminant.
 */
#include "Wording.h"

#include "NumberText.h"

std::optional<QString> NotNumericPrompt(const QString& a, const QString& b, const QString& c) {
    if (!IsNumericText(a))
        return "Первая строка не содержит числовых значений.";
    if (!IsNumericText(b))
        return "Вторая строка не содержит числовых значений.";
    if (!IsNumericText(c))
        return "Третья строка не содержит числовых значений.";
    return std::nullopt;
}

QString RootsSentence(double D, const QString& oneRootSentence) {
    if (D < 0)
        return "D<0 уравнение не имеет действительных корней";
    if (D > 0)
        return "D>0 уравнение имеет 2 действительных корня";
    // No tolerance is applied here, so a discriminant meant as 0 must arrive as exactly 0.
    return oneRootSentence;
}
