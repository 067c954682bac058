// The yardstick of scripts/bench: the least that a Qt program does, in a window of the menu's size and place.

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(809, 113, 155, 402);
    QPushButton button("Выход", &window);
    button.setGeometry(16, 304, 121, 41);
    window.show();
    return QApplication::exec();
}
