#pragma once

// Where the machine lacks a typeface, one with Cyrillic letters and like widths stands in: the system's own choice
// would be too wide for the layouts. Fonts scale with the layout, whatever the desktop's own font size.

#include <QFont>

// The controls' typeface at a size in points.
QFont Regular(double points);
QFont Bold(double points);

QFont DefaultFont();
QFont ClockFont();

// Names the stand-ins for the typefaces that the formula pictures ask for.
void SubstituteFormulaFonts();
