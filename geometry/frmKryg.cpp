/*
 * Runs the circle window: a click on Command1 converts the radius, refuses it unless it is a
 * number in range and above 0, and shows the two results of SolveCircle.
 */
#include "frmKryg.h"

#include "Circle.h"
#include "InputErrorBox.h"
#include "NumberText.h"

frmKryg::frmKryg() : CalculatorWindow("frmKryg", "Круг ", {.size = {3435, 4320}}) {
    SetTabOrder({&txtR, &Command1, &cmdExit});
    connect(&Command1, &Button::clicked, this, &frmKryg::OnCommand1Click);
}

void frmKryg::OnCommand1Click() {
    lblL.SetCaption("");
    if (!IsNumericText(txtR.text()))
        return InputErrorBox(this, "Cтрока радиуса не содержит числовых значений.");

    const auto R = CurrencyFromText(txtR.text());
    if (!R)
        return InputErrorBox(this, OutOfRangePrompt);
    if (*R <= 0)
        return InputErrorBox(this, "Ошибка в заполнении R>0");

    const auto solution = SolveCircle(*R);
    // The area grows with the square of the radius, so a radius that fits can still have an area
    // that does not.
    if (!solution)
        return InputErrorBox(this, OutOfRangePrompt);
    lblL.SetCaption(CurrencyText(solution->L));
    lblS.SetCaption(CurrencyText(solution->S));
}
