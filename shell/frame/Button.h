#pragma once

#include "Control.h"

#include <QPushButton>

// A push button that Enter presses while it has the focus. A long caption wraps.
class Button : public Control<QPushButton> {
public:
    Button(QWidget* window, const QString& name, const QString& caption, TwipsRect place);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A calculator's "Выход": it closes its own window and nothing else.
class ExitButton final : public Button {
public:
    ExitButton(QWidget* window, const QString& name, TwipsRect place);
};
