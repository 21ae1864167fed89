/*
 * Tests the exact value shown for a conversion between Cyprus pounds and euro, under the official
 * rule and at a given rate, together with the reader of typed decimals beneath it. The data tables
 * feed the direct functions, and the same expected text is then required from exactValue(), which
 * picks the rule from a ConverterState and the separator from the regional settings. Those
 * settings are shared by the whole process, so init() sets them again before each test. The
 * remaining tests cover failures, the edge of the double range and the amount on which the two
 * rules give different cents.
 */
#include "core/conversion.h"
#include "core/exactarithmetic.h"
#include "core/exactvalue.h"
#include "core/regional.h"

#include <QTest>

namespace {

// The decimal separator, the first member, is what the tests below depend on: a point here, a
// comma in the other.
const RegionalSettings kPointLocale{QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")};
const RegionalSettings kCommaLocale{QChar(u','), QChar(u'.'), QStringLiteral("dd/mm/yyyy")};

// 2^1024 - 2^970, from where a double is infinite, less one: its digits
// (Python: 2**1024 - 2**970 - 1).
const char *const kBelowDoubleLimit =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633"
    "02864166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700"
    "69855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791";

} // namespace

Q_DECLARE_METATYPE(ConversionDirection)

class TestExactValue : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before every test function and every data row, so the comma locale set in
    // commaSeparatorBothWays() does not reach the tests after it.
    void init() { setRegionalSettings(kPointLocale); }

    void officialValue_data();
    void officialValue();
    void valueAtRate_data();
    void valueAtRate();
    void commaSeparatorBothWays();
    void failsAsTheConversionFails();
    void otherRule();
    void readsTheDecimalTyped_data();
    void readsTheDecimalTyped();
    void doubleRangeEdge_data();
    void doubleRangeEdge();
};

// The expected texts come from tests/core/gen_exact_values.py (exact
// decimal arithmetic), not from the code under test.
void TestExactValue::officialValue_data()
{
    QTest::addColumn<ConversionDirection>("direction");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // The expected text is passed as a QString because "…" is not in Latin-1; the amounts are
    // plain ASCII.
    const auto official = [](const char *name, ConversionDirection d, const char *amount, const QString &expected) {
        QTest::newRow(name) << d << QString::fromLatin1(amount) << expected;
    };
    using namespace Qt::Literals::StringLiterals;
    // The official rule divides pounds by 0.585274 and multiplies euro by it. The value is cut
    // after ten decimals, and "…" tells that more digits follow.
    official("the court's pounds", ConversionDirection::CypToEuro, "329276.72", u"562602.6784036195…"_s);
    official("a line of the ledger", ConversionDirection::CypToEuro, "12.44", u"21.2550019307…"_s);
    official("a round hundred", ConversionDirection::CypToEuro, "100", u"170.8601441376…"_s);
    official("a negative amount", ConversionDirection::CypToEuro, "-12.44", u"-21.2550019307…"_s);
    // Zero loses its sign, while the tiny negative euro amount below keeps it.
    official("zero has no sign", ConversionDirection::CypToEuro, "-0", u"0.0000000000"_s);
    official("an exponent", ConversionDirection::CypToEuro, "1.5e3", u"2562.9021620642…"_s);
    // The result is about 1.7e-12: all ten decimals are zero, and only the "…" tells it from a
    // true zero.
    official("below the tenth decimal", ConversionDirection::CypToEuro, "1e-12", u"0.0000000000…"_s);
    // 2500 × 0.585274 = 1463.185 ends within ten decimals, so it is padded with zeros and has no
    // "…".
    official("euro that end in a half cent", ConversionDirection::EuroToCyp, "2500", u"1463.1850000000"_s);
    official("euro exact in six decimals", ConversionDirection::EuroToCyp, "1000000", u"585274.0000000000"_s);
    official("a tiny negative euro amount", ConversionDirection::EuroToCyp, "-0.0000001", u"-0.0000000585…"_s);
    // The 21 digits before the separator are more than a double holds, so this row fails if the
    // value passes through one.
    official("a large amount", ConversionDirection::CypToEuro, "1.5e20", u"256290216206426391741.3040729641…"_s);
}

// Checks each row twice: with the separator given directly, then through a state whose official
// flag selects the same rule and with the point that init() has set.
void TestExactValue::officialValue()
{
    QFETCH(ConversionDirection, direction);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    QCOMPARE(officialExactValue(direction, amount, u'.'), expected);
    ConverterState state;
    state.rate = kBuiltInRate;
    state.official = true;
    QCOMPARE(exactValue(state, direction, amount), expected);
}

