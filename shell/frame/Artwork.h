#pragma once

#include <QIcon>
#include <QPixmap>

// Each is decoded when it is first asked for, and then shared by all windows.

// The top-left of the picture, as much as the largest windows show.
const QPixmap& BackgroundPicture();

const QIcon& MenuIcon();
const QIcon& CalculatorIcon();
const QIcon& InformationIcon();
