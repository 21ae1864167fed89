/*
 * Tests readDocumentAmount(), which reads an amount as printed on a document, with its currency
 * mark, grouping, sign or mils, and reports it as valid, ambiguous or not an amount. The rows
 * built in reads_data() pair a text and a decimal hint with the plain text and currency expected,
 * and reads() checks one row at a time. Two marker strings in the expected column select the rows
 * that must give no amount. A second test looks at the two readings an ambiguous result carries.
 */
#include "core/documentamount.h"

#include <QTest>

Q_DECLARE_METATYPE(DocumentCurrency)
Q_DECLARE_METATYPE(DecimalHint)

class TestDocumentAmount : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void ambiguousNamesBothReadings();
};

namespace {
constexpr auto None = DocumentCurrency::None;
constexpr auto Pound = DocumentCurrency::Pound;
constexpr auto Euro = DocumentCurrency::Euro;
// These two stand in the "plain" column for a text that gives no single amount. reads() branches
// on them, so they must stay different from anything plainText() can return.
const QString kInvalid = QStringLiteral("invalid");
const QString kAmbiguous = QStringLiteral("ambiguous");
} // namespace

// The plain amount (with a point) each text reads as, or why it does not.
void TestDocumentAmount::reads_data()
{
    // The lambda below streams its values in exactly this order and with these types; QTest
    // matches them by position and type.
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalHint>("hint");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<DocumentCurrency>("currency");

    // The hint comes last here so that it can default to Unknown, but it is streamed second, where
    // its column is.
    const auto row = [](const char *name, const QString &text, const QString &plain, DocumentCurrency currency,
                        DecimalHint hint = DecimalHint::Unknown) {
        QTest::newRow(name) << text << hint << plain << currency;
    };
    // Every mark, before and after, with and without a blank.
    row("ΛΚ grouped point, decimal comma", QStringLiteral("ΛΚ1.000,00"), "1000.00", Pound);
    // The points inside the mark must go with the mark and not count as separators. The ending
    // ",-" means no cents, so the result is 600 and not 600.00.
    row("Λ.Κ. whole units", QStringLiteral("Λ.Κ.600,-"), "600", Pound);
    row("C£ grouped comma", QStringLiteral("C£ 1,234.56"), "1234.56", Pound);
    row("£ decimal", QStringLiteral("£12.44"), "12.44", Pound);
    row("CYP after", QStringLiteral("12,44 CYP"), "12.44", Pound);
    row("cyp lower case", QStringLiteral("cyp 5"), "5", Pound);
    row("EUR before", QStringLiteral("EUR 2,500.00"), "2500.00", Euro);
    row("EURO after", QStringLiteral("100 EURO"), "100", Euro);
    row("€ after, comma", QStringLiteral("12,50 €"), "12.50", Euro);
    row("€ before", QStringLiteral("€7"), "7", Euro);
    row("ΛΚ after", QStringLiteral("250 ΛΚ"), "250", Pound);
    row("no mark", QStringLiteral("42"), "42", None);
    // Signs, before or after a leading mark; the minus sign.
    row("minus before mark", QStringLiteral("-£5.10"), "-5.10", Pound);
    row("minus after mark", QStringLiteral("£-5.10"), "-5.10", Pound);
    // U+2212 counts as a minus, also with a blank after it, and comes out as the plain ASCII "-".
    row("minus sign", QStringLiteral("\u2212 3,5 €"), "-3.5", Euro);
    row("plus", QStringLiteral("+1.5"), "1.5", None);
    // Grouping styles.
    row("space", QStringLiteral("1 234 567,89"), "1234567.89", None);
    row("no-break space", QStringLiteral("1\u00A0234,5"), "1234.5", None);
    row("narrow no-break space", QStringLiteral("1\u202F234.5"), "1234.5", None);
    row("apostrophe", QStringLiteral("1'234'567.05"), "1234567.05", None);
    // A number has one decimal separator at most, so a separator that repeats can only be
    // grouping.
    row("points only", QStringLiteral("1.000.000"), "1000000", None);
    row("commas only", QStringLiteral("1,000,000"), "1000000", None);
    // The space already groups, which leaves the point to be the decimal one even with three
    // digits after it.
    row("space then point-three", QStringLiteral("1 234.567"), "1234.567", None);
    row("whole units after grouping", QStringLiteral("1.000,-"), "1000", None);
    row("whole units point", QStringLiteral("25.-"), "25", None);
    // One separator that only a decimal reading fits.
    row("two decimals", QStringLiteral("12,5"), "12.5", None);
    // With the point as grouping the first group would have four digits, and a group has at most
    // three.
    row("four digits before", QStringLiteral("1234.567"), "1234.567", None);
    row("leading zero", QStringLiteral("0,125"), "0.125", None);
    // The ambiguous cases, alone and with a hint.
    row("point-three", QStringLiteral("1.250"), kAmbiguous, None);
    row("comma-three", QStringLiteral("1,250"), kAmbiguous, None);
    row("£15.000", QStringLiteral("£15.000"), kAmbiguous, Pound);
    // The hint decides a factor of a thousand: 15.000 with its three decimals kept, or 15000 in
    // the next row.
    row("£15.000 point", QStringLiteral("£15.000"), "15.000", Pound, DecimalHint::Point);
    row("£15.000 comma", QStringLiteral("£15.000"), "15000", Pound, DecimalHint::Comma);
    row("1,250 point", QStringLiteral("1,250"), "1250", None, DecimalHint::Point);
    // A hint settles only what is ambiguous: a text that tells by itself
    // reads as it does without one.
    row("1,5 point: only a decimal reads so", QStringLiteral("1,5"), "1.5", None, DecimalHint::Point);
    row("comma hint, point ending", QStringLiteral("5.-"), "5", None, DecimalHint::Comma);
    // Two digits after the point cannot be a group, so 12.44 stands although the hint names the
    // comma.
    row("comma hint, CYP 12.44", QStringLiteral("CYP 12.44"), "12.44", Pound, DecimalHint::Comma);
    row("comma hint, C£ 2,500.50", QStringLiteral("C£ 2,500.50"), "2500.50", Pound, DecimalHint::Comma);
    row("point hint, ΛΚ1.000,00", QStringLiteral("ΛΚ1.000,00"), "1000.00", Pound, DecimalHint::Point);
    row("point hint, 1.000.000", QStringLiteral("1.000.000"), "1000000", None, DecimalHint::Point);
    row("point hint, 1 234,567", QStringLiteral("1 234,567"), "1234.567", None, DecimalHint::Point);
    row("point hint, 0,125", QStringLiteral("0,125"), "0.125", None, DecimalHint::Point);
    // The ending takes the comma as its decimal separator, so the point can only group: 1250,
    // where the hint alone would lead to 1.250.
    row("point hint, whole units with a comma", QStringLiteral("1.250,-"), "1250", None, DecimalHint::Point);
    row("£5.250 comma", QStringLiteral("£5.250"), "5250", Pound, DecimalHint::Comma);
    row("£5.250 alone", QStringLiteral("£5.250"), kAmbiguous, Pound);
    // Pounds and mils: three decimals are the mils, a whole number counts
    // mils; the amount is in pounds.
    row("pounds and mils", QStringLiteral("£247.500 mils"), "247.500", Pound);
    row("pounds and mils, grouped", QStringLiteral("£2,997.500 mils"), "2997.500", Pound);
    row("pounds and mils, decimal comma", QStringLiteral("£1.247,500 mils"), "1247.500", Pound);
    // A whole number is divided by 1000 and keeps three decimals: 250 gives 0.250, and 5 is padded
    // to 0.005 further down.
    row("mils alone", QStringLiteral("250 mils"), "0.250", Pound);
    row("mils in Greek", QStringLiteral("250 μιλς"), "0.250", Pound);
    // The capitals end in Σ and the word above in the final ς. Lower-casing Σ letter by letter
    // gives σ, so that alone would not make the two match.
    row("mils in Greek capitals", QStringLiteral("ΛΚ 3.250 ΜΙΛΣ"), "3.250", Pound);
    row("more mils than a pound", QStringLiteral("1250 MILS"), "1.250", Pound);
    row("five mils", QStringLiteral("5mils"), "0.005", Pound);
    row("a million mils", QStringLiteral("1.000.000 mils"), "1000.000", Pound);
    row("negative mils", QStringLiteral("-£0.500 mils"), "-0.500", Pound);
    // Without the word, a comma hint would make this 247500; the mils fix the last three digits as
    // decimals.
    row("mils settle what a hint would", QStringLiteral("£247.500 mils"), "247.500", Pound, DecimalHint::Comma);
    row("mils in euro", QStringLiteral("€5 mils"), kInvalid, Euro);
    row("mils in euro, mark after", QStringLiteral("5 mils EUR"), kInvalid, Euro);
    row("mils with two decimals", QStringLiteral("£5.25 mils"), kInvalid, Pound);
    row("mils with whole units", QStringLiteral("£5,- mils"), kInvalid, Pound);
    row("the word alone", QStringLiteral("mils"), kInvalid, None);
    // Not amounts.
    row("empty", QStringLiteral(""), kInvalid, None);
    row("mark alone", QStringLiteral("£"), kInvalid, Pound);
    row("two marks", QStringLiteral("£5 EUR"), kInvalid, Pound);
    row("letters", QStringLiteral("12abc"), kInvalid, None);
    row("bad group size", QStringLiteral("1.00.000"), kInvalid, None);
    // The comma is the decimal separator here, so the point must group, and 1234 is too long for a
    // first group.
    row("first group too long", QStringLiteral("1234.567,00"), kInvalid, None);
    row("mixed grouping", QStringLiteral("1.234 567"), kInvalid, None);
    row("two separators in a row", QStringLiteral("1..5"), kInvalid, None);
    row("trailing separator", QStringLiteral("5."), kInvalid, None);
    row("leading separator", QStringLiteral(",50"), kInvalid, None);
    row("exponent", QStringLiteral("1e5"), kInvalid, None);
    row("two signs", QStringLiteral("--5"), kInvalid, None);
}

