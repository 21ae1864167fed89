/*
 * Tests reading amounts, writing amounts and rates, and converting both ways under the default and
 * the official rule. Small tables are built in the _data methods, while two large ones are read
 * from tab-separated files under VALUTOR_TEST_DATA. The regional settings are shared by the whole
 * process, so init puts the point locale back first and a test that needs the comma sets it
 * afterwards. Thrown errors are turned into words such as "failure" or "range", so a table can
 * list them beside ordinary results. The official rule is also worked out with both integer kinds
 * and the two are compared.
 */
#include "core/conversion.h"
#include "core/official.h"
#include "core/regional.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

#include "cnumber.h"
#include "exactintegers.h"

namespace {

const RegionalSettings kPointLocale{QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")};
const RegionalSettings kCommaLocale{QChar(u','), QChar(u'.'), QStringLiteral("dd/mm/yyyy")};

// Leaves `official` at its default, which the default-rule tables rely on; officialRule turns it
// on for itself.
ConverterState builtInState()
{
    ConverterState state;
    state.rate = kBuiltInRate;
    return state;
}

// Runs a conversion and gives its text, or "failure".
QString convertOrFailure(const ConverterState &state, const QString &field, const QString &text)
{
    try {
        // Any field but "pound" is taken as euro, so the table cells have to be spelled exactly.
        return field == QLatin1String("pound") ? state.convertCypToEuro(text) : state.convertEuroToCyp(text);
    } catch (const ConversionError &) {
        // The tables expect this one word for bad syntax, an overflow and a division by zero
        // alike, so a conversion has to report all three as ConversionError. Any other exception
        // escapes to the test.
        return QStringLiteral("failure");
    }
}

double fromHex(const QString &hex)
{
    return cNumber(hex);
}

// One row of tests/core/data/official_table.tsv, which
// tests/core/gen_official_table.py writes with exact decimal arithmetic.
struct OfficialRow
{
    QString name;
    QString field; // "pound" or "euro"
    QChar separator;
    QString text;
    QString expected; // "fail" for a failure
};

// A file that cannot be opened gives an empty list, and a row without exactly five cells discards
// the rows already read. Callers see a bad table only by the number of rows.
QList<OfficialRow> officialTable()
{
    QList<OfficialRow> rows;
    QFile file(QStringLiteral(VALUTOR_TEST_DATA "/core/data/official_table.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        // chopped(1) takes off the line feed, so each row, the last one included, has to end with
        // one or it loses its last character.
        const QStringList cells = QString::fromUtf8(file.readLine()).chopped(1).split(QLatin1Char('\t'));
        if (cells.size() != 5)
            return {};
        // front() needs a separator cell with at least one character in it.
        rows.append({cells[0], cells[1], cells[2].front(), cells[3], cells[4]});
    }
    return rows;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data and runs it once for each row
// added there. QFETCH finds a column by name and type at run time, so both must match the
// addColumn call.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row as well as before each plain test, so a locale set by one row does not
    // reach the next.
    void init() { setRegionalSettings(kPointLocale); }

    void convertsAtTheBuiltInRate_data();
    void convertsAtTheBuiltInRate();
    void formatsAmounts_data();
    void formatsAmounts();
    void writesRates_data();
    void writesRates();
    void readsAmounts_data();
    void readsAmounts();
    void negativeZero();
    void commaLocale_data();
    void commaLocale();
    void zeroRate();
    void exactTable();
    void officialRule_data();
    void officialRule();
    void officialRuleIgnoresTheStoredRate();
    void officialIntegersAgree();
    void officialCentsAtAnySize_data();
    void officialCentsAtAnySize();
};

void TestConversion::convertsAtTheBuiltInRate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Pounds are multiplied by 1.708601 and euro divided by it: 1 pound is 1.708601, written 1.71,
    // and 1 euro is 0.58527, written 0.59.
    QTest::newRow("one pound") << "pound" << "1" << "1.71";
    QTest::newRow("one euro") << "euro" << "1" << "0.59";
    QTest::newRow("hundred pounds") << "pound" << "100" << "170.86";
    QTest::newRow("hundred euro") << "euro" << "100" << "58.53";
    QTest::newRow("a million pounds") << "pound" << "1000000" << "1708601.00";
    QTest::newRow("a million euro") << "euro" << "1000000" << "585274.15";
    QTest::newRow("blanks around") << "pound" << " 12 " << "20.50";
    QTest::newRow("plus sign") << "pound" << "+5" << "8.54";
    QTest::newRow("lone point is zero") << "pound" << "." << "0.00";
    // An exponent letter with no digits after it counts for nothing, so this reads as 1.
    QTest::newRow("exponent without digits") << "pound" << "1e" << "1.71";
    QTest::newRow("from 1e18 the rate form") << "pound" << "1e18" << "1.708601E18";
    QTest::newRow("comma in a point locale") << "pound" << "1,5" << "failure";
    QTest::newRow("second point") << "pound" << "1.5." << "failure";
    QTest::newRow("empty text") << "pound" << "" << "failure";
    QTest::newRow("beyond the double range") << "pound" << "2e308" << "failure";
    // Too small is not an error while too large is: 1e-400 becomes zero, but 2e308 in the row
    // above is refused.
    QTest::newRow("underflow reads as zero") << "pound" << "1e-400" << "0.00";
    QTest::newRow("tiny negative has no minus") << "pound" << "-0.001" << "0.00";
    // 170.86 / 1.708601 is 99.99994, which rounds back to the 100 pounds that gave 170.86.
    QTest::newRow("result converts back") << "euro" << "170.86" << "100.00";
    // 1.7e308 still fits in a double, so the amount is read without error; it is the product,
    // about 2.9e308, that has to be caught.
    QTest::newRow("product overflows") << "pound" << "1.7e308" << "failure";
    QTest::newRow("quotient underflows") << "euro" << "4e-324" << "0.00";
    QTest::newRow("result longer than a field") << "pound" << "123456789012" << "210938393162.69";
}

void TestConversion::convertsAtTheBuiltInRate()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(convertOrFailure(builtInState(), field, text), expected);
}

void TestConversion::formatsAmounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact half rounds away from zero") << 0.125 << "0.13";
    QTest::newRow("negative half rounds away from zero") << -0.005 << "-0.01";
    QTest::newRow("below a half stays below") << 1.005 << "1.00";
    QTest::newRow("stored just below a half") << 2.675 << "2.67";
    // The nearest double is about 1000.00499999999999545. At 18 significant digits that becomes
    // 1000.00500000000000, an exact half, and goes up. 1.005 and 2.675 are held as
    // 1.00499999999999989 and 2.67499999999999982 at 18 digits, still below the half, and go down.
    QTest::newRow("18 digits reach the half") << 1000.005 << "1000.01";
    QTest::newRow("two decimals always") << 12.5 << "12.50";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("negative zero has no minus") << -0.0 << "0.00";
    QTest::newRow("rounds to zero has no minus") << -0.004 << "0.00";
    QTest::newRow("carry into a new digit") << 99.995 << "100.00";
    QTest::newRow("third decimal alone") << 0.005 << "0.01";
    QTest::newRow("no thousands separators") << 1234567.891 << "1234567.89";
    // Doubles of this size lie 128 apart, so this is the last one below 1e18, where the other
    // notation begins.
    QTest::newRow("largest plain result") << 999999999999999872.0 << "999999999999999872.00";
    QTest::newRow("1e18 uses the rate form") << 1e18 << "1E18";
    QTest::newRow("huge uses the rate form") << -1.5e300 << "-1.5E300";
    QTest::newRow("subnormal") << 4.9406564584124654e-324 << "0.00";
}

