#pragma once

#include <QString>

class QWidget;

// Tells the user what is wrong with the input. No window takes input until the box is dismissed, but the call itself
// returns at once, so it is the last step of its handler.
void InputErrorBox(QWidget* window, const QString& prompt);

// The prompt of every window for a number or a result that does not fit.
inline constexpr auto OutOfRangePrompt = "Число выходит за допустимые пределы.";
