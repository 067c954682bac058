#include "Window.h"

#include "Artwork.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// Neither style is a Qt::Dialog, which would stay in front of the other windows as if they owned it.
Qt::WindowFlags Flags(BorderStyle border) {
    const auto flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint;
    return border == BorderStyle::FixedSingle ? flags | Qt::WindowSystemMenuHint : flags;
}

// A screen that is small, or scaled far up, may end before a layout's position does.
QRect KeptWithin(QRect window, QRect desktop) {
    window.moveRight(std::min(window.right(), desktop.right()));
    window.moveBottom(std::min(window.bottom(), desktop.bottom()));
    return window;
}

} // namespace

Window::Window(const QString& name, const QString& caption, const QIcon& icon, const WindowLayout& layout) {
    // Given in any other way, the close box would bring the title bar's icon with it.
    overrideWindowFlags(Flags(layout.border));
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(icon);
    setFixedSize(layout.size.Pixels());
    if (layout.position)
        setGeometry(KeptWithin({layout.position->Pixels(), size()}, screen()->availableVirtualGeometry()));
}

void Window::BringToFront() {
    showNormal();
    raise();
    activateWindow();
    BackgroundPicture(); // Decoded here, the first time, while the window manager is busy with the frame.
}

void Window::SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            setTabOrder(previous, control);
        else
            control->setFocus();
        previous = control;
    }
}

void Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, BackgroundPicture());
}

CalculatorWindow::CalculatorWindow(const QString& name, const QString& caption, const WindowLayout& layout)
    : Window(name, caption, CalculatorIcon(), layout) {}