void TestConversion::formatsAmounts()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(formatAmount(value), expected);
}

void TestConversion::writesRates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("built-in rate") << kBuiltInRate << "1.708601";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole number") << 2.0 << "2";
    // The row names count the exponent with the point before the first digit: 1e15 is 0.1E16 and
    // 0.00001 is 0.1E-4. The rows on either side fix the limits, with -3 and 15 still written
    // plainly.
    QTest::newRow("E 16 is scientific") << 1e15 << "1E15";
    QTest::newRow("E 15 is plain") << 123456789012345.0 << "123456789012345";
    QTest::newRow("E -4 is scientific") << 0.00001 << "1E-5";
    QTest::newRow("E -3 is plain") << 0.0001 << "0.0001";
    QTest::newRow("15 digits, half away from zero") << 0.1234567890123456 << "0.123456789012346";
    QTest::newRow("rounding carries into the exponent") << 9.9999999999999995 << "10";
    // Rounding to 15 digits has to come before the notation is chosen: this value has 15 digits
    // before the point, but rounds up to 1E15 and so crosses the limit.
    QTest::newRow("carry makes it scientific") << 999999999999999.9 << "1E15";
    QTest::newRow("negative") << -1.708601 << "-1.708601";
    QTest::newRow("negative exponent") << -2.5e-7 << "-2.5E-7";
    QTest::newRow("integer padded with zeros") << 1200000.0 << "1200000";
    QTest::newRow("fraction rounding to 15 digits") << 1.0 / 3.0 << "0.333333333333333";
}

