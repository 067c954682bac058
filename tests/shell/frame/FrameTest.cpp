/*
 * Checks the parts that the windows are built from: labels, text fitting, boxes, buttons, the
 * error message and the icons. Most slots open a Sample, a window with three kinds of label, a box
 * and a button. What a label shows is read back from a picture of the window by counting strokes,
 * while keys go either straight to a control or, through Hold, to the native window with chosen
 * time stamps.
 */
#include "Artwork.h"
#include "Button.h"
#include "InputErrorBox.h"
#include "Label.h"
#include "Pupil.h"
#include "TextBox.h"
#include "Window.h"

#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QWindow>

namespace {

// The controls are members declared after the base, so they are destroyed first and take
// themselves off the window before it deletes its children. Tab goes from the box to the button
// and back, which the key checks rely on.
struct Sample final : CalculatorWindow {
    Sample() : CalculatorWindow("Sample", "Sample", {.size = {3000, 3000}}) {}

    Label fixed{this, "fixed", {150, 150, 1500, 375}, {.font = Bold(12), .alignment = Qt::AlignRight}};
    Label growing{this, "growing", {1500, 600, 90, 300}, {.font = Bold(12), .autoSize = true}};
    Label centred{
        this, "centred", {450, 1050, 900, 375}, {.font = Bold(12), .alignment = Qt::AlignHCenter, .autoSize = true}};
    TextBox box{this, "box", {150, 1500, 1500, 375}};
    Button button{this, "button", "Решить", {150, 2100, 1500, 375}};
};

// How many upright dark strokes the window shows across the label: one for each "I" that can be seen.
int StrokesSeen(Label& label) {
    const QImage image = label.window()->grab().toImage();
    int strokes = 0;
    bool wasDark = false;
    // Scans the full width of the window, since a growing label may leave its first rectangle.
    // Nothing else dark may stand on that row of pixels.
    for (int x = 0; x < image.width(); ++x) {
        const bool dark = qGray(image.pixel(x, label.y() + 12)) < 150;
        // Adds 1 at each change from light to dark: light, dark, dark, light, dark counts 2.
        // Letters that run together or are cut off lower the count.
        strokes += dark && !wasDark;
        wasDark = dark;
    }
    return strokes;
}

// A key as Qt gets it from a busy X server: down, one repeat that is not marked as such, and up 2 ms after the start.
void Hold(QWidget& window, Qt::Key key, quint64 start, const QString& text = {}) {
    // Sends to the native window, so that Qt itself passes the key on to the focused control. The
    // window must have been shown, or it has no handle yet.
    const auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, key, {}, text);
        event.setTimestamp(time);
        QApplication::sendEvent(window.windowHandle(), &event);
    };
    send(QEvent::KeyPress, start);
    // This release and the press after it share one time stamp, the sole sign that the key was
    // never let go.
    send(QEvent::KeyRelease, start + 1);
    send(QEvent::KeyPress, start + 1);
    send(QEvent::KeyRelease, start + 2);
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void neverCutsAResultOff() {
        Sample window;
        // The single letter comes last, after 30, so each label must also recover from a long
        // text.
        for (Label* label : {&window.fixed, &window.growing, &window.centred})
            for (const int length : {3, 20, 30, 1}) {
                label->SetCaption(QString(length, 'I'));
                QCOMPARE(StrokesSeen(*label), length);
            }
    }

    void wrapsBeforeItShrinksAndNeverWithinANumber() {
        const FittedText caption = FitText("Тригонометрические функции", DefaultFont(), {115, 39}, Wrap::IntoTwoLines);
        QCOMPARE(caption.text, "Тригонометрические\nфункции");
        QCOMPARE(caption.font, DefaultFont());
        // The hyphens are no places to break: half a number on a line would read as another
        // number.
        QCOMPARE(FitText("-1,23456789E-100", Bold(12), {70, 200}, Wrap::IntoTwoLines).text, "-1,23456789E-100");
        // No font makes 30000 digits fit, so the text is cut and the ellipsis says so.
        QVERIFY(FitText(QString(30'000, '1'), Bold(12), {70, 200}, Wrap::IntoTwoLines).text.endsWith("…"));
    }

    void labelsStayPlainAndDarkUnderADarkTheme() {
        // The palette belongs to the whole application, so it is kept and put back at the end for
        // the slots that follow.
        const QPalette usual = QApplication::palette();
        QApplication::setPalette(QPalette(Qt::black));
        Sample window;
        window.growing.SetCaption("III");
        QCOMPARE(StrokesSeen(window.growing), 3);
        window.growing.SetCaption("<b></b>"); // As markup this would show nothing.
        QVERIFY(StrokesSeen(window.growing) > 0);
        QApplication::setPalette(usual);
    }

    void enterPressesOnlyTheFocusedButtonAndEscDoesNothing() {
        Sample window;
        window.show();
        const QSignalSpy clicks(&window.button, &Button::clicked);
        QTest::keyClick(&window.box, Qt::Key_Return);
        QTest::keyClick(&window.box, Qt::Key_Escape);
        QTest::keyClick(&window.button, Qt::Key_Escape);
        // None of the three keys above may reach the button's click, not even Esc while the button
        // has the focus.
        QCOMPARE(clicks.count(), 0);
        QVERIFY(window.isVisible());
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(&window.button, key);
        QCOMPARE(clicks.count(), 3);
    }

    void eachStrokePressesOnceButEditingKeysRepeat() {
        Sample window;
        window.show();
        window.box.setFocus();
        Hold(window, Qt::Key_7, 0, "7");
        // Both presses type. Backspace then has to repeat as well, or one 7 would be left.
        QCOMPARE(window.box.text(), "77");
        Hold(window, Qt::Key_Backspace, 10);
        QCOMPARE(window.box.text(), "");
        Hold(window, Qt::Key_Tab, 20); // To the button and round to the box again.
        QCOMPARE(window.focusWidget(), &window.box);

        window.button.setFocus();
        const QSignalSpy clicks(&window.button, &Button::clicked);
        // Return runs from 30 to 32 and from 33 to 35, Enter starts at 35, Space at 40. A press
        // that shares its time with another key's release is a stroke of its own, so three keys
        // held twice make 6 clicks.
        quint64 time = 30;
        // Each key goes down at the instant when the one before comes up, and again just after its own release.
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            Hold(window, key, time);
            Hold(window, key, time + 3);
            time += 5;
        }
        QCOMPARE(clicks.count(), 6);
    }

    void boxesTakeAnyLengthAndSpeakRussian() {
        Sample window;
        // QLineEdit stops at 32767 characters unless told otherwise, and 40000 lies beyond that.
        window.box.insert(QString(40'000, '1'));
        QCOMPARE(window.box.text().size(), 40'000);
        QVERIFY(window.box.createStandardContextMenu()->actions().first()->text().contains("Отменить"));
    }

    void errorBoxHoldsUpEveryWindow() {
        Sample window;
        InputErrorBox(&window, "a<b>0");
        // The box is still open here, so InputErrorBox returns without waiting for an answer.
        // Plain text matters because <b> would otherwise be taken for markup and vanish from the
        // message.
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->textFormat(), Qt::PlainText);
    }

    void iconsHoldAllTheirImages() {
        QCOMPARE(QImageReader(":/icons/MenuIcon.ico").imageCount(), 12);
        QCOMPARE(QImageReader(":/icons/CalculatorIcon.ico").imageCount(), 8);
        // Of two images of one size, the one with smooth edges is shown.
        const QImage icon = MenuIcon().pixmap(32).toImage();
        // A hard-edged image has just the opacities 0 and 255 along its middle row; a third value
        // proves a smooth edge.
        QSet<int> opacities;
        for (int x = 0; x < icon.width(); ++x)
            opacities << icon.pixelColor(x, 16).alpha();
        QVERIFY(opacities.size() > 2);
    }
};

TEST_MAIN(FrameTest)
#include "FrameTest.moc"
