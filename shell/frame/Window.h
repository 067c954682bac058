#pragma once

#include "Twips.h"

#include <QPointer>
#include <QWidget>

#include <concepts>
#include <initializer_list>
#include <optional>

enum class BorderStyle {
    FixedSingle,
    FixedDialog, // Has no icon in its title bar.
};

// The size and the position are those of the client area.
struct WindowLayout {
    TwipsSize size;
    std::optional<TwipsPoint> position = std::nullopt; // Without one, the system places the window.
    BorderStyle border = BorderStyle::FixedSingle;
};

// The frame of all six windows: a fixed size, a close box and the background picture. Closing destroys the window.
class Window : public QWidget {
public:
    void BringToFront();

protected:
    Window(const QString& name, const QString& caption, const QIcon& icon, const WindowLayout& layout);

    // The first control has the focus when the window opens.
    void SetTabOrder(std::initializer_list<QWidget*> controls);

    void paintEvent(QPaintEvent* event) override;
};

class CalculatorWindow : public Window {
protected:
    CalculatorWindow(const QString& name, const QString& caption, const WindowLayout& layout);
};

// Brings the one window of this class to the front, first creating it from its layout unless it is open.
template <std::derived_from<Window> Class>
void Open() {
    static QPointer<Class> instance;
    // A window that has just been closed is hidden until the event loop destroys it.
    if (!instance || instance->isHidden())
        instance = new Class;
    instance->BringToFront();
}
