/*
 * Declares a table of four lines, each with a text box, a result label and a button for one
 * function. The array rows ties these controls together, so the constructor, the calculation and
 * the clearing can treat the lines alike. The controls themselves are separate members, and the
 * array merely refers to them.
 */
#pragma once

#include "Button.h"
#include "Label.h"
#include "Picture.h"
#include "TextBox.h"
#include "Trigonometry.h"
#include "Window.h"

#include <array>

// A table of the sine, cosine, tangent and cotangent of angles in whole degrees.
class frmTrigonometria final : public CalculatorWindow {
public:
    frmTrigonometria();

private:
    // Holds references, so a Row owns no control and must not outlive the window. A const Row
    // still lets the handlers change its controls, because const does not reach through a
    // reference.
    struct Row {
        TrigFunction function;
        TextBox& angle;
        Label& value;
        Button& button;
    };

    void OnRowButtonClick(const Row& row);
    void OnCmdChistitClick();

    // These two are styles, read by the controls below; the fields of the same names in Row are
    // the controls of one line.
    const TextBoxStyle angle{.font = Bold(12)};
    const LabelStyle value{.font = Bold(12), .alignment = Qt::AlignHCenter, .border = true};

    Picture Image2{this, "Image2", "α°", {960, 240, 615, 615}, Drawn::Stretched};
    Picture Image6{this, "Image6", "Значения", {1800, 360, 1455, 375}, Drawn::Stretched};

    Picture Image1{this, "Image1", "Sin", {240, 840, 615, 375}, Drawn::Stretched};
    TextBox txta{this, "txta", {840, 840, 855, 375}, angle};
    Label lblSinA{this, "lblSinA", {2040, 840, 975, 375}, value};
    Button cmdSinA{this, "cmdSinA", "Sin", {3360, 840, 1335, 375}};

    Picture Image3{this, "Image3", "Cos", {120, 1560, 855, 375}, Drawn::Stretched};
    TextBox txtB{this, "txtB", {840, 1560, 855, 375}, angle};
    Label lblCosB{this, "lblCosB", {2040, 1560, 975, 375}, value};
    Button cmdCosB{this, "cmdCosB", "Cos", {3360, 1560, 1335, 375}};

    Picture Image4{this, "Image4", "Tg", {360, 2280, 615, 375}, Drawn::Stretched};
    TextBox txtC{this, "txtC", {840, 2280, 855, 375}, angle};
    Label lblTgC{this, "lblTgC", {2040, 2280, 975, 375}, value};
    Button cmdTgC{this, "cmdTgC", "Tg", {3360, 2280, 1335, 375}};

    Picture Image5{this, "Image5", "Ctg", {240, 3000, 615, 375}, Drawn::Stretched};
    TextBox txtD{this, "txtD", {840, 3000, 855, 375}, angle};
    Label lblCtgD{this, "lblCtgD", {2040, 3000, 975, 375}, value};
    Button cmdCtgD{this, "cmdCtgD", "Ctg", {3360, 3000, 1335, 375}};

    Button cmdChistit{this, "cmdChistit", "Чистить", {960, 3600, 1455, 615}};
    ExitButton cmdEnd{this, "cmdEnd", {2880, 3600, 1455, 615}};

    // Connecting and clearing loop over this array, so a line missing here would have a dead
    // button and keep its text. The tab order does not come from it and lists the controls by name
    // in the constructor.
    const std::array<Row, 4> rows{
        Row{TrigFunction::Sin, txta, lblSinA, cmdSinA},
        Row{TrigFunction::Cos, txtB, lblCosB, cmdCosB},
        Row{TrigFunction::Tg, txtC, lblTgC, cmdTgC},
        Row{TrigFunction::Ctg, txtD, lblCtgD, cmdCtgD},
    };
};
