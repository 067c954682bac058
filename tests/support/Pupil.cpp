/*
 * Works a window as a user would, for the tests: types into boxes, presses buttons, answers the
 * message and reads the controls. Lists of controls and texts are single strings parted by "|",
 * matched by position. Exercise::Try chains the steps, and AddRows makes the table that feeds it.
 */
#include "Pupil.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

void Type(QWidget& window, const QString& boxes, const QString& texts) {
    // There must be a text for each box; "5|" counts as two, the second one empty.
    QStringList remaining = texts.split('|');
    for (const QString& box : boxes.split('|'))
        Find<QLineEdit>(window, box).setText(remaining.takeFirst());
}

QString Press(QWidget& window, const QString& caption, int which) {
    auto buttons = window.findChildren<QPushButton*>();
    buttons.removeIf([&](const QPushButton* button) { return button->text() != caption; });
    // An unknown caption or index ends the whole run, since nothing after it would mean anything.
    if (which >= buttons.size())
        qFatal("No button says %s.", qPrintable(caption));
    QTest::mouseClick(buttons[which], Qt::LeftButton);
    // The click returns with the message still open, so it can be read and then closed with OK.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return "";
    const QString prompt = box->text();
    box->button(QMessageBox::Ok)->click();
    return prompt;
}

QString Shown(const QWidget& window, const QString& controls) {
    QStringList texts;
    for (const QString& control : controls.split('|'))
        texts << Find<QWidget>(window, control).property("text").toString();
    return texts.join('|');
}

QString CaptionsBefore(const QWidget& window, const QString& controls) {
    QStringList captions;
    for (const QString& control : controls.split('|')) {
        const QRect place = Find<QWidget>(window, control).geometry();
        QString caption;
        // Walks left from the control along its middle, one pixel at a time, past gaps and
        // nameless controls. At the window's edge the caption stays empty.
        for (int x = place.left() - 1; x >= 0 && caption.isEmpty(); --x)
            if (const QWidget* other = window.childAt(x, place.center().y()))
                caption = other->accessibleName() + other->property("text").toString();
        captions << caption;
    }
    return captions.join('|');
}

QString Exercise::Try(QWidget& window, const QString& texts) const {
    Type(window, boxes, texts);
    const QString prompt = Press(window, button, whichButton);
    return Shown(window, labels) + (prompt.isEmpty() ? "" : " ! " + prompt);
}

void AddRows(std::initializer_list<std::pair<const char*, QString>> rows) {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The typed text also names the row, so a failure tells which input it was.
    for (const auto& [typed, shown] : rows)
        QTest::newRow(typed) << typed << shown;
}