void TestConversion::writesRates()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(rateText(value), expected);
}

void TestConversion::readsAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // a value, "syntax" or "range"

    QTest::newRow("point then nothing") << "1." << "1";
    QTest::newRow("point then digits") << ".5" << "0.5";
    QTest::newRow("blanks alone") << "   " << "syntax";
    QTest::newRow("sign alone") << "-" << "syntax";
    QTest::newRow("tab is not a blank") << "\t1" << "syntax";
    QTest::newRow("blank inside the number") << "1 000" << "syntax";
    QTest::newRow("letter after the number") << "12px" << "syntax";
    QTest::newRow("two signs") << "+-1" << "syntax";
    QTest::newRow("exponent sign without digits") << "2e-" << "2";
    // Exponent digits are expected to be taken only until the value reaches 500. In 1e5000 that
    // leaves a 0 over, a syntax error, while 1e500 is read whole and is out of range. Leading
    // zeros do not bring the value nearer to 500, as the row with 00000000005 shows.
    QTest::newRow("exponent stops at 500") << "1e5000" << "syntax";
    QTest::newRow("exponent of 500 overflows") << "1e500" << "range";
    QTest::newRow("exponent leading zeros") << "1e00000000005" << "100000";
    // The digits before the exponent stand for 1e-21, so e330 makes 1e309, beyond a double, and
    // e320 in the next row makes 1e299. Neither the exponent nor the digits can decide the range
    // alone.
    QTest::newRow("leading zeros count against the range") << "0.000000000000000000001e330" << "range";
    QTest::newRow("leading zeros keep it in range") << "0.000000000000000000001e320" << "1e299";
    // These are the digits of the double nearest to 0.1, written out far past 17 places. Rounding
    // in more than one step could land on a neighbouring double.
    QTest::newRow("long mantissa rounds once") << "0.1000000000000000055511151231257827" << "0.1";
    QTest::newRow("largest double") << "1.7976931348623157e308" << "1.7976931348623157e308";
    // The excess over the largest double is more than half a step, so the text cannot round down
    // to it and has to be refused.
    QTest::newRow("just beyond the largest") << "1.7976931348623159e308" << "range";
    QTest::newRow("zero with a huge exponent") << "0e499" << "0";
    QTest::newRow("smallest subnormal") << "4.9406564584124654e-324" << "4.9406564584124654e-324";
}

