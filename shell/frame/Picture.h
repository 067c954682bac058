#pragma once

#include "Control.h"

#include <QSvgRenderer>

enum class Drawn { OwnSize, Stretched };

// A formula, drawn from resources/<window>/<name>.svg, whose viewBox is its own size in twips.
// The formula's text is what a screen reader says for it.
class Picture final : public Control<QWidget> {
public:
    Picture(QWidget* window, const QString& name, const QString& formula, TwipsRect place,
            Drawn drawn = Drawn::OwnSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer drawing;
    const Drawn drawn;
};
