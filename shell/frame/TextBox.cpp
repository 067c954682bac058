/*
 * Gives a line edit its font and alignment, and lifts QLineEdit's default limit of 32767
 * characters.
 */
#include "TextBox.h"

#include <limits>

TextBox::TextBox(QWidget* window, const QString& name, TwipsRect place, const TextBoxStyle& style)
    : Control(window, name, place) {
    setFont(style.font);
    setAlignment(style.alignment | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
}