void TestConversion::readsAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString got;
    try {
        const double value = parseAmount(text);
        const double wanted = cNumber(expected);
        // Values are compared as doubles, not as texts, so "1." may match "1". On a mismatch 17
        // digits are shown, enough to tell any two doubles apart. The sign of a zero goes
        // unnoticed here, since -0 equals 0; negativeZero looks at it.
        got = value == wanted ? expected : QString::number(value, 'g', 17);
    } catch (const AmountSyntaxError &) {
        got = QStringLiteral("syntax");
    } catch (const AmountRangeError &) {
        got = QStringLiteral("range");
    }
    QCOMPARE(got, expected);
}

void TestConversion::negativeZero()
{
    QVERIFY(std::signbit(parseAmount(QStringLiteral("-0"))));
    // An amount that underflows keeps its minus sign too. formatAmount is what drops it from the
    // written text.
    QVERIFY(std::signbit(parseAmount(QStringLiteral("-1e-400"))));
    QVERIFY(!std::signbit(parseAmount(QStringLiteral("0"))));
}

void TestConversion::commaLocale_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // 1.5 × 1.708601 is 2.5629, written 2,56.
    QTest::newRow("comma reads as the separator") << "pound" << "1,5" << "2,56";
    QTest::newRow("point is refused") << "pound" << "1.5" << "failure";
    QTest::newRow("result written with a comma") << "euro" << "100" << "58,53";
    QTest::newRow("lone comma is zero") << "pound" << "," << "0,00";
    QTest::newRow("rate form with a comma") << "pound" << "1e18" << "1,708601E18";
}

void TestConversion::commaLocale()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    setRegionalSettings(kCommaLocale);
    QCOMPARE(convertOrFailure(builtInState(), field, text), expected);
    QCOMPARE(rateText(kBuiltInRate), QStringLiteral("1,708601"));
}

void TestConversion::zeroRate()
{
    // Before the start-up load the rate is zero: pounds give 0.00 and euro
    // fail as a division by zero.
    const ConverterState state;
    QCOMPARE(convertOrFailure(state, QStringLiteral("pound"), QStringLiteral("100")), QStringLiteral("0.00"));
    QCOMPARE(convertOrFailure(state, QStringLiteral("euro"), QStringLiteral("100")), QStringLiteral("failure"));
    // Zero euro has to fail as well: 0 / 0 would otherwise give NaN rather than an amount.
    QCOMPARE(convertOrFailure(state, QStringLiteral("euro"), QStringLiteral("0")), QStringLiteral("failure"));
}

// Random amounts and doubles whose expected texts come from exact decimal
// arithmetic (tests/core/gen_conversion_table.py).
void TestConversion::exactTable()
{
    QFile file(QStringLiteral(VALUTOR_TEST_DATA "/core/data/conversion_table.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "conversion table missing");
    int checked = 0;
    int mismatches = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        // The first cell names the check and the last holds the expected text. Between them stand
        // the text to read, the double to write or, for a conversion, the amount and then the
        // rate. A kind that is none of "amount", "format", "rate" and "cyp" is converted from euro
        // to pounds.
        const QString &kind = cells[0];
        QString got;
        QString expected = cells.last();
        if (kind == QLatin1String("amount")) {
            try {
                const double value = parseAmount(cells[1]);
                // The signs are compared separately because -0 and 0 are equal as doubles.
                got = value == fromHex(expected) && std::signbit(value) == std::signbit(fromHex(expected))
                    ? expected
                    : QString::number(value, 'g', 17);
            } catch (const AmountSyntaxError &) {
                got = QStringLiteral("fail");
            } catch (const AmountRangeError &) {
                got = QStringLiteral("range");
            }
        } else if (kind == QLatin1String("format")) {
            got = formatAmount(fromHex(cells[1]));
        } else if (kind == QLatin1String("rate")) {
            got = rateText(fromHex(cells[1]));
        } else {
            ConverterState state;
            state.rate = fromHex(cells[2]);
            try {
                got = kind == QLatin1String("cyp") ? state.convertCypToEuro(cells[1]) : state.convertEuroToCyp(cells[1]);
            } catch (const ConversionError &) {
                got = QStringLiteral("fail");
            }
        }
        // The count goes up only when the texts differ, since && stops at the first false part.
        // All mismatches are counted but only the first ten are printed.
        if (got != expected && ++mismatches <= 10)
            qWarning("%s: got %s", qPrintable(line), qPrintable(got));
        ++checked;
    }
    // An empty or cut-off table would otherwise pass with no mismatches.
    QVERIFY(checked > 5000);
    QCOMPARE(mismatches, 0);
}

// The official rule against exact decimal arithmetic: the rows of
// tests/core/gen_official_table.py, named by what they show.
void TestConversion::officialRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QList<OfficialRow> rows = officialTable();
    // officialTable reports trouble only through a short list, so the size is checked before any
    // row is added.
    QVERIFY2(rows.size() > 2000, "official table missing or malformed");
    for (const OfficialRow &row : rows)
        QTest::newRow(qPrintable(row.name)) << row.field << row.separator << row.text << row.expected;
}

