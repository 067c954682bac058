/*
 * Creates each shared image on the first call of its function and afterwards returns a reference
 * to that same static object.
 */
#include "Artwork.h"

#include <QImageReader>

const QPixmap& BackgroundPicture() {
    // A QPixmap needs the application object, so the first call must come after that is
    // constructed.
    static const QPixmap picture = [] {
        QImageReader reader(":/BackgroundPicture.jpg", "jpeg");
        // Must be set before the read, which then returns no more than this rectangle.
        reader.setClipRect({0, 0, 520, 470});
        return QPixmap::fromImageReader(&reader);
    }();
    return picture;
}

const QIcon& MenuIcon() {
    static const QIcon icon(":/icons/MenuIcon.ico");
    return icon;
}

const QIcon& CalculatorIcon() {
    static const QIcon icon(":/icons/CalculatorIcon.ico");
    return icon;
}

const QIcon& InformationIcon() {
    static const QIcon icon(":/icons/InformationIcon.svg");
    return icon;
}