void TestExactValue::valueAtRate_data()
{
    QTest::addColumn<ConversionDirection>("direction");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("expected");
    const auto atRate = [](const char *name, ConversionDirection d, const char *amount, double rate,
                           const char *expected) {
        QTest::newRow(name) << d << QString::fromLatin1(amount) << rate << QString::fromLatin1(expected);
    };
    atRate("a line of the ledger", ConversionDirection::CypToEuro, "12.44", 1.708601, "21.2549964400");
    // Rounded, not cut, unlike the official value: 100 / 1.708601 = 58.52741511915…, which gives
    // …1192 at the tenth decimal. No "…" is added.
    atRate("euro at the rate", ConversionDirection::EuroToCyp, "100", 1.708601, "58.5274151192");
    // The double nearest to 2.675 lies slightly below it. Rounding to ten decimals restores
    // 2.6750000000, where cutting would show 2.6749999999.
    atRate("a binary half that is not", ConversionDirection::CypToEuro, "2.675", 1.0, "2.6750000000");
    // Ten digits before the point leave room for seven decimals: 17 significant digits in all, as
    // many as tell one double from another.
    atRate("a billion", ConversionDirection::CypToEuro, "1000000000", 1.708601, "1708601000.0000000");
    // Doubles of this size are 32768 apart, so 170860100000000000000 is not one of them. The text
    // is the neighbour 16384 higher, with all its digits and no decimals.
    atRate("beyond the double's decimals", ConversionDirection::CypToEuro, "1e20", 1.708601, "170860100000000016384");
    // The value rounds to zero at ten decimals, and the minus sign goes with it.
    atRate("a tiny negative value", ConversionDirection::CypToEuro, "-1e-12", 1.708601, "0.0000000000");
}

void TestExactValue::valueAtRate()
{
    QFETCH(ConversionDirection, direction);
    QFETCH(QString, amount);
    QFETCH(double, rate);
    QFETCH(QString, expected);
    QCOMPARE(rateExactValue(direction, amount, rate, u'.'), expected);
    ConverterState state;
    state.rate = rate;
    QCOMPARE(exactValue(state, direction, amount), expected);
}

// The separator given reads the amount and writes the value, whatever the
// regional settings say; exactValue() takes the regional one.
void TestExactValue::commaSeparatorBothWays()
{
    QCOMPARE(officialExactValue(ConversionDirection::CypToEuro, QStringLiteral("12,44"), u','),
             QStringLiteral("21,2550019307\u2026"));
    QCOMPARE(rateExactValue(ConversionDirection::CypToEuro, QStringLiteral("12,44"), 1.708601, u','),
             QStringLiteral("21,2549964400"));
    // From here on exactValue() must read and write the comma; the calls above passed it while the
    // regional separator was still the point.
    setRegionalSettings(kCommaLocale);
    ConverterState state;
    state.rate = kBuiltInRate;
    state.official = true;
    QCOMPARE(exactValue(state, ConversionDirection::CypToEuro, QStringLiteral("12,44")),
             QStringLiteral("21,2550019307\u2026"));
    // The point is not taken as grouping here: the text is refused, not read as 1244.
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             officialExactValue(ConversionDirection::CypToEuro, QStringLiteral("12.44"), u','));
}

// The one reader of amount texts: the decimal as typed, digits and power of
// ten, signs, blanks and the exponent's digit limit by the amount rules.
void TestExactValue::readsTheDecimalTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // sign, digits, power; or "syntax"
    // The value is the digits times ten to the power: 12440 × 10^-3 is 12.440.
    QTest::newRow("trailing zeros are kept") << "-12.440" << "- 12440 -3";
    QTest::newRow("leading zeros are not") << "007.10" << "+ 710 -2";
    // One decimal gives the power -1, and the exponent adds 3: 15 × 10^2.
    QTest::newRow("an exponent moves the power") << "1.5e3" << "+ 15 2";
    // Three decimals and the exponent -2 make -5. The zeros ahead of the 5 are dropped from the
    // digits but still count in the power.
    QTest::newRow("zeros after the point before the digits") << " +.005E-2 " << "+ 5 -5";
    QTest::newRow("a negative zero keeps its sign") << "-0.00" << "- (none) 0";
    QTest::newRow("E alone is no exponent") << "1e" << "+ 1 0";
    QTest::newRow("the point alone is zero") << "." << "+ (none) 0";
    // A further exponent digit is taken only while the exponent so far is below 500. After 500 the
    // last 0 is left over and makes the text invalid, while 499 still takes a 9 and becomes 4999.
    QTest::newRow("exponent digits stop at 500") << "1e5000" << "syntax";
    QTest::newRow("exponent 4999 reads") << "1e4999" << "+ 1 4999";
    QTest::newRow("no digits") << "-" << "syntax";
    QTest::newRow("a blank inside") << "1 2" << "syntax";
    QTest::newRow("a comma in a point locale") << "1,5" << "syntax";
}

