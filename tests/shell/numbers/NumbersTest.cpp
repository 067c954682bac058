/*
 * Checks how texts become numbers and numbers become texts, and how Currency rounds and calculates
 * at its limits. Conversions turns one text into a Long, a Currency and a double at once and
 * writes all three back, so a single expected string covers the three converters. The text checks
 * run under a decimal point and a decimal comma through UnderBothSeparators, which leaves the
 * Russian locale in force for the slots after it.
 */
#include "NumberText.h"
#include "Pupil.h"

#include <QElapsedTimer>

#include <cmath>

namespace {

QString Text(std::optional<Currency> value) {
    return value ? CurrencyText(*value) : "-";
}

// A text converted and written back as a Long, a Currency and a double; "-" where the conversion refuses.
QString Conversions(const QString& text) {
    const auto whole = LongFromText(text);
    const auto real = DoubleFromText(text);
    return (whole ? LongText(*whole) : "-") + '|' + Text(CurrencyFromText(text)) + '|' +
           (real ? DoubleText(*real) : "-");
}

// Throws if the text is refused, so it suits just texts known to fit, written with the current
// decimal separator.
Currency Value(const QString& text) {
    return CurrencyFromText(text).value();
}

} // namespace

class NumbersTest : public QObject {
    Q_OBJECT

    // Under each locale: tables are written with a comma, which a decimal point changes places with.
    template <class Check>
    void UnderBothSeparators(Check check) {
        // A template, because the two functions handed to check are lambdas of different types;
        // check has to take its argument as auto.
        QLocale::setDefault(QLocale::English);
        // The "#" keeps the commas apart while the points change, or both would end up alike:
        // 1.500,5 becomes 1.500#5, then 1,500#5, then 1,500.5. The texts must hold no "#" of their
        // own.
        check([](QString text) { return text.replace(',', '#').replace('.', ',').replace('#', '.'); });
        QLocale::setDefault(QLocale::Russian);
        check([](QString text) { return text; });
    }

private slots:
    void refusesWhatIsNoNumber() {
        UnderBothSeparators([](auto local) {
            // Group separators are refused, and so are look-alikes: an Arabic digit, a typographic
            // minus and a Cyrillic е.
            for (const char* text :
                 {"",   " ",  "-",   ",",     "+-1",  "--1", "- 1", "1-",   "1,2,3", "1.5", "1.500", "1 000",
                  "e5", "1e", "1e+", "1e1,5", "1e 5", "inf", "nan", "0x10", "1f",    "٣",   "−1",    "1е5"}) {
                QVERIFY2(!IsNumericText(local(text)), text);
                QCOMPARE(Conversions(local(text)), "-|-|-");
            }
        });
    }

    // The second column reads Long|Currency|double. A tiny value is 0 for the first two, but a
    // double refuses 1E-999, which it cannot hold. 2147483647,5 would round to the even
    // 2147483648, one too many for a Long, while -2147483648,5 rounds to -2147483648 and fits.
    // Doubles are written with 15 digits, so 922337203685477,5807 ends in 478.
    void converts_data() {
        AddRows({
            {" \t+12 ", "12|12|12"},
            {",5", "0|0,5|0,5"},
            {"5,", "5|5|5"},
            {"00100,2500", "100|100,25|100,25"},
            {"2e-3", "0|0,002|0,002"},
            {"-0,0", "0|0|0"},
            {"-0,00004", "0|0|-4E-05"},
            // Halves go to the even neighbour, and only exact ones.
            {"30,5", "30|30,5|30,5"},
            {"31,5", "32|31,5|31,5"},
            {"-2,5", "-2|-2,5|-2,5"},
            {"30,500000000000000000001", "31|30,5|30,5"},
            {"0,00005", "0|0|5E-05"},
            {"0,00015", "0|0,0002|0,00015"},
            {"-0,000250000000000000000001", "0|-0,0003|-0,00025"},
            // The ends of the ranges.
            {"2147483647,4", "2147483647|2147483647,4|2147483647,4"},
            {"2147483647,5", "-|2147483647,5|2147483647,5"},
            {"-2147483648,5", "-2147483648|-2147483648,5|-2147483648,5"},
            {"922337203685477,5807", "-|922337203685477,5807|922337203685478"},
            {"922337203685477,5808", "-|-|922337203685478"},
            {"-922337203685477,5808", "-|-922337203685477,5808|-922337203685478"},
            {"1E18", "-|-|1E+18"},
            {"-1E-9", "0|0|-1E-09"},
            {"1E+100", "-|-|1E+100"},
            {"1E999", "-|-|-"},
            {"1E-999", "0|0|-"},
            {"1E99999999999999999999", "-|-|-"},
            {"1E-99999999999999999999", "0|0|-"},
            {"0E99999999999999999999", "0|0|0"},
        });
    }

