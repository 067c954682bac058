/*
 * Lays the menu out in twips, with its controls as members whose parent is the window itself.
 * Members are destroyed before the QWidget base deletes its remaining children, so each control is
 * destroyed just once.
 */
#pragma once

#include "Button.h"
#include "Label.h"
#include "Window.h"

#include <QTimer>

// The main menu: a button for each calculator, the way out, and a clock.
class frmIndex final : public Window {
public:
    frmIndex();

private:
    void OnTimer1Timer();

    // Has to stay above lblTime, whose initializer reads it: members are initialized in order of
    // declaration.
    const LabelStyle clock{.font = ClockFont(), .alignment = Qt::AlignHCenter, .autoSize = true, .border = true};

    Button Command1{this, "Command1", "Квадратные уравнения", {240, 360, 1815, 615}};
    Button Command2{this, "Command2", "Биквадратные уравнения", {240, 1200, 1815, 615}};
    Button Command3{this, "Command3", "Площадь треугольника", {240, 2040, 1815, 615}};
    Button Command4{this, "Command4", "Тригонометрические функции", {240, 2880, 1815, 615}};
    Button Command5{this, "Command5", "Круг и окружность", {240, 3720, 1815, 615}};
    Button Command6{this, "Command6", "Выход", {240, 4560, 1815, 615}};
    Label lblTime{this, "lblTime", "Загрузка", {240, 5280, 1785, 585}, clock};
    QTimer Timer1{this};
};