// Runs once for each row. QCOMPARE leaves the function when it fails, so plainText() is asked only
// of an amount already known to be Valid. For the two marker strings the status alone is compared,
// and the row's currency plays no part.
void TestDocumentAmount::reads()
{
    QFETCH(QString, text);
    QFETCH(DecimalHint, hint);
    QFETCH(QString, plain);
    QFETCH(DocumentCurrency, currency);

    const DocumentAmount amount = readDocumentAmount(text, hint);
    if (plain == kInvalid) {
        QCOMPARE(amount.status, DocumentAmount::NotAnAmount);
    } else if (plain == kAmbiguous) {
        QCOMPARE(amount.status, DocumentAmount::Ambiguous);
    } else {
        QCOMPARE(amount.status, DocumentAmount::Valid);
        QCOMPARE(amount.plainText(u'.'), plain);
        QCOMPARE(amount.currency, currency);
    }
}

// Each reading is named with the separator that gives it.
void TestDocumentAmount::ambiguousNamesBothReadings()
{
    // Both readings are written with a point and without grouping, whichever separator the text
    // used: "1,250" read with a decimal comma is 1.250.
    const DocumentAmount pound = readDocumentAmount(u"£15.000");
    QCOMPARE(pound.pointReading, QStringLiteral("15.000"));
    QCOMPARE(pound.commaReading, QStringLiteral("15000"));
    const DocumentAmount comma = readDocumentAmount(u"1,250");
    QCOMPARE(comma.pointReading, QStringLiteral("1250"));
    QCOMPARE(comma.commaReading, QStringLiteral("1.250"));
    // A valid amount written with the comma, as a comma locale pastes it.
    QCOMPARE(readDocumentAmount(u"ΛΚ1.000,00").plainText(u','), QStringLiteral("1000,00"));
}

QTEST_GUILESS_MAIN(TestDocumentAmount)
#include "tst_documentamount.moc"
