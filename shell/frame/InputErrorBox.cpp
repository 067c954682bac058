#include "InputErrorBox.h"

#include <QMessageBox>

void InputErrorBox(QWidget* window, const QString& prompt) {
    auto* box = new QMessageBox(QMessageBox::Information, "Ошибка в заполнении", prompt, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
