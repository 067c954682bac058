/*
 * Opens the menu, then runs the event loop until it ends.
 */
#include "Application.h"
#include "frmIndex.h"

int main(int argc, char** argv) {
    Application application(argc, argv);
    Open<frmIndex>();
    return Application::exec();
}
