/*
 * Declares the window that takes a, b and c and shows the discriminant, up to two Y and up to four
 * X. The controls are members with their places in their own initialisers, so the layout can be
 * read from top to bottom: the typed equation, its form in Y, the discriminant, the roots. The
 * constructor body then has only the tab order and the connections to add.
 */
#pragma once

#include "Button.h"
#include "DraggableLabel.h"
#include "Label.h"
#include "Picture.h"
#include "TextBox.h"
#include "Window.h"

// Biquadratic equations: a·X⁴ + b·X² + c = 0, solved through X² = Y.
class frmbkv final : public CalculatorWindow {
public:
    frmbkv();

private:
    void OnCmdRClick();

    // The styles must stay above the controls: members are initialised in the order of their
    // declaration, and the controls below read these.
    const TextBoxStyle coefficient{.font = Bold(12), .alignment = Qt::AlignRight};
    const LabelStyle echo{.font = Regular(13.5), .alignment = Qt::AlignRight, .border = true};
    const LabelStyle root{.font = Regular(12), .autoSize = true};

    TextBox txta{this, "txta", {600, 600, 975, 420}, coefficient};
    Picture Image10{this, "Image10", "X⁴", {1560, 600, 465, 495}, Drawn::Stretched};
    TextBox txtB{this, "txtB", {2160, 600, 1095, 420}, coefficient};
    Picture Image9{this, "Image9", "X²", {3240, 600, 420, 465}, Drawn::Stretched};
    TextBox txtC{this, "txtC", {3720, 600, 1095, 420}, coefficient};
    Picture Image8{this, "Image8", "= 0", {4800, 720, 495, 405}, Drawn::Stretched};

    Picture Image11{this, "Image11", "X² = Y", {600, 1080, 1140, 495}, Drawn::Stretched};

    // The substitution keeps the coefficients as they are, so these three labels simply repeat
    // what is typed into txta, txtB and txtC.
    DraggableLabel lblay2{this, "lblay2", {600, 1680, 975, 480}, echo};
    Picture Image6{this, "Image6", "Y²", {1560, 1680, 585, 495}, Drawn::Stretched};
    Label lblby{this, "lblby", {2100, 1680, 1155, 480}, echo};
    Picture Image3{this, "Image3", "Y", {3240, 1800, 495, 375}, Drawn::Stretched};
    Label lblcy{this, "lblcy", {3720, 1680, 1095, 480}, echo};
    Picture Image7{this, "Image7", "= 0", {4800, 1800, 495, 405}, Drawn::Stretched};

    Label lblID{this, "lblID", "D=", {600, 2280, 405, 360}, {.font = Bold(13.5), .autoSize = true}};
    Label lblD{this, "lblD", {1080, 2280, 3975, 375}, {.font = Bold(13.5)}};
    Label lblsost{this, "lblsost", {600, 2640, 4815, 495}, {.font = Regular(9.75), .alignment = Qt::AlignHCenter}};

    Picture Image4{this, "Image4", "Y₁ =", {600, 3240, 540, 420}, Drawn::Stretched};
    Label lblx1{this, "lblx1", {1200, 3360, 60, 300}, root};
    Picture Image5{this, "Image5", "Y₂ =", {600, 3720, 540, 420}, Drawn::Stretched};
    Label lblx2{this, "lblx2", {1200, 3840, 60, 300}, root};

    // X₁ and X₂ belong to Y₁, X₃ and X₄ to Y₂, so the upper pair can be empty while the lower one
    // is filled. With -1, 3, 4 the discriminant is 25, Y₁ is -1 and Y₂ is 4: X₁ and X₂ stay blank,
    // X₃ is 2 and X₄ is -2.
    Picture Image1{this, "Image1", "X₁ =", {600, 4200, 600, 375}};
    Label lblc1{this, "lblc1", {1200, 4200, 60, 300}, root};
    Picture Image2{this, "Image2", "X₂ =", {600, 4680, 645, 375}};
    Label lblc2{this, "lblc2", {1200, 4680, 60, 300}, root};
    Picture Image12{this, "Image12", "X₃ =", {600, 5160, 645, 375}};
    Label lblc3{this, "lblc3", {1200, 5160, 60, 300}, root};
    Picture Image13{this, "Image13", "X₄ =", {600, 5640, 615, 375}};
    Label lblc4{this, "lblc4", {1200, 5640, 60, 300}, root};

    Button CmdR{this, "CmdR", "Решить", {480, 6360, 2055, 495}};
    ExitButton cmdExit{this, "cmdExit", {3240, 6360, 2055, 495}};
};
