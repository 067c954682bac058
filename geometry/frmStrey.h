/*
 * Declares the triangle window with its two halves, each having its own formulas, text boxes,
 * results and button. The controls are members that carry their own places. The constructor body
 * sets one tab order across both halves and connects Command1 and Command2 to their handlers,
 * which share no control.
 */
#pragma once

#include "Button.h"
#include "Label.h"
#include "Picture.h"
#include "TextBox.h"
#include "Window.h"

// The area of a triangle: above from a side and its height, below from the three sides.
class frmStrey final : public CalculatorWindow {
public:
    frmStrey();

private:
    void OnCommand1Click();
    void OnCommand2Click();

    // Used by the initialisers of most labels below, so it must be declared before them.
    const LabelStyle bold{.font = Bold(12), .autoSize = true};

    Label lbl1{this, "lbl1", "Площадь треугольника", {360, 240, 3435, 360}, {.font = Bold(13.5), .autoSize = true}};

    Picture Image1{this, "Image1", "S = ah / 2", {360, 600, 735, 645}};
    Label lblTa{this, "lblTa", "a=", {360, 1200, 315, 300}, bold};
    TextBox txta{this, "txta", {720, 1200, 1215, 285}};
    Label lblTh{this, "lblTh", "h=", {2520, 1200, 315, 300}, bold};
    TextBox txth{this, "txth", {2880, 1200, 1215, 285}};
    Button Command1{this, "Command1", "Решить", {360, 1680, 1575, 555}};
    Label lblTS{this, "lblTS", "S=", {2520, 1800, 345, 300}, bold};
    Label lblS{this, "lblS", {2880, 1800, 90, 300}, bold};

    Picture Image2{this, "Image2", "S = √(p(p − a)(p − b)(p − c))", {360, 2640, 2685, 405}};
    Picture Image4{this, "Image4", "p = (a + b + c) / 2", {360, 3000, 1275, 645}};
    Label lblTa1{this, "lblTa1", "a=", {360, 3600, 315, 300}, bold};
    // Not the same input as txta above: the side a is typed separately for each half, and nothing
    // copies it from one to the other.
    TextBox txta1{this, "txta1", {720, 3600, 1215, 285}};
    Label lblTb1{this, "lblTb1", "b=", {360, 3960, 315, 300}, bold};
    TextBox txtb1{this, "txtb1", {720, 3960, 1215, 285}};
    Label lblTc1{this, "lblTc1", "c=", {360, 4320, 300, 300}, bold};
    TextBox txtc1{this, "txtc1", {720, 4320, 1215, 285}};
    Label lblTp{this, "lblTp", "p=", {2640, 3600, 315, 300}, bold};
    Label lblp{this, "lblp", {3000, 3600, 90, 300}, bold};
    Label lblTs1{this, "lblTs1", "S=", {2640, 4080, 345, 300}, bold};
    Label lbls1{this, "lbls1", {3000, 4080, 90, 300}, bold};
    Button Command2{this, "Command2", "Решить", {360, 4800, 1575, 615}};

    // ExitButton connects its own click to closing the window, which is why the constructor
    // connects only the other two buttons.
    ExitButton Command3{this, "Command3", {2640, 4800, 1575, 615}};
};
