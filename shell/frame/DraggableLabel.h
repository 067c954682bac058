#pragma once

#include "Label.h"

// A label whose outline follows the mouse while the button is held on it. Dropping the outline has no effect.
class DraggableLabel final : public Label {
public:
    DraggableLabel(QWidget* window, const QString& name, TwipsRect place, const LabelStyle& style);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame outline;
    QPoint grip;
};
