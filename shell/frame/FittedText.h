#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// A caption as it has to be drawn to be read whole.
struct FittedText {
    QString text;
    QFont font;
    QSize size;
};

enum class Wrap { Never, IntoTwoLines };

// Keeps the font where the caption fits the room, wrapped if it may be, and otherwise takes the largest size that does.
// Only a text too long for the smallest legible size (typed text, never a result) is shortened, and then ends in "…".
FittedText FitText(const QString& caption, QFont font, QSize room, Wrap wrap);