void TestConversion::officialRule()
{
    QFETCH(QString, field);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    setRegionalSettings(separator == u',' ? kCommaLocale : kPointLocale);
    ConverterState state = builtInState();
    state.official = true;
    const QString got = convertOrFailure(state, field, text);
    // The table writes "fail" where convertOrFailure answers "failure".
    QCOMPARE(got, expected == QLatin1String("fail") ? QStringLiteral("failure") : expected);
}

void TestConversion::officialRuleIgnoresTheStoredRate()
{
    // The stored rate belongs to the default rule; even a zero rate (before
    // the start-up load) does not touch the official one.
    for (const double rate : {0.0, 2.0, kBuiltInRate}) {
        ConverterState state;
        state.rate = rate;
        state.official = true;
        // The official rule divides pounds by 0.585274 and multiplies euro by it. 12.44 / 0.585274
        // is 21.255002, so 21.26, while 12.44 × 1.708601 is 21.254996, so 21.25. 27.91 euro lie as
        // close to a half cent: 16.334997 here, 16.335002 at the built-in rate. Using the wrong
        // rule therefore changes the last digit.
        QCOMPARE(state.convertCypToEuro(QStringLiteral("12.44")), QStringLiteral("21.26"));
        QCOMPARE(state.convertEuroToCyp(QStringLiteral("27.91")), QStringLiteral("16.33"));
    }
    // Turned off again, the default rule is back.
    ConverterState state = builtInState();
    state.official = true;
    state.official = false;
    QCOMPARE(state.convertCypToEuro(QStringLiteral("12.44")), QStringLiteral("21.25"));
    // The official rule would give 585274.00 here.
    QCOMPARE(state.convertEuroToCyp(QStringLiteral("1000000")), QStringLiteral("585274.15"));
}

