/*
 * Runs the biquadratic window. A click on CmdR takes the three texts through the checks, hands the
 * numbers to SolveBiquadratic and spreads the solution over the labels. A failed check ends the
 * click with one message box. Independently of the button, each change of a coefficient is copied
 * at once into the equation in Y.
 */
#include "frmbkv.h"

#include "Biquadratic.h"
#include "InputErrorBox.h"
#include "NumberText.h"
#include "Wording.h"

namespace {

// Leaves the label of a missing root untouched, so the caller must have emptied it beforehand.
void ShowRoot(const SubstitutedRoot& root, Label& Y, Label& firstX, Label& secondX) {
    Y.SetCaption(CurrencyText(root.Y));
    if (root.firstX)
        firstX.SetCaption(CurrencyText(*root.firstX));
    if (root.secondX)
        secondX.SetCaption(CurrencyText(*root.secondX));
}

} // namespace

frmbkv::frmbkv()
    : CalculatorWindow("frmbkv", "Биквадратные уравнения", {.size = {5835, 7050}, .position = TwipsPoint{885, 1110}}) {
    SetTabOrder({&CmdR, &txtC, &txtB, &txta, &cmdExit});
    connect(&txta, &TextBox::textChanged, &lblay2, &Label::SetCaption);
    connect(&txtB, &TextBox::textChanged, &lblby, &Label::SetCaption);
    connect(&txtC, &TextBox::textChanged, &lblcy, &Label::SetCaption);
    connect(&CmdR, &Button::clicked, this, &frmbkv::OnCmdRClick);
}

void frmbkv::OnCmdRClick() {
    for (Label* label : {&lblx1, &lblx2, &lblc1, &lblc2, &lblc3, &lblc4})
        label->SetCaption("");
    // Text that is not a number gets its own prompt first, so a failed conversion further down can
    // be reported as out of range.
    if (const auto prompt = NotNumericPrompt(txta.text(), txtB.text(), txtC.text()))
        return InputErrorBox(this, *prompt);

    const auto a = LongFromText(txta.text());
    const auto b = LongFromText(txtB.text());
    const auto c = LongFromText(txtC.text());
    if (!a || !b || !c)
        return InputErrorBox(this, OutOfRangePrompt);
    // SolveBiquadratic divides by 2a, so a zero must not get past this point.
    if (*a == 0 || *b == 0)
        return InputErrorBox(this, ZeroCoefficientPrompt);

    const auto solution = SolveBiquadratic(*a, *b, *c);
    if (!solution)
        return InputErrorBox(this, OutOfRangePrompt);

    lblD.SetCaption(LongText(solution->D));
    lblsost.SetCaption(RootsSentence(solution->D, "D=0 уравнение имеет 1 действительных корня"));
    if (solution->first)
        ShowRoot(*solution->first, lblx1, lblc1, lblc2);
    if (solution->second)
        ShowRoot(*solution->second, lblx2, lblc3, lblc4);
}
