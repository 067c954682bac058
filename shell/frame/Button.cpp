/*
 * Makes push buttons that answer to Enter and fit their caption to the room they have. Painting
 * goes in two steps, the face by the style and then the caption by FitText. ExitButton adds a
 * fixed caption and closes its window when clicked.
 */
#include "Button.h"

#include "FittedText.h"
#include "Fonts.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

Button::Button(QWidget* window, const QString& name, const QString& caption, TwipsRect place)
    : Control(window, name, place) {
    setText(caption);
    setFont(DefaultFont());
}

// Return and the keypad's Enter are different keys in Qt, so both are tested. They click on the
// press itself, while other keys keep the behaviour of QPushButton.
void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

// The style draws the face but not the caption, because it cannot wrap one.
void Button::paintEvent(QPaintEvent*) {
    QStyleOptionButton face;
    initStyleOption(&face);
    face.text.clear();
    face.state |= QStyle::State_KeyboardFocusChange; // Shows which button Enter would press, even before the first Tab.
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, face);

    // Measured from the same face that was drawn, less 3 pixels on the left and right to keep the
    // caption off the edges.
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &face, this).adjusted(3, 0, -3, 0);
    const FittedText caption = FitText(text(), font(), room.size(), Wrap::IntoTwoLines);
    // The fitted font may differ from the button's own, so the painter needs it before the text is
    // drawn.
    painter.setFont(caption.font);
    painter.drawItemText(room, Qt::AlignCenter, face.palette, isEnabled(), caption.text, QPalette::ButtonText);
}

ExitButton::ExitButton(QWidget* window, const QString& name, TwipsRect place) : Button(window, name, "Выход", place) {
    connect(this, &Button::clicked, window, &QWidget::close);
}
