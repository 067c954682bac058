/*
 * Declares the quadratic window, with the formulas on the left and the calculation on the right.
 * The controls are members that carry their own captions and places, and the constructor body adds
 * the tab order and the link from CmdR to OnCmdRClick. That handler reads the three text boxes and
 * writes lblD, lblsost and the two root labels.
 */
#pragma once

#include "Button.h"
#include "Label.h"
#include "Picture.h"
#include "TextBox.h"
#include "Window.h"

// Quadratic equations: a·x² + b·x + c = 0.
class frmkv final : public CalculatorWindow {
public:
    frmkv();

private:
    void OnCmdRClick();

    // Both styles are read by initialisers further down, so they have to be declared before the
    // controls.
    const TextBoxStyle coefficient{.font = Bold(12), .alignment = Qt::AlignRight};
    const LabelStyle root{.font = Regular(12), .autoSize = true};

    Label lblformrasch{this, "lblformrasch", "Формулы для расчета:", {360, 360, 2175, 255}, {.font = Bold(8.25)}};
    Picture Imgf1{this, "Imgf1", "ax² + bx + c = 0", {360, 720, 1575, 315}, Drawn::Stretched};
    Picture Imgf2{this, "Imgf2", "D = b² − 4ac", {360, 1200, 1305, 315}, Drawn::Stretched};
    Picture Imgf3{this, "Imgf3", "X₁,₂ = (−b ± √D) / 2a", {360, 1560, 1755, 675}, Drawn::Stretched};

    TextBox txta{this, "txta", {3120, 360, 975, 405}, coefficient};
    Picture Image4{this, "Image4", "X²", {4080, 360, 435, 360}};
    TextBox txtB{this, "txtB", {4560, 360, 1095, 405}, coefficient};
    Picture Image5{this, "Image5", "X", {5640, 360, 300, 345}, Drawn::Stretched};
    TextBox txtC{this, "txtC", {6000, 360, 1095, 375}, coefficient};
    Picture Image7{this, "Image7", "= 0", {7080, 360, 495, 405}, Drawn::Stretched};

    Label lblID{this, "lblID", "D=", {3120, 840, 405, 360}, {.font = Bold(13.5), .autoSize = true}};
    Label lblD{this, "lblD", {3600, 840, 3975, 375}, {.font = Bold(13.5)}};
    Label lblsost{this, "lblsost", {3120, 1200, 4215, 495}, {.font = Regular(9.75), .alignment = Qt::AlignHCenter}};
    Picture Image1{this, "Image1", "x₁ =", {3120, 1680, 585, 420}};
    Label lblx1{this, "lblx1", {3720, 1680, 60, 300}, root};
    Picture Image2{this, "Image2", "x₂ =", {3120, 2160, 615, 420}};
    // Stays blank when the discriminant is 0, because the single root goes to lblx1. For 1, 2, 1
    // that label shows -1 and this one nothing.
    Label lblx2{this, "lblx2", {3720, 2160, 60, 300}, root};

    Button CmdR{this, "CmdR", "Решить", {2520, 2880, 2895, 615}};
    ExitButton cmdExit{this, "cmdExit", {5880, 2880, 1455, 615}};
};
