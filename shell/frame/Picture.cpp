/*
 * Renders a formula's SVG anew at each paint, and keeps it below the window's other controls.
 */
#include "Picture.h"

#include <QPainter>

Picture::Picture(QWidget* window, const QString& name, const QString& formula, TwipsRect place, Drawn drawn)
    : Control(window, name, place), drawing(QString(":/%1/%2.svg").arg(window->objectName(), name)), drawn(drawn) {
    setAccessibleName(formula);
    lower();
}

void Picture::paintEvent(QPaintEvent*) {
    // A viewBox 1500 twips wide is drawn 100 pixels wide.
    const QSizeF ownSize = drawing.viewBoxF().size() / Twips::PerPixel;
    QPainter painter(this);
    drawing.render(&painter, QRectF({}, drawn == Drawn::Stretched ? size() : ownSize));
}
