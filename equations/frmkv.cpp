/*
 * Runs the quadratic window. A click on CmdR converts the three texts to doubles, has
 * SolveQuadratic work on them and shows the discriminant, a sentence on its sign and the roots
 * that exist. Each failed check ends the click with a message box.
 */
#include "frmkv.h"

#include "InputErrorBox.h"
#include "NumberText.h"
#include "Quadratic.h"
#include "Wording.h"

namespace {

// Folds two refusals into one empty result: text that does not convert, and a magnitude
// SolveQuadratic is not made for. A 0 passes and is left to the caller.
std::optional<double> CoefficientFromText(const QString& text) {
    const auto value = DoubleFromText(text);
    return value && IsCoefficientInRange(*value) ? value : std::nullopt;
}

} // namespace

frmkv::frmkv()
    : CalculatorWindow("frmkv", "Квадратные уравнения",
                       {.size = {7800, 3960}, .position = TwipsPoint{4440, 3825}, .border = BorderStyle::FixedDialog}) {
    SetTabOrder({&cmdExit, &txta, &txtB, &txtC, &CmdR});
    connect(&CmdR, &Button::clicked, this, &frmkv::OnCmdRClick);
}

void frmkv::OnCmdRClick() {
    // Roots that do not exist are never written below, so old ones have to go first.
    lblx1.SetCaption("");
    lblx2.SetCaption("");
    if (const auto prompt = NotNumericPrompt(txta.text(), txtB.text(), txtC.text()))
        return InputErrorBox(this, *prompt);

    const auto a = CoefficientFromText(txta.text());
    const auto b = CoefficientFromText(txtB.text());
    const auto c = CoefficientFromText(txtC.text());
    if (!a || !b || !c)
        return InputErrorBox(this, OutOfRangePrompt);
    // Zero is allowed for c: 1, -3, 0 has the roots 3 and 0.
    if (*a == 0 || *b == 0)
        return InputErrorBox(this, ZeroCoefficientPrompt);

    const auto [D, x1, x2] = SolveQuadratic(*a, *b, *c);
    lblD.SetCaption(DoubleText(D));
    lblsost.SetCaption(RootsSentence(D, "D=0 уравнение имеет 1 действительный корнь"));
    if (x1)
        lblx1.SetCaption(DoubleText(*x1));
    if (x2)
        lblx2.SetCaption(DoubleText(*x2));
}
