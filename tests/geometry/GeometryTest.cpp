/*
 * Drives the triangle, trigonometry and circle windows the way a user would and compares what they
 * show. An Exercise names the boxes, the button and the result labels of one calculation; its Try
 * fills the boxes, presses the button and returns the labels' texts joined by "|", followed by " !
 * " and the message if one came up. The data slots list typed input beside that expected string,
 * and the slots they feed open a new window for each row. The other slots make several tries in
 * one window, or look at the captions beside the controls.
 */
#include "Pupil.h"
#include "frmKryg.h"
#include "frmStrey.h"
#include "frmTrigonometria.h"

namespace {

const Exercise FromHeight{"txta|txth", "Решить", "lblS"};
// Two buttons of this window share the caption, so the trailing 1 picks the second of them.
const Exercise FromSides{"txta1|txtb1|txtc1", "Решить", "lblp|lbls1", 1};
const Exercise Circle{"txtR", "Решить", "lblL|lblS"};

const Exercise Sin{"txta", "Sin", "lblSinA"};
const Exercise Cos{"txtB", "Cos", "lblCosB"};
const Exercise Tg{"txtC", "Tg", "lblTgC"};
const Exercise Ctg{"txtD", "Ctg", "lblCtgD"};

const QString NoTriangle = "Стороны треугольника заданы неправильно.";

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    // Both texts are converted before either sign is checked, so 0|1E15 is out of range rather
    // than a complaint about a. Input is rounded to four decimals first: 0,00001 becomes 0 and
    // fails a>0. The product has to fit before it is halved: 31000000 · 30000000 = 9,3E14 passes
    // the limit of about 9,22E14, though its half would not.
    void areaFromHeight_data() {
        AddRows({
            {"5|4", "10"},
            {"2,5|3", "3,75"},
            {"0,01|0,001", "0"},
            {"30000000|30000000", "450000000000000"},
            {"abc|", " ! Строка (а=) не содержит числовых значений."},
            {"1E99|", " ! Cтрока (h=) не содержит числовых значений."},
            {"-1|-1", " ! Неправильно написаны данные a>0"},
            {"0,00001|4", " ! Неправильно написаны данные a>0"},
            {"5|0", " ! Неправильно написаны данные h>0"},
            {"5|-2", " ! Неправильно написаны данные h>0"},
            {"0|1E15", " ! " + OutOfRange},
            {"31000000|30000000", " ! " + OutOfRange},
        });
    }

    void areaFromHeight() {
        QFETCH(QString, typed);
        frmStrey window;
        QTEST(FromHeight.Try(window, typed), "shown");
    }

    // A refusal blanks both labels, hence the lone "|" before the message. Unreadable text is
    // reported ahead of a side that is not positive, so 0|4| names c. Sides are compared as exact
    // decimals: 0,3 = 0,1 + 0,2 makes no triangle, which a sum of binary fractions would miss. For
    // 5E7|5E7|5E7 the half perimeter 7,5E7 fits, but the area of about 1,08E15 does not.
    void areaFromSides_data() {
        AddRows({
            {"3|4|5", "6|6"},
            {"7|8|9", "12|26,8328"},
            {"1|1|1", "1,5|0,433"},
            {"2|2|3", "3,5|1,9843"},
            {"8374|8374|8374", "12561|30364529,0139"},
            // Only the area is rounded, and only it and the perimeter have to fit.
            {"0,1|0,1|0,1", "0,15|0,0043"},
            {"0,5|0,5|0,5", "0,75|0,1083"},
            {"0,1|0,17|0,24", "0,255|0,0071"},
            {"0,0002|0,0002|0,0002", "0,0003|0"},
            {"8375|8375|8375", "12562,5|30371781,5437"},
            {"0,01|40000000|40000000", "40000000,005|200000"},
            {"1|2|3", "| ! " + NoTriangle},
            {"1|3|2", "| ! " + NoTriangle},
            {"0,3|0,1|0,2", "| ! " + NoTriangle},
            {"1|3|1", "| ! " + NoTriangle},
            {"abc|4|5", "| ! Строка (а=) не содержит числовых значений."},
            {"3|abc|", "| ! Cтрока (b=) не содержит числовых значений."},
            {"0|4|", "| ! Строка (c=) не содержит числовых значений."},
            {"0|4|5", "| ! Неправильно написаны данные a>0"},
            {"-3|4|5", "| ! Неправильно написаны данные a>0"},
            {"3|-4|0", "| ! Неправильно написаны данные b>0"},
            {"3|0|4", "| ! Неправильно написаны данные b>0"},
            {"3|4|0", "| ! Неправильно написаны данные c>0"},
            {"3|4|-5", "| ! Неправильно написаны данные c>0"},
            {"3|4|1E15", "| ! " + OutOfRange},
            {"5E14|1|5E14", "| ! " + OutOfRange},
            {"5E7|5E7|5E7", "| ! " + OutOfRange},
        });
    }

    void areaFromSides() {
        QFETCH(QString, typed);
        frmStrey window;
        QTEST(FromSides.Try(window, typed), "shown");
    }

