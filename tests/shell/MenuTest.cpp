/*
 * Checks the menu window: its clock, its place on a small screen, its Tab order, and the
 * calculators that its buttons open. The Calculators table drives the checks that open windows: a
 * button is pressed by its caption, and the window is then found among the application's top-level
 * widgets by its object name. The layout checks compare pictures of the controls with blank ones,
 * so they judge the pixels that are drawn and not just the rectangles. Calculator windows are
 * closed again before a slot ends, since they are looked up across the whole application.
 */
#include "Artwork.h"
#include "ClockText.h"
#include "Picture.h"
#include "Pupil.h"
#include "frmIndex.h"

#include <QLineEdit>
#include <QScreen>

namespace {

// The window's object name, the caption of its menu button, and the object names that Tab visits,
// parted by spaces and starting with the control that has the focus on opening.
struct Calculator {
    const char *name, *button, *focusOrder;
};

constexpr Calculator Calculators[] = {
    {"frmkv", "Квадратные уравнения", "cmdExit txta txtB txtC CmdR"},
    {"frmbkv", "Биквадратные уравнения", "CmdR txtC txtB txta cmdExit"},
    {"frmStrey", "Площадь треугольника", "txta txth Command1 txta1 txtb1 txtc1 Command2 Command3"},
    {"frmTrigonometria", "Тригонометрические функции",
     "txta txtB cmdSinA txtC txtD cmdCosB cmdTgC cmdCtgD cmdChistit cmdEnd"},
    {"frmKryg", "Круг и окружность", "txtR Command1 cmdExit"},
};

// A closed window can outlive its closing until the event loop deletes it, so hidden ones are left
// out.
QList<QWidget*> OpenWindows(const QString& name) {
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([&](const QWidget* window) { return window->objectName() != name || window->isHidden(); });
    return windows;
}

// The controls that Tab visits, from the one that has the focus until it is back there.
QString FocusOrder(QWidget& window) {
    // The window must have a focus widget already, or there is no place to start from.
    const QWidget* first = window.focusWidget();
    QStringList names;
    // The starting control is noted before the first Tab, so it heads the list and is not repeated
    // at the end. The limit of 20 names ends the walk if the focus never comes back.
    do {
        names << window.focusWidget()->objectName();
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    } while (window.focusWidget() != first && names.size() < 20);
    return names.join(' ');
}

// Where the image is clearly darker than the blank one.
QRect Ink(const QImage& image, const QImage& blank) {
    // Starts empty and grows by one pixel at a time to the smallest rectangle round all dark ones;
    // it stays empty if there are none. Both images must have the same size.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(blank.pixel(x, y)) - qGray(image.pixel(x, y)) > 95)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The part of a control that it draws on.
QRect Ink(QWidget& control) {
    QImage blank(control.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage image = blank;
    // The empty flags at the end leave out the window background and the children, which would
    // otherwise count as ink of this control.
    control.render(&image, {}, {}, {});
    return Ink(image, blank).translated(control.pos());
}

// The part of its window in which a control's text can be seen.
QRect TextInk(QWidget& control) {
    // Grabs the control's place from the window, not the control alone, so a text hidden under a
    // neighbour counts as unseen. Two such pictures, with and without the text, differ just where
    // the text shows; frames and background cancel out.
    const auto look = [&] { return control.window()->grab(control.geometry()).toImage(); };
    const QImage image = look();
    const QVariant text = control.property("text");
    control.setProperty("text", "");
    const QImage blank = look();
    control.setProperty("text", text);
    return Ink(image, blank).translated(control.pos());
}

// The buttons, boxes and labels, the empty ones filled with a number.
QList<QWidget*> FilledControls(const QWidget& window) {
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // A control without a "text" property gives an invalid QVariant, and that sorts out the
    // pictures and other textless widgets.
    controls.removeIf([](const QWidget* control) { return !control->property("text").isValid(); });
    for (QWidget* control : controls) {
        if (control->property("text") != "")
            continue;
        // A Label gets its number through SetCaption, as a result would, so that its own fitting
        // of the text takes part in the layout checks.
        if (auto* label = dynamic_cast<Label*>(control))
            label->SetCaption("-57,2899");
        else
            control->setProperty("text", "-57");
    }
    return controls;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void clockHasSecondsButNoZone() {
        const std::pair<const char*, const char*> times[] = {
            {"C", "21:05:07"},     {"en_US", "9:05:07 PM"},       {"es_ES", "21:05:07"},
            {"fi_FI", "21.05.07"}, {"fr_CA", "21 h 05 min 07 s"}, {"ru_RU", "21:05:07"},
        };
        // ClockText follows the default locale, so that has to be set before each call. The last
        // row leaves ru_RU in force.
        for (const auto& [locale, shown] : times) {
            QLocale::setDefault(QLocale(locale));
            QCOMPARE(ClockText({21, 5, 7}), shown);
        }
    }

    void clockStartsAfterASecondAndShowsEachSecondOfLocalTime() {
        // POSIX writes the offset with its sign reversed: this zone is 5:45 ahead of UTC. The odd
        // minutes show up a clock that counts in whole hours.
        qputenv("TZ", "<+0545>-5:45");
        QTest::qWait(1100 - QTime::currentTime().msec()); // Keeps the ticks well clear of the turn of a second.
        const frmIndex menu;
        // The expected time is worked out from UTC and not from local time, which is what is being
        // checked. QTime::addSecs wraps round at midnight.
        const QTime start = QDateTime::currentDateTimeUtc().time().addSecs((5 * 60 + 45) * 60);
        QCOMPARE(Shown(menu, "lblTime"), "Загрузка");
        // Each wait looks for one exact second, so a clock that skipped one would run into the
        // time limit.
        for (const int seconds : {1, 2, 3})
            QTRY_COMPARE(Shown(menu, "lblTime"), ClockText(start.addSecs(seconds)));
    }

    void opensWholeOnASmallScreen() {
        const frmIndex menu;
        // Makes sure that the screen is a small one; on a large one the next check would prove
        // little.
        QVERIFY(menu.screen()->geometry().width() <= 800);
        QVERIFY(menu.screen()->geometry().contains(menu.geometry()));
    }

    void tabGoesDownTheButtonsToTheExit() {
        frmIndex menu;
        menu.show();
        QCOMPARE(FocusOrder(menu), "Command1 Command2 Command3 Command4 Command5 Command6");
        QCOMPARE(Shown(menu, "Command6"), "Выход");
    }

    void opensEachCalculatorOnceAndAfresh() {
        for (const auto& [name, button, focusOrder] : Calculators) {
            frmIndex menu;
            Press(menu, button);
            // The QPointer turns null when the window is deleted, which is waited for below. With
            // no window open, value(0) gives null and the next check fails cleanly.
            const QPointer<QWidget> window = OpenWindows(name).value(0);
            QVERIFY2(window, name);
            QCOMPARE(FocusOrder(*window), focusOrder);
            window->findChild<QLineEdit*>()->setText("7");

            // A second press must bring back the same window with the 7 still in its box.
            Press(menu, button);
            QCOMPARE(OpenWindows(name), {window});
            QCOMPARE(window->findChild<QLineEdit*>()->text(), "7");

            Press(*window, "Выход");
            QVERIFY(OpenWindows(name).isEmpty());
            Press(menu, button);
            // The old window goes when the event loop gets round to it, hence the wait; the one
            // left must be new and its box empty.
            QTRY_VERIFY(!window);
            QCOMPARE(OpenWindows(name).size(), 1);
            QCOMPARE(OpenWindows(name).first()->findChild<QLineEdit*>()->text(), "");
            OpenWindows(name).first()->close();
        }
    }

    void everyTextIsSeenInsideItsWindowAndClearOfTheOthers() {
        frmIndex menu;
        menu.show();
        QList<QWidget*> windows{&menu};
        for (const Calculator& calculator : Calculators) {
            Press(menu, calculator.button);
            windows << OpenWindows(calculator.name);
        }
        for (QWidget* window : windows) {
            const auto controls = FilledControls(*window);
            QVERIFY(!controls.isEmpty());
            for (QWidget* control : controls) {
                const QByteArray name = (window->objectName() + ' ' + control->objectName()).toUtf8();
                QVERIFY2(window->rect().contains(control->geometry()), name);
                const QRect ink = TextInk(*control);
                QVERIFY2(ink.height() >= 6, name); // A small letter of the smallest font.
                // The pair comes up twice with the roles swapped. A label and a box whose
                // rectangles overlap therefore fail when the box is the other one, even if the
                // label's text keeps clear of it; just two labels may share space.
                for (QWidget* other : controls) {
                    // Labels are transparent, so they may overlap where their texts do not.
                    const bool clash = qobject_cast<QLabel*>(other) ? ink.intersects(TextInk(*other))
                                                                    : control->geometry().intersects(other->geometry());
                    QVERIFY2(other == control || !clash, name);
                }
            }
        }
        // The first entry is the menu, a local object that goes by itself.
        for (QWidget* calculator : windows.sliced(1))
            calculator->close();
    }

    void everyFormulaIsDrawnClearOfTheOtherControls() {
        frmIndex menu;
        int formulas = 0;
        for (const Calculator& calculator : Calculators) {
            Press(menu, calculator.button);
            QWidget* window = OpenWindows(calculator.name).first();
            QVERIFY(BackgroundPicture().rect().contains(window->rect()));
            QVERIFY(window->rect().contains(window->childrenRect()));
            const auto controls = window->findChildren<QWidget*>();
            // A picture may reach under other controls with its blank parts, so its ink is what
            // must keep clear. Pictures are not held against each other, which also spares each
            // one the comparison with itself.
            for (QWidget* picture : controls) {
                if (!dynamic_cast<Picture*>(picture))
                    continue;
                ++formulas;
                const QByteArray name = calculator.name + (' ' + picture->objectName()).toUtf8();
                const QRect ink = Ink(*picture);
                QVERIFY2(!ink.isEmpty(), name);
                for (const QWidget* other : controls)
                    QVERIFY2(dynamic_cast<const Picture*>(other) || other->isHidden() ||
                                 !ink.intersects(other->geometry()),
                             name);
            }
            window->close();
        }
        // The total over the five windows catches a lost picture, which the loop above would pass
        // over in silence.
        QCOMPARE(formulas, 34);
    }
};

TEST_MAIN(MenuTest)
#include "MenuTest.moc"
