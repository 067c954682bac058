#pragma once

#include <QApplication>
#include <QTranslator>

// What all windows count on: the product's name and version, the fonts, and Qt's own texts in Russian.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);

private:
    QTranslator russian;
};
