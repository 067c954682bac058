/*
 * Wires up the menu: five buttons each open a calculator or bring it forward, the sixth quits, and
 * a timer renews the clock every second.
 */
#include "frmIndex.h"

#include "Artwork.h"
#include "ClockText.h"
#include "frmKryg.h"
#include "frmStrey.h"
#include "frmTrigonometria.h"
#include "frmbkv.h"
#include "frmkv.h"

#include <QCoreApplication>

frmIndex::frmIndex()
    : Window("frmIndex", "Tavrenik", MenuIcon(), {.size = {2325, 6030}, .position = TwipsPoint{12135, 1695}}) {
    SetTabOrder({&Command1, &Command2, &Command3, &Command4, &Command5, &Command6});
    connect(&Command1, &Button::clicked, Open<frmkv>);
    connect(&Command2, &Button::clicked, Open<frmbkv>);
    connect(&Command3, &Button::clicked, Open<frmStrey>);
    connect(&Command4, &Button::clicked, Open<frmTrigonometria>);
    connect(&Command5, &Button::clicked, Open<frmKryg>);
    // Ends the whole program, whereas the close box destroys only this window.
    connect(&Command6, &Button::clicked, QCoreApplication::quit);
    connect(&Timer1, &QTimer::timeout, this, &frmIndex::OnTimer1Timer);

    Timer1.setObjectName("Timer1");
    Timer1.setTimerType(Qt::PreciseTimer); // A coarse one drifts, and the clock would skip a second now and then.
    // The first timeout comes a second from now; until then lblTime keeps its initial caption.
    Timer1.start(1000);
}

void frmIndex::OnTimer1Timer() {
    lblTime.SetCaption(ClockText(QTime::currentTime()));
}
