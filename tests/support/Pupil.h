#pragma once

// What a pupil does to a window and sees in it. Buttons go by caption, other controls by name.
// Lists of names and of texts are joined by "|".

#include "Application.h"

#include <QTest>
#include <QWidget>

template <class Widget>
Widget& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Widget*>(name);
    if (!control)
        qFatal("There is no control %s.", qPrintable(name));
    return *control;
}

// Replaces the texts of the boxes: Type(window, "txta|txth", "5|4").
void Type(QWidget& window, const QString& boxes, const QString& texts);

// Clicks the button with this caption, or a later one of several. If that raises the input error box, dismisses it and
// gives its prompt.
QString Press(QWidget& window, const QString& caption, int which = 0);

// The texts of the labels or boxes: "2|1".
QString Shown(const QWidget& window, const QString& controls);

// What the nearest caption or formula to the left of each control says: "a=|h=".
QString CaptionsBefore(const QWidget& window, const QString& controls);

// One exercise: boxes to fill in, a button to press and labels to read.
struct Exercise {
    QString boxes, button, labels;
    int whichButton = 0;

    // What the labels then show, and after that the prompt of a refusal: "6|6", or "| ! Стороны …".
    QString Try(QWidget& window, const QString& texts) const;
};

// The rows of a data-driven test, as the columns "typed" and "shown".
void AddRows(std::initializer_list<std::pair<const char*, QString>> rows);

inline const QString OutOfRange = "Число выходит за допустимые пределы.";

// Runs a test class with a decimal comma, whatever the machine's locale.
template <class Test>
int RunTest(int argc, char** argv) {
    Application application(argc, argv);
    QLocale::setDefault(QLocale::Russian);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define TEST_MAIN(Test)                                                                                                \
    int main(int argc, char** argv) {                                                                                  \
        return RunTest<Test>(argc, argv);                                                                              \
    }
