/*
 * Drives the two equation windows as a user would: a row's coefficients are typed, the button is
 * pressed, and the labels are compared with the expected text, in which a refusal's prompt follows
 * " ! ". Each row gets a new window. The refusal tests keep one window through several tries
 * instead, since what the try before has left behind is what they check. One test calls
 * SolveQuadratic directly, and the rest cover captions, echoes and the dragged outline.
 */
#include "Pupil.h"
#include "Quadratic.h"
#include "frmbkv.h"
#include "frmkv.h"

namespace {

// The boxes to fill, the button to press and the labels to read. A row's values stand in the same
// order as these names.
const Exercise Quadratic{"txta|txtB|txtC", "Решить", "lblD|lblx1|lblx2"};
const Exercise Biquadratic{"txta|txtB|txtC", "Решить", "lblD|lblx1|lblx2|lblc1|lblc2|lblc3|lblc4"};

const QString TwoRoots = "D>0 уравнение имеет 2 действительных корня";
const QString NoRoots = "D<0 уравнение не имеет действительных корней";
const QString ZeroCoefficient = "Неправильно написаны данные уравнения.";

} // namespace

class EquationsTest : public QObject {
    Q_OBJECT

private slots:
    // Text that is no number is refused before a zero or a value out of range, and the upper box
    // before the lower. So "1E999||x" names the second box: 1E999 is a number, though too large
    // for a double.
    void quadratic_data() {
        AddRows({
            {"1|-3|2", "1|2|1"},
            {"2|-6|4", "4|2|1"},
            {"1|-3|0", "9|3|0"},
            {"1|3|0", "9|0|-3"},
            {"0,5|-3|4", "1|4|2"},
            {"1|1|-1", "5|0,618033988749895|-1,61803398874989"},
            {"2|-8|8", "0|2|"},
            {"1|2|1", "0|-1|"},
            {"1|2|5", "-16||"},
            // A double root is told from rounding noise, and the smaller root keeps its digits and its place.
            {"0,1|0,6|0,9", "0|-3|"},
            {"1|-4|3,999999", "4,00000000055911E-06|2,00100000000007|1,99899999999993"},
            {"1|1E9|1", "1E+18|-1E-09|-1000000000"},
            {"1|-1E8|1", "1E+16|100000000|1E-08"},
            {"1E-100|1E100|1E-100", "1E+200|-1E-200|-1E+200"},
            // A discriminant that is small, in itself or beside b², is not 0.
            {"1E-7|-3E-7|2E-7", "1E-14|2|1"},
            {"1E-50|2E-50|5E-50", "-1,6E-99||"},
            {"1|-200001|10000100000", "1|100001|100000"},
            {"1|-20000001|100000010000000", "1|10000001|10000000"},
            {"|x|x", "|| ! Первая строка не содержит числовых значений."},
            {"1E999||x", "|| ! Вторая строка не содержит числовых значений."},
            {"0|1|x", "|| ! Третья строка не содержит числовых значений."},
            {"-0|1|1", "|| ! " + ZeroCoefficient},
            {"1|0,0|-4", "|| ! " + ZeroCoefficient},
            {"1E-999|1|1", "|| ! " + OutOfRange},
            {"1|-1,1E100|1", "|| ! " + OutOfRange},
            {"1|1|9E-101", "|| ! " + OutOfRange},
        });
    }

    void quadratic() {
        QFETCH(QString, typed);
        frmkv window;
        QTEST(Quadratic.Try(window, typed), "shown");
    }

    // a(x - r)² for a and r in tenths, with the coefficients as near as a typed text gives them.
    void everyDoubleRootIsFound() {
        for (int a = 1; a <= 50; ++a)
            for (int r = -50; r <= 50; ++r) {
                // A root of 0 would make b 0 as well, which the window refuses: see the row
                // "1|0,0|-4".
                if (r == 0)
                    continue;
                // With a = 1 and r = -30 this is 0.1, 0.6 and 0.9, whose root is -3. Few such
                // coefficients are exact in binary, so b² - 4ac worked out plainly may miss 0 by a
                // rounding error.
                const auto [D, x1, x2] = SolveQuadratic(a / 10.0, -2 * a * r / 100.0, a * r * r / 1000.0);
                QVERIFY2(D == 0 && x1 && !x2, qPrintable(QString("a = %1, r = %2").arg(a).arg(r)));
                // For doubles QCOMPARE allows a relative difference of about 1E-12, while D above
                // has to be exactly 0.
                QCOMPARE(*x1, r / 10.0);
            }
    }

