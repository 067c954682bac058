#include "InputErrorBox.h"

#include "Artwork.h"

#include <QAbstractButton>
#include <QMessageBox>

void InputErrorBox(QWidget* window, const QString& prompt) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, "Ошибка в заполнении", prompt, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // The pictures that Qt falls back on where the desktop has none are too coarse for a dense screen.
    box->setIconPixmap(InformationIcon().pixmap(QSize(48, 48), window->devicePixelRatio()));
    box->button(QMessageBox::Ok)->setIcon({});
    box->show();
}
