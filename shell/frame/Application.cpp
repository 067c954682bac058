#include "Application.h"

#include "Fonts.h"

#include <QLibraryInfo>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(PRODUCT_NAME);
    setApplicationVersion(PRODUCT_VERSION_TEXT);
    setDesktopFileName("tavrenik");
    SubstituteFormulaFonts();
    if (russian.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&russian);
}
