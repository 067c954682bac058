#include "Application.h"

#include "Fonts.h"

#include <QKeyEvent>
#include <QLibraryInfo>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(PRODUCT_NAME);
    setApplicationVersion(PRODUCT_VERSION_TEXT);
    setDesktopFileName("tavrenik");
    SubstituteFormulaFonts();
    if (russian.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&russian);
}

// A held key repeats as a release and a press at one instant. QKeyEvent::isAutoRepeat is no guide under X11: it misses
// repeats on a busy machine, and takes a new stroke for one if the last hold ended in another program.
bool Application::notify(QObject* receiver, QEvent* event) {
    if (receiver->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto& stroke = static_cast<QKeyEvent&>(*event);
        const int key = stroke.key();
        const std::pair keyAndTime{key, stroke.timestamp()};
        if (event->type() == QEvent::KeyRelease)
            lastRelease = keyAndTime;
        else if (keyAndTime == lastRelease && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
            return true;
    }
    return QApplication::notify(receiver, event);
}