    // Coefficients count as whole numbers, a half going to the even one: "0,6|-4,5|3,5" is solved
    // as 1, -4 and 4. D has to fit 32 bits: 46341² - 4 is 2147488277, just above the limit of
    // 2147483647. Each X comes from a Y already rounded to four decimals: 0,382 gives 0,6181,
    // where the unrounded 0.381966 would give 0,618.
    void biquadratic_data() {
        AddRows({
            {"1|-5|4", "9|4|1|2|-2|1|-1"},
            {"2|-10|8", "36|4|1|2|-2|1|-1"},
            {"3|-7|2", "25|2|0,3333|1,4142|-1,4142|0,5773|-0,5773"},
            {"1|-3|1", "5|2,618|0,382|1,618|-1,618|0,6181|-0,6181"},
            {"-1|5|-4", "9|1|4|1|-1|2|-2"},
            {"1|3|-4", "25|1|-4|1|-1||"},
            {"1|5|4", "9|-1|-4||||"},
            {"1|-4|0", "16|4|0|2|-2|0|"},
            {"2|-4|2", "0|1||1|-1||"},
            {"1|-4|4", "0|2||1,4142|-1,4142||"},
            {"4|4|1", "0|-0,5|||||"},
            {"1|1|1", "-3||||||"},
            {"0,6|-4,5|3,5", "0|2||1,4142|-1,4142||"},
            // A Y that only looks like 0 gives no root 0.
            {"20000|46340|1", "2147315600|0|-2,317||||"},
            {"20000|-46340|1", "2147315600|2,317|0|1,5222|-1,5222|0,0046|-0,0046"},
            // Only the discriminant has to fit, not its products.
            {"1073741824|-2147483648|1073741824", "0|1||1|-1||"},
            {"1|46341|1", "|||||| ! " + OutOfRange},
            {"-2147483648|2|-2147483648", "|||||| ! " + OutOfRange}, // 4 modulo 2⁶⁴
            {"1|1|2147483648", "|||||| ! " + OutOfRange},
            {"1E99||1", "|||||| ! Вторая строка не содержит числовых значений."},
            {"0,4|1|1", "|||||| ! " + ZeroCoefficient},
            {"1|0|1", "|||||| ! " + ZeroCoefficient},
        });
    }

    void biquadratic() {
        QFETCH(QString, typed);
        frmbkv window;
        QTEST(Biquadratic.Try(window, typed), "shown");
    }

    void quadraticRefusalKeepsDAndTheSentence() {
        frmkv window;
        const Exercise solve{Quadratic.boxes, "Решить", "lblD|lblx1|lblx2|lblsost"};
        QCOMPARE(solve.Try(window, "1|-3|2"), "1|2|1|" + TwoRoots);
        // The D of 1 and the sentence are those of the try before; only the roots are emptied. The
        // order of these tries therefore matters.
        QCOMPARE(solve.Try(window, "1|1E200|2"), "1|||" + TwoRoots + " ! " + OutOfRange);
        QCOMPARE(solve.Try(window, "1|2|1"), "0|-1||D=0 уравнение имеет 1 действительный корнь");
        QCOMPARE(solve.Try(window, "1|2|5"), "-16|||" + NoRoots);
    }

    void biquadraticRefusalKeepsDAndTheSentence() {
        frmbkv window;
        const Exercise solve{Biquadratic.boxes, "Решить", Biquadratic.labels + "|lblsost"};
        QCOMPARE(solve.Try(window, "1|-5|4"), "9|4|1|2|-2|1|-1|" + TwoRoots);
        // 50000² - 16 is beyond 32 bits, so the 9 shown is still the D of the first try.
        QCOMPARE(solve.Try(window, "1|50000|4"), "9|||||||" + TwoRoots + " ! " + OutOfRange);
        QCOMPARE(solve.Try(window, "1|-2|1"), "0|1||1|-1|||D=0 уравнение имеет 1 действительных корня");
        QCOMPARE(solve.Try(window, "1|1|1"), "-3|||||||" + NoRoots);
    }

    void resultsStandBesideTheirNames() {
        QCOMPARE(CaptionsBefore(frmkv(), Quadratic.labels), "D=|x₁ =|x₂ =");
        QCOMPARE(CaptionsBefore(frmbkv(), Biquadratic.labels), "D=|Y₁ =|Y₂ =|X₁ =|X₂ =|X₃ =|X₄ =");
    }

    void echoesEveryEditAsItIs() {
        frmbkv window;
        // The tag has to show as typed, which it does only in a label of plain text.
        Type(window, "txta|txtC", "<b>1|x");
        QTest::keyClicks(&Find<QLineEdit>(window, "txtB"), "-");
        QCOMPARE(Shown(window, "lblay2|lblby|lblcy"), "<b>1|-|x");
        QTest::keyClick(&Find<QLineEdit>(window, "txtC"), Qt::Key_Backspace);
        QCOMPARE(Shown(window, "lblcy"), "");
    }

    void firstEchoDragsAnOutlineToNoEffect() {
        frmbkv window;
        // A child of a hidden window does not count as visible, so isVisible() below needs the
        // window shown.
        window.show();
        QWidget& label = Find<QWidget>(window, "lblay2");
        const QWidget& outline = Find<QWidget>(window, "lblay2Outline");
        const QRect place = label.geometry();
        QTest::mousePress(&label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(&label, {105, 55});
        QVERIFY(outline.isVisible());
        QCOMPARE(outline.geometry(), place.translated(100, 50));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, {105, 55});
        QVERIFY(!outline.isVisible());
        QCOMPARE(label.geometry(), place);
    }
};

// The .moc file is included after this because a class with Q_OBJECT is defined in a .cpp file
// here.
TEST_MAIN(EquationsTest)
#include "EquationsTest.moc"