    void converts() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        UnderBothSeparators([&](auto local) {
            QVERIFY(IsNumericText(local(typed)));
            QCOMPARE(Conversions(local(typed)), local(shown));
        });
    }

    // Each exponent undoes the zeros, so the value is plainly 7 and the digits must be counted
    // rather than cut off. The 1 at the far end of 2,5 lifts it above the half and makes the Long
    // 3. All four together get one second.
    void answersLongTextsAtOnce() {
        const QString zeros(30'000, '0');
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Conversions("7" + zeros), "-|-|-");
        QCOMPARE(Conversions("7" + zeros + "E-30000"), "7|7|7");
        QCOMPARE(Conversions("0," + zeros + "7E30001"), "7|7|7");
        QCOMPARE(Conversions("2,5" + zeros + "1"), "3|2,5|2,5");
        QVERIFY(timer.elapsed() < 1000);
    }

    void roundsDoublesOnce() {
        // 0.03125 is exact in binary and makes 312,5 ten-thousandths, a true half that goes to the
        // even 312; the next double up gives 313.
        QCOMPARE(Text(Currency::FromDouble(0.03125)), "0,0312");
        QCOMPARE(Text(Currency::FromDouble(-0.09375)), "-0,0938");
        QCOMPARE(Text(Currency::FromDouble(std::nextafter(0.03125, 1))), "0,0313");
        QCOMPARE(Text(Currency::FromDouble(0.00025)), "0,0003"); // This double lies just above the half.
        QCOMPARE(Text(Currency::FromDouble(-1e-300)), "0");
        QCOMPARE(Text(Currency::FromDouble(922337203685477.5)), "922337203685477,5");
        // Doubles of this size lie 0.125 apart, so 922337203685477.625 is the first one past the
        // largest Currency.
        for (const double beyond : {922337203685477.625, -1e300, HUGE_VAL, std::nan("")})
            QVERIFY(!Currency::FromDouble(beyond));
    }

    void calculatesWithoutWrapping() {
        // In ten-thousandths this is 9223372036854775807, the top of a signed 64-bit integer.
        // Multiplying it by 1 takes it through a product 10000 times as large, which must not wrap
        // before it is scaled down.
        const Currency largest = Value("922337203685477,5807");
        QCOMPARE(Text(Product(Value("0,05"), Value("0,005"))), "0,0002");
        QCOMPARE(Text(Product(Value("-0,07"), Value("0,005"))), "-0,0004");
        QCOMPARE(Text(Product(largest, Value("1"))), "922337203685477,5807");
        QCOMPARE(Text(Sum(largest, Value("-0,0007"))), "922337203685477,58");
        QVERIFY(!Product(largest, Value("1,0001")));
        QVERIFY(!Sum(largest, Value("0,0001")));
        // The exact result would end in 477,5809, just below the least Currency, which ends in
        // 477,5808.
        QVERIFY(!Difference(Value("-0,0002"), largest));
    }
};

TEST_MAIN(NumbersTest)
#include "NumbersTest.moc"
