#pragma once

#include <QApplication>
#include <QTranslator>

#include <utility>

// What all windows count on: the product's name and version, the fonts, and Qt's own texts in Russian.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);

    // One stroke of Enter or of the space bar is one press, however long it is held and wherever the focus goes.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator russian;
    std::pair<int, quint64> lastRelease; // The key and the time.
};
