#pragma once

#include "Twips.h"

#include <QWidget>

// One of Qt's widgets under its name and at its place in a window's layout.
template <class Widget>
class Control : public Widget {
protected:
    Control(QWidget* window, const QString& name, TwipsRect place) : Widget(window) {
        this->setObjectName(name);
        this->setGeometry(place.Pixels());
    }
};
