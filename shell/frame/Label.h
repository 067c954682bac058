#pragma once

#include "Control.h"
#include "FittedText.h"
#include "Fonts.h"

#include <QLabel>

struct LabelStyle {
    QFont font = DefaultFont();
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = false; // The width follows the caption, as far as the window's edge.
    bool wordWrap = false; // With autoSize: the width stays, and the height follows the wrapped caption.
    bool border = false;
};

// Plain black text over the background, never cut off: see FitText.
class Label : public Control<QLabel> {
public:
    Label(QWidget* window, const QString& name, const QString& caption, TwipsRect place, const LabelStyle& style);

    // A label that is empty when its window opens.
    Label(QWidget* window, const QString& name, TwipsRect place, const LabelStyle& style)
        : Label(window, name, {}, place, style) {}

    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using QLabel::clear, QLabel::setText; // These would leave the size behind.

    QMargins Inset() const;
    FittedText FitCaption(QSize box) const;
    int WidthToWindowEdge() const;
    void FollowCaption(QSize least);

    const QRect placed;
    const bool autoSize;
};