    void triangleHalvesAreIndependent() {
        frmStrey window;
        FromHeight.Try(window, "5|4");
        FromSides.Try(window, "3|4|5");
        QCOMPARE(Shown(window, "lblS|lblp|lbls1"), "10|6|6");
        // An empty height is refused, which blanks this half's own result and leaves 6|6 in the
        // other.
        FromHeight.Try(window, "5|");
        QCOMPARE(Shown(window, "lblS|lblp|lbls1"), "|6|6");
        FromHeight.Try(window, "5|3");
        FromSides.Try(window, "1|2|3");
        QCOMPARE(Shown(window, "lblS|lblp|lbls1"), "7,5||");
    }

    // The angle is rounded to whole degrees, halves to the even one: 30,5 counts as 30 and 31,5 as
    // 32. Four dashes stand where a tangent or cotangent has no value. 835624890 is 2321180 turns
    // of 360 plus 90, so its row equals that of 90.
    void trigonometry_data() {
        AddRows({
            {"0", "0|1|0|----"},
            {"30,5", "0,5|0,866|0,5774|1,7321"},
            {"31,5", "0,5299|0,848|0,6249|1,6003"},
            {"45", "0,7071|0,7071|1|1"},
            {"-89", "-0,9998|0,0175|-57,29|-0,0175"},
            {"90", "1|0|----|0"},
            {"180", "0|-1|0|----"},
            // The eight decimals of π show in the last digit.
            {"179", "0,0175|-0,9998|-0,0175|-57,2899"},
            {"269", "-0,9998|-0,0175|57,2899|0,0175"},
            {"358", "-0,0349|0,9994|-0,0349|-28,6362"},
            // Whole turns change nothing.
            {"-720", "0|1|0|----"},
            {"835624890", "1|0|----|0"},
            {"2147483647", "0,7986|-0,6018|-1,327|-0,7536"},
            {"-2147483648", "-0,788|-0,6157|1,2799|0,7813"},
        });
    }

    void trigonometry() {
        QFETCH(QString, typed);
        frmTrigonometria window;
        QStringList values;
        for (const Exercise& row : {Sin, Cos, Tg, Ctg})
            values << row.Try(window, typed);
        QTEST(values.join('|'), "shown");
    }

    void rowsKeepTheirValuesUntilCleared() {
        frmTrigonometria window;
        Sin.Try(window, "30");
        Cos.Try(window, "180");
        Ctg.Try(window, "0,5");
        Tg.Try(window, "45");
        // Unlike the triangle window, a refusal here keeps the result that stood there, 0,5 from
        // 30 degrees.
        QCOMPARE(Sin.Try(window, "x"), "0,5 ! Cтрока не содержит числовых значений.");
        QCOMPARE(Tg.Try(window, "2147483648"), "1 ! " + OutOfRange);
        QCOMPARE(Shown(window, "lblSinA|lblCosB|lblTgC|lblCtgD"), "0,5|-1|1|----");
        Press(window, "Чистить");
        // Eight empty texts joined give seven bars.
        QCOMPARE(Shown(window, "txta|txtB|txtC|txtD|lblSinA|lblCosB|lblTgC|lblCtgD"), "|||||||");
    }

    // π counts as 3,14: the radius 0,5 gives 2 · 3,14 · 0,5 = 3,14 and 3,14 · 0,25 = 0,785. With
    // 17138785,3407 the area just fits; 0,0001 more adds about 10763 to it and passes
    // 922337203685477,5807.
    void circle_data() {
        AddRows({
            {"0,5", "3,14|0,785"},
            {"10", "62,8|314"},
            {"1,5", "9,42|7,065"},
            {"0,01", "0,0628|0,0003"},
            {"0,0001", "0,0006|0"},
            {"17138785,3407", "107631571,9396|922337203677422,875"},
            // A refusal leaves the last area, and never a length beside it.
            {"abc", "|3,14 ! Cтрока радиуса не содержит числовых значений."},
            {"-1", "|3,14 ! Ошибка в заполнении R>0"},
            {"0,00004", "|3,14 ! Ошибка в заполнении R>0"},
            {"17138785,3408", "|3,14 ! " + OutOfRange},
            {"1E15", "|3,14 ! " + OutOfRange},
        });
    }

    void circle() {
        QFETCH(QString, typed);
        frmKryg window;
        // A good try first fills both labels, so that the rows can tell a blanked length from an
        // area left standing.
        QCOMPARE(Circle.Try(window, "1"), "6,28|3,14");
        QTEST(Circle.Try(window, typed), "shown");
    }

    void boxesAndResultsStandBesideTheirNames() {
        QCOMPARE(CaptionsBefore(frmStrey(), "txta|txth|lblS|txta1|txtb1|txtc1|lblp|lbls1"), "a=|h=|S=|a=|b=|c=|p=|S=");
        QCOMPARE(CaptionsBefore(frmKryg(), "txtR|lblL|lblS"), "R =|L =|S =");
        // In these rows the button's own caption is what stands before both the box and the
        // result.
        for (const Exercise& row : {Sin, Cos, Tg, Ctg}) {
            QCOMPARE(CaptionsBefore(frmTrigonometria(), row.boxes), row.button);
            QCOMPARE(CaptionsBefore(frmTrigonometria(), row.labels), row.button);
        }
    }
};

TEST_MAIN(GeometryTest)
#include "GeometryTest.moc"
