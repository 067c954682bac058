/*
 * Declares the circle window, laid out downwards as the formulas, the radius, the two results and
 * the buttons. The controls are members that carry their own places, and the constructor body adds
 * the tab order and connects Command1 to OnCommand1Click.
 */
#pragma once

#include "Button.h"
#include "Label.h"
#include "Picture.h"
#include "TextBox.h"
#include "Window.h"

// The length of a circle and the area of a disc, from the radius.
class frmKryg final : public CalculatorWindow {
public:
    frmKryg();

private:
    void OnCommand1Click();

    // Both styles come before the labels that use them, as members are initialised in the order of
    // their declaration.
    const LabelStyle title{.font = Bold(12), .alignment = Qt::AlignHCenter, .autoSize = true, .wordWrap = true};
    const LabelStyle result{.font = Bold(12), .autoSize = true};

    Label Label1{this, "Label1", "Длина окружности и площадь круга", {240, 240, 2775, 600}, title};
    Picture Image1{this, "Image1", "L = 2πR", {240, 960, 915, 285}};
    Picture Image2{this, "Image2", "S = πR²", {240, 1320, 855, 375}};

    Picture Image3{this, "Image3", "R =", {240, 1800, 465, 255}};
    TextBox txtR{this, "txtR", {720, 1800, 1095, 285}};
    Picture Image4{this, "Image4", "L =", {240, 2280, 435, 255}};
    Label lblL{this, "lblL", {720, 2280, 90, 300}, result};
    Label Label2{this, "Label2", "S =", {240, 2640, 615, 255}, {.font = Bold(12)}};
    Label lblS{this, "lblS", {720, 2640, 90, 300}, result};

    Button Command1{this, "Command1", "Решить", {240, 3480, 1335, 495}};
    ExitButton cmdExit{this, "cmdExit", {1800, 3480, 1335, 495}};
};
