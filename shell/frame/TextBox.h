#pragma once

#include "Control.h"
#include "Fonts.h"

#include <QLineEdit>

struct TextBoxStyle {
    QFont font = DefaultFont();
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A single line of typed text, of any length.
class TextBox final : public Control<QLineEdit> {
public:
    TextBox(QWidget* window, const QString& name, TwipsRect place, const TextBoxStyle& style = {});
};