// Both kinds of exact integers on the same amounts: every row of the official
// table, random amounts on both sides of what 128-bit integers take, and the
// amount fuzz corpus. Wherever 128-bit integers take an amount, they must
// write what GMP writes.
void TestConversion::officialIntegersAgree()
{
    struct Amount
    {
        QString text;
        QChar separator;
    };
    QList<Amount> amounts;
    for (const OfficialRow &row : officialTable())
        amounts.append({row.text, row.separator});

    // Up to 24 digits, a point anywhere, an exponent now and then: the
    // 128-bit way takes up to 19 digits and a bounded power of ten.
    QRandomGenerator random(20261216);
    // The generator's seed is fixed, so each run tries the same amounts and a mismatch can be
    // repeated.
    for (int i = 0; i < 20000; ++i) {
        QString text = random.bounded(4) == 0 ? QStringLiteral("-") : QString();
        // The upper bound is exclusive, giving 1 to 24 digits.
        const int digits = random.bounded(1, 25);
        for (int d = 0; d < digits; ++d)
            text += QChar(u'0' + random.bounded(10));
        // The place is counted back from the end by 0 to `digits`, so the point may come first or
        // last among the digits but never before the minus sign.
        if (random.bounded(2))
            text.insert(text.size() - random.bounded(digits + 1), QLatin1Char('.'));
        if (random.bounded(3) == 0)
            text += QStringLiteral("e%1").arg(random.bounded(-30, 30));
        amounts.append({text, QChar(u'.')});
    }

    const QDir corpus(QStringLiteral(VALUTOR_TEST_DATA "/fuzz/corpus/fuzz_amount"));
    const QStringList corpusFiles = corpus.entryList(QDir::Files);
    // A missing directory also gives an empty list, which would quietly drop the corpus from the
    // comparison.
    QVERIFY(!corpusFiles.isEmpty());
    for (const QString &name : corpusFiles) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        amounts.append({text, QChar(u'.')});
        // Each text is tried under both separators, as "1,5" is an amount under one and a syntax
        // error under the other.
        amounts.append({text, QChar(u',')});
    }

    // A result text, or the failure's kind; empty where 128-bit integers
    // do not take the amount.
    const auto outcome = [](ExactIntegers integers, ConversionDirection direction, const QString &text) {
        try {
            return officialConversionOn(integers, direction, text).value_or(QString());
        } catch (const AmountSyntaxError &) {
            // The two failures keep different names, so both integer kinds have to fail for the
            // same reason.
            return QStringLiteral("syntax error");
        } catch (const AmountRangeError &) {
            return QStringLiteral("range error");
        }
    };
    // At ten decimals a wrong quotient shows even where both results would round to the same
    // cents.
    constexpr int kExactValueDecimals = 10;
    int compared = 0;
    int comparedValues = 0;
    QStringList mismatches;
    for (const Amount &amount : std::as_const(amounts)) {
        // Has to come before the conversions: outcome passes on only the text, so the separator
        // reaches them through the regional settings. exact::readAmount below is given it
        // directly.
        setRegionalSettings(amount.separator == u',' ? kCommaLocale : kPointLocale);
        for (const ConversionDirection direction : {ConversionDirection::CypToEuro, ConversionDirection::EuroToCyp}) {
            const QString wide = outcome(ExactIntegers::Wide, direction, amount.text);
            if (wide.isEmpty())
                continue;
            ++compared;
            const QString gmp = outcome(ExactIntegers::Gmp, direction, amount.text);
            if (wide != gmp)
                mismatches << QStringLiteral("%1 %2: 128-bit %3, GMP %4")
                                  .arg(direction == ConversionDirection::CypToEuro ? "pound" : "euro", amount.text,
                                       wide, gmp);
            // The exact value before rounding: the same quotient at ten
            // decimals, and whether digits follow.
            if (wide == u"syntax error" || wide == u"range error")
                continue;
            const ExactDecimal value = exact::readAmount(amount.text, amount.separator);
            const std::optional<exact::Quotient> wideValue =
                exact::wideOfficialQuotient(direction, value, kExactValueDecimals);
            // Eight more decimals than the cents need make the numbers 10^8 times larger, so an
            // amount that fitted for the text may not fit here.
            if (!wideValue)
                continue;
            ++comparedValues;
            // Besides the digits, the two flags must agree, since they tell what was cut off:
            // whether anything followed, and whether it came to a half or more.
            const exact::Quotient gmpValue = exact::bigOfficialQuotient(direction, value, kExactValueDecimals);
            if (wideValue->whole != gmpValue.whole || wideValue->inexact != gmpValue.inexact
                || wideValue->halfOrMore != gmpValue.halfOrMore)
                mismatches << QStringLiteral("%1 at ten decimals: 128-bit %2, GMP %3")
                                  .arg(amount.text, QString::fromStdString(wideValue->whole),
                                       QString::fromStdString(gmpValue.whole));
        }
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.mid(0, 10).join(u'\n')));
    // Most amounts reach the 128-bit way, so the comparison means something.
    QVERIFY2(compared > amounts.size(), qPrintable(QString::number(compared)));
    // Each amount is tried in both directions, so the count could reach twice the number of
    // amounts. To pass, more than half of those tries must have been compared.
    QVERIFY2(comparedValues > amounts.size(), qPrintable(QString::number(comparedValues)));
}

