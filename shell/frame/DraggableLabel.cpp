/*
 * Frames the label's place on a left press, moves that frame with the mouse and hides it on
 * release. The outline is the window's child, so it can leave the label's area.
 */
#include "DraggableLabel.h"

#include <QMouseEvent>

DraggableLabel::DraggableLabel(QWidget* window, const QString& name, TwipsRect place, const LabelStyle& style)
    : Label(window, name, place, style), outline(window) {
    outline.setObjectName(name + "Outline");
    outline.setFrameShape(QFrame::Box);
    outline.setLineWidth(2);
    outline.setPalette(palette());
    outline.hide();
}

void DraggableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    grip = event->pos();
    outline.setGeometry(geometry());
    outline.raise();
    outline.show();
}

void DraggableLabel::mouseMoveEvent(QMouseEvent* event) {
    // Keeps the gripped point under the mouse: gripped at (5, 5) and now at (105, 55), the outline
    // stands (100, 50) from the label.
    outline.move(pos() + event->pos() - grip);
}

void DraggableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        outline.hide();
}
