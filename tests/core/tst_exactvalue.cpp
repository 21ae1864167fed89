/*
 * Checks the decimal text of conversions between pounds and euro under two rules: the official
 * one, 0.585274 pounds to the euro, and a plain rate held as a double. Rows of amounts and
 * expected texts go first to the function for one rule, with the separator passed in, and then
 * through exactValue(), which picks the rule from ConverterState and the separator from the
 * regional settings. Those settings are shared by the whole process, so init() puts them back
 * before each test. The last test compares the results in cents under both rules.
 */
#include "core/conversion.h"
#include "core/exactvalue.h"
#include "core/regional.h"

#include <QTest>

namespace {

const RegionalSettings kPointLocale{QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")};
const RegionalSettings kCommaLocale{QChar(u','), QChar(u'.'), QStringLiteral("dd/mm/yyyy")};

} // namespace

Q_DECLARE_METATYPE(ConversionDirection)

class TestExactValue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so the comma settings left by
    // commaSeparatorBothWays() cannot reach a test that writes its amounts with a point.
    void init() { setRegionalSettings(kPointLocale); }

    void officialValue_data();
    void officialValue();
    void valueAtRate_data();
    void valueAtRate();
    void commaSeparatorBothWays();
    void failsAsTheConversionFails();
    void otherRule();
};

// The expected texts come from tests/core/gen_exact_values.py (exact
// decimal arithmetic), not from the code under test.
void TestExactValue::officialValue_data()
{
    QTest::addColumn<ConversionDirection>("direction");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // The expected text is a QString because the ellipsis lies outside Latin-1; the amounts are
    // plain ASCII.
    const auto official = [](const char *name, ConversionDirection d, const char *amount, const QString &expected) {
        QTest::newRow(name) << d << QString::fromLatin1(amount) << expected;
    };
    using namespace Qt::Literals::StringLiterals;
    official("the court's pounds", ConversionDirection::CypToEuro, "329276.72", u"562602.6784036195…"_s);
    official("a line of the ledger", ConversionDirection::CypToEuro, "12.44", u"21.2550019307…"_s);
    official("a round hundred", ConversionDirection::CypToEuro, "100", u"170.8601441376…"_s);
    official("a negative amount", ConversionDirection::CypToEuro, "-12.44", u"-21.2550019307…"_s);
    official("zero has no sign", ConversionDirection::CypToEuro, "-0", u"0.0000000000"_s);
    // 1500 / 0.585274 is 2562.90216206426…, and the tenth decimal stays 2: the official text is
    // cut, not rounded, and the ellipsis marks the digits left out.
    official("an exponent", ConversionDirection::CypToEuro, "1.5e3", u"2562.9021620642…"_s);
    // Zeros with an ellipsis tell a tiny value from a true zero, which the "-0" row expects
    // without one.
    official("below the tenth decimal", ConversionDirection::CypToEuro, "1e-12", u"0.0000000000…"_s);
    // 2500 x 0.585274 is exactly 1463.185, so the text is filled with zeros to ten decimals and
    // has no ellipsis.
    official("euro that end in a half cent", ConversionDirection::EuroToCyp, "2500", u"1463.1850000000"_s);
    official("euro exact in six decimals", ConversionDirection::EuroToCyp, "1000000", u"585274.0000000000"_s);
    official("a tiny negative euro amount", ConversionDirection::EuroToCyp, "-0.0000001", u"-0.0000000585…"_s);
    // These are more digits than a double can hold, so the official value must not pass through
    // one.
    official("a large amount", ConversionDirection::CypToEuro, "1.5e20", u"256290216206426391741.3040729641…"_s);
}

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
    // 100 / 1.708601 is 58.52741511915…, rounded up in the tenth decimal; a value at a rate is
    // rounded and has no ellipsis.
    atRate("euro at the rate", ConversionDirection::EuroToCyp, "100", 1.708601, "58.5274151192");
    atRate("a binary half that is not", ConversionDirection::CypToEuro, "2.675", 1.0, "2.6750000000");
    // Ten digits before the point leave room for seven decimals, 17 significant digits in all; in
    // the next row 21 digits leave room for none.
    atRate("a billion", ConversionDirection::CypToEuro, "1000000000", 1.708601, "1708601000.0000000");
    atRate("beyond the double's decimals", ConversionDirection::CypToEuro, "1e20", 1.708601, "170860100000000016384");
    // The value rounds to zero and loses its sign, while the official rule keeps the sign of its
    // tiny negative row.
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
    // exactValue() has no separator parameter, so the settings must change before it is called.
    setRegionalSettings(kCommaLocale);
    ConverterState state;
    state.rate = kBuiltInRate;
    state.official = true;
    QCOMPARE(exactValue(state, ConversionDirection::CypToEuro, QStringLiteral("12,44")),
             QStringLiteral("21,2550019307\u2026"));
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             officialExactValue(ConversionDirection::CypToEuro, QStringLiteral("12.44"), u','));
}

void TestExactValue::failsAsTheConversionFails()
{
    // In turn: no number, nothing at all, the wrong separator, and an amount above the largest
    // double, about 1.8e308.
    for (const char *text : {"abc", "", "1,5", "2e308"}) {
        const QString amount = QString::fromLatin1(text);
        QVERIFY_THROWS_EXCEPTION(ConversionError, officialExactValue(ConversionDirection::CypToEuro, amount, u'.'));
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 rateExactValue(ConversionDirection::CypToEuro, amount, kBuiltInRate, u'.'));
    }
    // In range as an amount, beyond it once converted.
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             officialExactValue(ConversionDirection::CypToEuro, QStringLiteral("1.5e308"), u'.'));
    // Euro to pounds divides by the rate, so a rate of zero has to end in the error and not in an
    // infinite value.
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             rateExactValue(ConversionDirection::EuroToCyp, QStringLiteral("1"), 0.0, u'.'));
}

// The other rule's result, for the cents where the two rules part.
void TestExactValue::otherRule()
{
    // official keeps its default here, which selects the rate. 12.44 x 1.708601 = 21.25499644
    // gives 21.25, but 12.44 / 0.585274 = 21.2550019… gives 21.26; setting official swaps the two
    // results.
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