// The command line's form of the official rule: every cent at any size,
// against exact decimal arithmetic (Python's decimal module); below 1e18 it
// is the window's text, on every row of the official table.
void TestConversion::officialCentsAtAnySize_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("20 digits, pounds") << "pound" << "99999999999999999999" << "170860144137617594492.49";
    // 10^20 - 1 times 0.585274 is 58527400000000000000 less 0.585274, which is
    // 58527399999999999999.414726. A double keeps about 17 digits and would lose the cents.
    QTest::newRow("20 digits, euro") << "euro" << "-99999999999999999999" << "-58527399999999999999.41";
    QTest::newRow("1e18 pounds, where the rate form began") << "pound" << "1e18" << "1708601441376175944.94";
    QTest::newRow("30 digits and a half cent, pounds")
        << "pound" << "123456789012345678901234567890.125" << "210938447654168268027000290274.51";
    QTest::newRow("an exponent, euro") << "euro" << "-1e25" << "-5852740000000000000000000.00";
    // The amount is the official rate times 10^20, so the division leaves no remainder.
    QTest::newRow("a result of 10^20 exactly") << "pound" << "0.585274e20" << "100000000000000000000.00";
    QTest::newRow("near the double's limit")
        << "euro" << "1e300" << QStringLiteral("585274") + QString(294, u'0') + QStringLiteral(".00");
    // The integers could hold this amount, but the limit on what may be read stays that of a
    // double.
    QTest::newRow("beyond the double range") << "pound" << "2e308" << "failure";
}

void TestConversion::officialCentsAtAnySize()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const auto convert = [&](const QString &amount, ExactIntegers integers) {
        const ConversionDirection direction =
            field == u"pound" ? ConversionDirection::CypToEuro : ConversionDirection::EuroToCyp;
        try {
            // The Gmp side goes through the two cents functions, which must answer at any size.
            // Only the Wide side names its integer kind, and it gives an empty text where the
            // amount does not fit.
            if (integers == ExactIntegers::Gmp)
                return field == u"pound" ? officialCypToEuroCents(amount) : officialEuroToCypCents(amount);
            return officialConversionOn(integers, direction, amount, OfficialForm::WholeCents).value_or(QString());
        } catch (const ConversionError &) {
            return QStringLiteral("failure");
        }
    };
    QCOMPARE(convert(text, ExactIntegers::Gmp), expected);
    const QString wide = convert(text, ExactIntegers::Wide);
    // The 128-bit way may decline an amount, but where it answers it must give the same text.
    QVERIFY(wide.isEmpty() || wide == expected);

    // The table comparison below does not depend on the row, so it runs with this one alone. The
    // tag must match the row's name in officialCentsAtAnySize_data, or the comparison is skipped
    // without a word. Wrapping it in QByteArray compares the characters, not the pointers.
    if (QTest::currentDataTag() != QByteArray("20 digits, pounds"))
        return;
    // Below 1e18 the two forms write the same text.
    int compared = 0;
    for (const OfficialRow &row : officialTable()) {
        // Failures have no text to compare, and a result with an E is one of 1e18 or more, where
        // the two forms differ by design.
        if (row.expected == u"fail" || row.expected.contains(u'E'))
            continue;
        setRegionalSettings(row.separator == u',' ? kCommaLocale : kPointLocale);
        const QString got = row.field == u"pound" ? officialCypToEuroCents(row.text) : officialEuroToCypCents(row.text);
        QCOMPARE(got, row.expected);
        ++compared;
    }
    // Makes sure the loop did not pass merely because the table was missing or nearly all rows
    // were skipped.
    QVERIFY(compared > 1000);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
