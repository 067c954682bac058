#include "Fonts.h"

#include "Twips.h"

#include <QFontDatabase>

namespace {

// Leaving the choice to Qt would cost a search through all fonts at every start.
QString Family(const QString& named, const QString& standIn) {
    return QFontDatabase::hasFamily(named) ? named : standIn;
}

QFont MakeFont(const QString& family, double points, QFont::Weight weight, QFont::Style style = QFont::StyleNormal) {
    QFont font(family);
    font.setPixelSize(qRound(points * Twips::PerPoint / Twips::PerPixel));
    font.setWeight(weight);
    font.setStyle(style);
    return font;
}

const QString& ControlFamily() {
    static const QString family = Family("MS Sans Serif", "Liberation Sans");
    return family;
}

} // namespace

QFont Regular(double points) {
    return MakeFont(ControlFamily(), points, QFont::Normal);
}

QFont Bold(double points) {
    return MakeFont(ControlFamily(), points, QFont::Bold);
}

QFont DefaultFont() {
    return Regular(8.25);
}

QFont ClockFont() {
    // Z003 has no bold face, and Qt can embolden only its OpenType edition, which goes by the foundry "UKWN".
    return MakeFont(Family("Monotype Corsiva", "Z003 [UKWN]"), 18, QFont::Bold, QFont::StyleItalic);
}

void SubstituteFormulaFonts() {
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Symbol", "Liberation Serif");
}