void TestExactValue::readsTheDecimalTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // A value and a syntax error both end up in this one string, so a single comparison covers
    // both kinds of row.
    QString got;
    try {
        const ExactDecimal value = exact::readDecimal(text, u'.');
        got = QStringLiteral("%1 %2 %3")
                  .arg(QChar(value.negative ? u'-' : u'+'))
                  .arg(value.isZero() ? QStringLiteral("(none)") : QString::fromStdString(value.digits))
                  .arg(value.power);
    } catch (const AmountSyntaxError &) {
        got = QStringLiteral("syntax");
    }
    QCOMPARE(got, expected);
}

// At the edge of the double range, on GMP's integers: a result in cents
// fails from the limit on, also where only its rounding reaches it; the
// exact value, cut after ten decimals, fails only from the limit itself.
// The amounts are the results times 0.585274 exactly (Python's decimal).
void TestExactValue::doubleRangeEdge_data()
{
    const QString below = QString::fromLatin1(kBelowDoubleLimit);
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("cents");
    QTest::addColumn<QString>("exact");
    // The head ends with the decimal point, so the three amounts differ only in their decimals.
    // One cent of the result is 0.01 × 0.585274 = 0.00585274 of the amount: .715008 less that is
    // .70915526.
    const QString amountHead = QStringLiteral(
        "10521430518134070221746893001026755095749336958773467912224217231900094837257959684554905734781437504609761"
        "20522435132791913343517134965672092554310247268976937835507095625985477475041210311152990419217685580848646"
        "49676225926299764128279230306610640470863414862107579911973476165391569899647578653242687825020.");
    QTest::newRow("the limit itself fails both") << amountHead + QStringLiteral("715008") << "failure" << "failure";
    QTest::newRow("a cent below the limit") << amountHead + QStringLiteral("70915526") << below + QStringLiteral(".99") << below + QStringLiteral(".9900000000");
    // Half a cent is 0.00292637 of the amount, hence .71208163. The cents round .995 up to the
    // limit and fail, while the exact value stays below it.
    QTest::newRow("half a cent below: rounded to the limit")
        << amountHead + QStringLiteral("71208163") << "failure" << below + QStringLiteral(".9950000000");
}

void TestExactValue::doubleRangeEdge()
{
    QFETCH(QString, amount);
    QFETCH(QString, cents);
    QFETCH(QString, exact);
    // Turns only a range error into the word the table expects; another exception, such as a
    // syntax error, passes through and fails the test.
    const auto orFailure = [](auto convert) {
        try {
            return convert();
        } catch (const AmountRangeError &) {
            return QStringLiteral("failure");
        }
    };
    QCOMPARE(orFailure([&] { return officialCypToEuroCents(amount); }), cents);
    QCOMPARE(orFailure([&] { return officialExactValue(ConversionDirection::CypToEuro, amount, u'.'); }), exact);
}

void TestExactValue::failsAsTheConversionFails()
{
    // The first three are not amounts in a point locale. The last is one, but lies above the
    // largest double, about 1.8e308.
    for (const char *text : {"abc", "", "1,5", "2e308"}) {
        const QString amount = QString::fromLatin1(text);
        QVERIFY_THROWS_EXCEPTION(ConversionError, officialExactValue(ConversionDirection::CypToEuro, amount, u'.'));
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 rateExactValue(ConversionDirection::CypToEuro, amount, kBuiltInRate, u'.'));
    }
    // In range as an amount, beyond it once converted.
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             officialExactValue(ConversionDirection::CypToEuro, QStringLiteral("1.5e308"), u'.'));
    // Euro are divided by the rate, so a rate of zero has to throw and not give an infinite value.
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             rateExactValue(ConversionDirection::EuroToCyp, QStringLiteral("1"), 0.0, u'.'));
}

// The other rule's result, for the cents where the two rules part.
void TestExactValue::otherRule()
{
    // 12.44 / 0.585274 = 21.2550019… rounds to 21.26, but 12.44 × 1.708601 = 21.25499644 rounds to
    // 21.25. Setting the official flag must swap what the two functions return.
    ConverterState state;
    state.rate = kBuiltInRate;
    const QString amount = QStringLiteral("12.44");
    QCOMPARE(ruleResult(state, ConversionDirection::CypToEuro, amount), QStringLiteral("21.25"));
    QCOMPARE(otherRuleResult(state, ConversionDirection::CypToEuro, amount), QStringLiteral("21.26"));
    state.official = true;
    QCOMPARE(ruleResult(state, ConversionDirection::CypToEuro, amount), QStringLiteral("21.26"));
    QCOMPARE(otherRuleResult(state, ConversionDirection::CypToEuro, amount), QStringLiteral("21.25"));
}

QTEST_GUILESS_MAIN(TestExactValue)
#include "tst_exactvalue.moc"
