/*
 * Runs two separate calculations in one window. Command1 takes a side and its height to
 * AreaFromHeight; Command2 takes three sides through IsTriangle to AreaFromSides. Each handler
 * uses its own text boxes and result labels, so neither disturbs the other. Both test in the same
 * order, from numeric text through range to sign, and stop with a message at the first failure.
 */
#include "frmStrey.h"

#include "InputErrorBox.h"
#include "NumberText.h"
#include "Triangle.h"

namespace {

// Both halves have a side a.
constexpr auto SideNotNumericPrompt = "Строка (а=) не содержит числовых значений.";
constexpr auto SideNotPositivePrompt = "Неправильно написаны данные a>0";

} // namespace

frmStrey::frmStrey() : CalculatorWindow("frmStrey", "Площадь треугольника", {.size = {4665, 5775}}) {
    SetTabOrder({&txta, &txth, &Command1, &txta1, &txtb1, &txtc1, &Command2, &Command3});
    connect(&Command1, &Button::clicked, this, &frmStrey::OnCommand1Click);
    connect(&Command2, &Button::clicked, this, &frmStrey::OnCommand2Click);
}

void frmStrey::OnCommand1Click() {
    lblS.SetCaption("");
    if (!IsNumericText(txta.text()))
        return InputErrorBox(this, SideNotNumericPrompt);
    if (!IsNumericText(txth.text()))
        return InputErrorBox(this, "Cтрока (h=) не содержит числовых значений.");

    const auto a = CurrencyFromText(txta.text());
    const auto h = CurrencyFromText(txth.text());
    if (!a || !h)
        return InputErrorBox(this, OutOfRangePrompt);
    // Dereferencing is allowed from here on, since both conversions have succeeded. If both values
    // are negative, only the message about a appears.
    if (*a <= 0)
        return InputErrorBox(this, SideNotPositivePrompt);
    if (*h <= 0)
        return InputErrorBox(this, "Неправильно написаны данные h>0");

    const auto S = AreaFromHeight(*a, *h);
    // Empty as soon as a·h itself does not fit, even where half of it would.
    if (!S)
        return InputErrorBox(this, OutOfRangePrompt);
    lblS.SetCaption(CurrencyText(*S));
}

void frmStrey::OnCommand2Click() {
    // Emptied before the first check, so refused input does not leave the p and S of an earlier
    // triangle on show.
    lblp.SetCaption("");
    lbls1.SetCaption("");
    if (!IsNumericText(txta1.text()))
        return InputErrorBox(this, SideNotNumericPrompt);
    if (!IsNumericText(txtb1.text()))
        return InputErrorBox(this, "Cтрока (b=) не содержит числовых значений.");
    if (!IsNumericText(txtc1.text()))
        return InputErrorBox(this, "Строка (c=) не содержит числовых значений.");

    const auto a1 = CurrencyFromText(txta1.text());
    const auto b1 = CurrencyFromText(txtb1.text());
    const auto c1 = CurrencyFromText(txtc1.text());
    if (!a1 || !b1 || !c1)
        return InputErrorBox(this, OutOfRangePrompt);
    if (*a1 <= 0)
        return InputErrorBox(this, SideNotPositivePrompt);
    if (*b1 <= 0)
        return InputErrorBox(this, "Неправильно написаны данные b>0");
    if (*c1 <= 0)
        return InputErrorBox(this, "Неправильно написаны данные c>0");
    // Has to come before AreaFromSides, where sides such as 1, 2, 4 would put a negative product
    // under the square root. The sides 3, 4, 5 pass and give p = 6 and S = 6.
    if (!IsTriangle(*a1, *b1, *c1))
        return InputErrorBox(this, "Стороны треугольника заданы неправильно.");

    const auto solution = AreaFromSides(*a1, *b1, *c1);
    if (!solution)
        return InputErrorBox(this, OutOfRangePrompt);
    lblp.SetCaption(CurrencyText(solution->p));
    lbls1.SetCaption(CurrencyText(solution->S));
}
