/*
 * Turns pasted lists and single amounts into history records in both directions between pounds and
 * euro, and compares every text of the outcome with fixed figures. A list's text goes with a
 * ConverterState into a ListConversion, which is worked through in parts or at one go, and take()
 * hands over a HistoryItem with its entries and totals. Results are compared as strings, so the
 * regional settings in force decide how they must look. Those settings are shared by the whole
 * process and are put back before each test. The rest covers the history's limit and a CSV round
 * trip through Python.
 */
#include "core/record.h"
#include "core/regional.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// In force at the start of every test and data row. Amounts and results are then written with a
// point, as in 12.44.
const RegionalSettings kPointLocale{QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")};
// The same amounts are written 12,44 under these settings, which shows that reading and writing
// follow the regional settings and not a fixed point.
const RegionalSettings kCommaLocale{QChar(u','), QChar(u'.'), QStringLiteral("dd/mm/yyyy")};

// The rate and its date are fixed, and only the choice of rule varies. The expected figures in
// this file hold for kBuiltInRate alone, so another rate here would invalidate them.
ConverterState stateWith(bool official)
{
    ConverterState state;
    state.rate = kBuiltInRate;
    state.rateDate = QDate(2026, 5, 4);
    state.official = official;
    return state;
}

// Calls take() with no convertSome() before it, so take() has to convert all the lines that are
// left. The callers rely on getting every entry and finished totals back.
HistoryItem convertList(const ConverterState &state, ConversionDirection direction, const QString &text)
{
    ListConversion list(state, direction, text, QDateTime::currentDateTime());
    return list.take();
}

// The 100,000-line list of tests/core/gen_exact_values.py: every 1000th line
// "n/a", every other 500th blank, the rest (i x 7919 mod 1000003) / 100.
QString longList()
{
    QStringList lines;
    for (int i = 1; i <= 100000; ++i) {
        if (i % 1000 == 0)
            lines << QStringLiteral("n/a");
        else if (i % 500 == 0)
            lines << QString();
        else
            lines << QString::number(static_cast<qint64>(i) * 7919 % 1000003 / 100.0, 'f', 2);
    }
    return lines.join(u'\n');
}

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and each data row, so a test that switches to
    // kCommaLocale does not pass it on to the next.
    void init() { setRegionalSettings(kPointLocale); }

    void totals_data();
    void totals();
    void badAndBlankLines();
    void commaLocaleList();
    void documentForms_data();
    void documentForms();
    void totalsTellWhatIsLeftOut();
    void overlongLineIsNotRead();
    void resultDifference();
    void longListInParts();
    void singleEntries();
    void historyKeepsTheNewest();
    void csvReadsBackInPython();
};

// Expected totals from tests/core/gen_exact_values.py (exact decimals).
void TestRecord::totals_data()
{
    QTest::addColumn<bool>("official");
    QTest::addColumn<ConversionDirection>("direction");
    QTest::addColumn<QString>("sumOfResults");
    QTest::addColumn<QString>("convertedOnce");
    // By the official rule the lines give 21.26 + 47.69 + 170.86 = 239.81, while their sum 140.35
    // converted in one step gives 239.80.
    QTest::newRow("official: line by line is a cent more") << true << ConversionDirection::CypToEuro << "239.81"
                                                             << "239.80";
    // At the rate, 12.44 gives 21.25 instead of 21.26, so the sum over the lines is 239.80 and
    // agrees with the single conversion.
    QTest::newRow("at the rate: the same cent") << false << ConversionDirection::CypToEuro << "239.80" << "239.80";
    QTest::newRow("official euro to pounds") << true << ConversionDirection::EuroToCyp << "82.14" << "82.14";
}

void TestRecord::totals()
{
    QFETCH(bool, official);
    QFETCH(ConversionDirection, direction);
    QFETCH(QString, sumOfResults);
    QFETCH(QString, convertedOnce);
    // The final newline leaves an empty fourth line, which must not become an entry: three are
    // expected.
    const HistoryItem item = convertList(stateWith(official), direction, QStringLiteral("12.44\n27.91\n100\n"));
    QVERIFY(item.isList);
    QCOMPARE(item.entries.size(), 3);
    QCOMPARE(item.totals.amountTotal, QStringLiteral("140.35"));
    QCOMPARE(item.totals.sumOfResults, sumOfResults);
    QCOMPARE(item.totals.convertedOnce, convertedOnce);
    QCOMPARE(item.totals.differ(), sumOfResults != convertedOnce);
}

// A column pasted with blank lines, a heading, a tab-separated row and a
// value beyond the range: nothing dropped, the line numbers those of the text.
void TestRecord::badAndBlankLines()
{
    const QString text = QStringLiteral("Amount\r\n12.44\t2024-01-05\r\n\r\n   \r\n27.91\n1e400\n100");
    const HistoryItem item = convertList(stateWith(true), ConversionDirection::CypToEuro, text);
    const struct
    {
        int line;
        const char *amount;
        ConversionEntry::Failure failure;
        const char *result;
    } expected[] = {
        {1, "Amount", ConversionEntry::Failure::NotAnAmount, ""},
        {2, "12.44", ConversionEntry::Failure::None, "21.26"},
        {5, "27.91", ConversionEntry::Failure::None, "47.69"},
        {6, "1e400", ConversionEntry::Failure::OutOfRange, ""},
        {7, "100", ConversionEntry::Failure::None, "170.86"},
    };
    // The sizes are compared first because the loop indexes the entries by the expected count. A
    // failed QCOMPARE leaves the function before an index could run past the end.
    QCOMPARE(item.entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ConversionEntry &entry = item.entries[static_cast<qsizetype>(i)];
        QCOMPARE(entry.line, expected[i].line);
        QCOMPARE(entry.amount, QString::fromLatin1(expected[i].amount));
        QCOMPARE(entry.failure, expected[i].failure);
        QCOMPARE(entry.result, QString::fromLatin1(expected[i].result));
        // Of these amounts only 12.44 comes out differently by the other rule, 21.26 against
        // 21.25. An entry that failed has no other result to differ from.
        QCOMPARE(entry.otherDiffers(), entry.converted() && entry.amount == u"12.44");
    }
    // Converted and failed lines add up to the five entries. The blank lines count in neither, and
    // the failed ones add nothing to the sums.
    QCOMPARE(item.totals.convertedLines, 3);
    QCOMPARE(item.totals.failedLines, 2);
    QCOMPARE(item.totals.sumOfResults, QStringLiteral("239.81"));
    QCOMPARE(item.totals.convertedOnce, QStringLiteral("239.80"));
}

void TestRecord::commaLocaleList()
{
    setRegionalSettings(kCommaLocale);
    // The last line has two decimal commas and no reading as a number. It fails alone, and the
    // total stays 12,44 + 27,91 + 100 = 140,35.
    const HistoryItem item =
        convertList(stateWith(true), ConversionDirection::CypToEuro, QStringLiteral("12,44\n27,91\n100\n12,5,1"));
    QCOMPARE(item.entries.last().failure, ConversionEntry::Failure::NotAnAmount);
    QCOMPARE(item.totals.amountTotal, QStringLiteral("140,35"));
    QCOMPARE(item.totals.sumOfResults, QStringLiteral("239,81"));
    QCOMPARE(item.totals.convertedOnce, QStringLiteral("239,80"));
    // Totals are texts in the user's format, so code that needs a point has to convert them, as
    // here from 239,81 to 239.81.
    QCOMPARE(withPointDecimals(item.totals.sumOfResults), QStringLiteral("239.81"));
}

// Lets QVariant hold these two types, which is how Qt Test stores the values of the data columns
// below.
Q_DECLARE_METATYPE(DecimalHint)
Q_DECLARE_METATYPE(ConversionEntry::Failure)

// Amounts as documents and spreadsheets write them, read as the command
// line's --document reads them: what each line is read as, or why not.
void TestRecord::documentForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ConversionDirection>("direction");
    QTest::addColumn<DecimalHint>("hint");
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<ConversionEntry::Failure>("failure");
    QTest::addColumn<QString>("readAs");      // or, where ambiguous, the two readings
    const auto toEuro = ConversionDirection::CypToEuro;
    const auto toCyp = ConversionDirection::EuroToCyp;
    const auto none = ConversionEntry::Failure::None;
    const auto unknown = DecimalHint::Unknown;
    // Where a text has both marks, the last one is the decimal mark, whatever the regional
    // settings say. So 1.000,00 gives 1000.00 here, and 329,276.72 further down gives 329276.72.
    QTest::newRow("Greek mark, point grouping, comma decimals")
        << u"\u039B\u039A1.000,00"_s << toEuro << unknown << false << none << "1000.00";
    // The points after the letters belong to the currency mark, and ",-" stands for no decimals,
    // which leaves 600.
    QTest::newRow("Greek mark with points, whole pounds") << u"\u039B.\u039A.600,-"_s << toEuro << unknown << false
                                                          << none << "600";
    QTest::newRow("C pound sign, comma grouping") << "C\u00A3 2,500.50" << toEuro << unknown << false << none
                                                  << "2500.50";
    QTest::newRow("ISO code") << "CYP 12.44" << toEuro << unknown << false << none << "12.44";
    QTest::newRow("spreadsheet #,##0.00") << "329,276.72" << toEuro << unknown << false << none << "329276.72";
    QTest::newRow("space grouping, comma decimals") << "1 234,56" << toEuro << unknown << false << none
                                                    << "1234.56";
    QTest::newRow("no-break space grouping") << "1\u00A0234,56" << toEuro << unknown << false << none << "1234.56";
    QTest::newRow("apostrophe grouping, mark after") << "1'234.56 CYP" << toEuro << unknown << false << none
                                                     << "1234.56";
    // The minus sign stands before the currency mark and must survive its removal. The euro sign
    // is accepted because this direction converts from euro.
    QTest::newRow("euro sign and sign among euro") << "-\u20AC 12,50" << toCyp << unknown << false << none
                                                   << "-12.50";
    // The exponent form is kept as written and not expanded to 1000.
    QTest::newRow("exponent as the fields read it") << "1e3" << toEuro << unknown << false << none << "1e3";
    // The reading is written with the regional decimal separator, so a point in the text becomes a
    // comma. Grouping marks are dropped, as the next row shows.
    QTest::newRow("comma locale: point decimals") << "12.44" << toEuro << unknown << true << none << "12,44";
    QTest::newRow("comma locale: point grouping") << "1.234,56" << toEuro << unknown << true << none
                                                  << "1234,56";
    // One mark with exactly three digits after it can be either kind: 15.000 is 15 with three
    // decimals or 15000 grouped. The line fails and offers both readings, the decimal one first
    // and without its trailing zeros.
    QTest::newRow("pound sign, three decimals or grouping")
        << "\u00A315.000" << toEuro << unknown << false << ConversionEntry::Failure::Ambiguous << "15|15000";
    // A comma is just as ambiguous, even though the regional decimal separator is a point here.
    QTest::newRow("comma, three digits") << "1,250" << toEuro << unknown << false
                                         << ConversionEntry::Failure::Ambiguous << "1.25|1250";
    // With the comma named as the decimal mark, the point can only be grouping, so the reading is
    // 15000.
    QTest::newRow("ambiguity settled: comma decimals")
        << "\u00A315.000" << toEuro << DecimalHint::Comma << false << none << "15000";
    // With the point as the decimal mark the reading keeps its zeros, 15.000, unlike the shortened
    // 15 offered while the text was ambiguous.
    QTest::newRow("ambiguity settled: point decimals")
        << "\u00A315.000" << toEuro << DecimalHint::Point << false << none << "15.000";
    // Grouping would leave at most three digits before the first mark, so four digits there make
    // the point a decimal one and no hint is needed.
    QTest::newRow("four integer digits and three decimals") << "1234.567" << toEuro << unknown << false << none
                                                            << "1234.567";
    // A grouped number does not begin with a lone zero, so 0,125 can only be a decimal fraction.
    QTest::newRow("a leading zero and three decimals") << "-0,125" << toEuro << unknown << false << none
                                                       << "-0.125";
    // The hint settles only texts that can be read two ways. Two digits after the comma cannot be
    // a group, so the hint does not turn 12,44 into 1244.
    QTest::newRow("point chosen: a comma before two digits still reads as decimals")
        << "12,44" << toEuro << DecimalHint::Point << false << none << "12.44";
    // An amount marked with the other currency is refused and not converted as if it were in
    // pounds. The next row checks the same the other way round.
    QTest::newRow("euro among pounds") << "\u20AC5" << toEuro << unknown << false
                                       << ConversionEntry::Failure::OtherCurrency << "";
    QTest::newRow("pounds among euro") << "\u00A35" << toCyp << unknown << false
                                       << ConversionEntry::Failure::OtherCurrency << "";
    // A mil is a thousandth of a pound, so the word settles the three digits as decimals. Without
    // it, 247.500 would be as ambiguous as 15.000 above.
    QTest::newRow("pounds and mils") << "\u00A3247.500 mils" << toEuro << unknown << false << none << "247.500";
    // With no pounds given, the whole number counts mils: 250 / 1000 = 0.250 pounds.
    QTest::newRow("mils alone, Greek") << u"250 \u03BC\u03B9\u03BB\u03C2"_s << toEuro << unknown << false << none
                                      << "0.250";
    QTest::newRow("a heading") << "Amount" << toEuro << unknown << false << ConversionEntry::Failure::NotAnAmount
                               << "";
}

void TestRecord::documentForms()
{
    QFETCH(QString, text);
    QFETCH(ConversionDirection, direction);
    QFETCH(DecimalHint, hint);
    QFETCH(bool, commaLocale);
    QFETCH(ConversionEntry::Failure, failure);
    QFETCH(QString, readAs);
    if (commaLocale)
        setRegionalSettings(kCommaLocale);
    // The entry keeps the text as pasted in amount, and what was understood goes into readAs.
    const ConversionEntry entry = listEntry(stateWith(true), direction, text, hint);
    QCOMPARE(entry.amount, text);
    QCOMPARE(entry.failure, failure);
    // An ambiguous line has no single reading and no result, only its candidates, so the checks
    // below do not apply to it.
    if (failure == ConversionEntry::Failure::Ambiguous) {
        QCOMPARE(entry.readings.join(u'|'), readAs);
        return;
    }
    QCOMPARE(entry.readAs, readAs);
    if (entry.converted()) {
        // Converted as the amount read, typed into the converter, converts.
        ConverterState state = stateWith(true);
        QCOMPARE(entry.result, ruleResult(state, direction, readAs));
        QCOMPARE(entry.exact, exactValue(state, direction, readAs));
    }
}

// A paste with rejected lines counts them; one where nothing converts has
// nothing to total.
void TestRecord::totalsTellWhatIsLeftOut()
{
    // Three lines convert, 12.44 + 329276.72 + 100 = 329389.16. The other three fail for different
    // reasons: the other currency, an ambiguous amount and no amount at all.
    const HistoryItem some = convertList(stateWith(true), ConversionDirection::CypToEuro,
                                         QStringLiteral("12.44\nCYP 329,276.72\n\u20AC5\n\u00A315.000\nn/a\n100"));
    QCOMPARE(some.totals.convertedLines, 3);
    QCOMPARE(some.totals.failedLines, 3);
    QVERIFY(!some.totals.none());
    QCOMPARE(some.totals.amountTotal, QStringLiteral("329389.16"));

    // The lines still give entries with their failures, although none of them converts. none() is
    // what tells such a list from one whose total is zero.
    const HistoryItem none = convertList(stateWith(false), ConversionDirection::CypToEuro,
                                         QStringLiteral("Amount\n\u20AC5\n1,250"));
    QCOMPARE(none.entries.size(), 3);
    QCOMPARE(none.totals.convertedLines, 0);
    QCOMPARE(none.totals.failedLines, 3);
    QVERIFY(none.totals.none());
}

// A line longer than any amount is not read, and only its start is kept.
void TestRecord::overlongLineIsNotRead()
{
    // Eight million digits are all valid in a number, so only the length can make this line fail.
    const QString line(8 * 1024 * 1024, u'1');
    ListConversion list(stateWith(true), ConversionDirection::CypToEuro, line + QStringLiteral("\r\n12.44"),
                        QDateTime::currentDateTime());
    QCOMPARE(list.lineCount(), 2);
    // Converts the long line alone, and take() then converts the second. A list may be taken
    // before it is finished without losing lines.
    list.convertSome(1);
    QCOMPARE(list.convertedCount(), 1);
    const HistoryItem item = list.take();
    QCOMPARE(item.entries[0].failure, ConversionEntry::Failure::NotAnAmount);
    // The kept text is one character longer than kCutCellChars, however long the line was.
    QCOMPARE(item.entries[0].amount.size(), kCutCellChars + 1);
    QCOMPARE(item.entries[1].line, 2);
    QCOMPARE(item.totals.amountTotal, QStringLiteral("12.44"));
}

void TestRecord::resultDifference()
{
    // The leading :: is needed because the test method of the same name hides the function inside
    // this class. The difference has no sign: it is the same kind of value whichever result is
    // larger, as the third case shows with the smaller one first.
    QCOMPARE(::resultDifference(QStringLiteral("21.26"), QStringLiteral("21.11")), QStringLiteral("0.15"));
    // The signs count before the difference is taken: from -0.01 to 0.01 is 0.02, not zero.
    QCOMPARE(::resultDifference(QStringLiteral("-0.01"), QStringLiteral("0.01")), QStringLiteral("0.02"));
    QCOMPARE(::resultDifference(QStringLiteral("1708601.00"), QStringLiteral("1708601.44")),
             QStringLiteral("0.44"));
    setRegionalSettings(kCommaLocale);
    QCOMPARE(::resultDifference(QStringLiteral("21,26"), QStringLiteral("21,25")), QStringLiteral("0,01"));
}

// 100,000 lines converted in parts give the totals of the exact script.
void TestRecord::longListInParts()
{
    const QString text = longList();
    // One run for each rule and each direction. Rounding line by line drifts away from the single
    // conversion over so many lines, by 0.10 in the first run and 0.12 in the second, so the two
    // totals cannot be swapped unnoticed.
    const struct
    {
        bool official;
        ConversionDirection direction;
        const char *sumOfResults;
        const char *convertedOnce;
    } runs[] = {
        {true, ConversionDirection::CypToEuro, "852516985.31", "852516985.41"},
        {false, ConversionDirection::EuroToCyp, "292026064.55", "292026064.67"},
    };
    for (const auto &run : runs) {
        ListConversion list(stateWith(run.official), run.direction, text, QDateTime::currentDateTime());
        // The 100 blank lines are left out of the count from the start, so it matches the number
        // of entries and finished() can be reached.
        QCOMPARE(list.lineCount(), 99900);
        int parts = 0;
        while (!list.finished()) {
            list.convertSome(4096);
            ++parts;
        }
        // 99,900 lines in parts of 4096 take 24 full calls and a last one of 1596 lines.
        QCOMPARE(parts, 25);
        const HistoryItem item = list.take();
        QCOMPARE(item.totals.convertedLines, 99800);
        QCOMPARE(item.totals.failedLines, 100);
        QCOMPARE(item.entries[499].line, 501); // line 500 is blank
        QCOMPARE(item.entries.last().line, 100000);
        QCOMPARE(item.entries.last().failure, ConversionEntry::Failure::NotAnAmount);
        // The sum of the amounts depends on neither rule nor direction, so both runs share one
        // figure.
        QCOMPARE(item.totals.amountTotal, QStringLiteral("498956026.12"));
        QCOMPARE(item.totals.sumOfResults, QString::fromLatin1(run.sumOfResults));
        QCOMPARE(item.totals.convertedOnce, QString::fromLatin1(run.convertedOnce));
    }
}

// A conversion as the window made it, for both rules: the exact value of the
// rule used and the other rule's result with its mark.
void TestRecord::singleEntries()
{
    const QString amount = QStringLiteral("12.44");
    // recordedEntry() is given the result already shown and adds the exact value and the other
    // rule's result. convertedEntry(), used further down, works out the result itself.
    const ConversionEntry official = recordedEntry(stateWith(true), ConversionDirection::CypToEuro, amount,
                                                   QStringLiteral("21.26"));
    // The ellipsis marks a value that goes on after ten decimals. The rate gives 21.2549964400,
    // which ends within them and has no mark. The two lie on either side of 21.255, so they round
    // to 21.26 and 21.25.
    QCOMPARE(official.exact, QStringLiteral("21.2550019307\u2026"));
    QCOMPARE(official.otherResult, QStringLiteral("21.25"));
    QVERIFY(official.otherDiffers());
    const ConversionEntry atRate = recordedEntry(stateWith(false), ConversionDirection::CypToEuro, amount,
                                                 QStringLiteral("21.25"));
    QCOMPARE(atRate.exact, QStringLiteral("21.2549964400"));
    QCOMPARE(atRate.otherResult, QStringLiteral("21.26"));
    QVERIFY(atRate.otherDiffers());
    const ConversionEntry same = convertedEntry(stateWith(false), ConversionDirection::CypToEuro,
                                                QStringLiteral("100"));
    QCOMPARE(same.result, QStringLiteral("170.86"));
    QCOMPARE(same.otherResult, QStringLiteral("170.86"));
    QVERIFY(!same.otherDiffers());
}

void TestRecord::historyKeepsTheNewest()
{
    ConversionHistory history;
    qsizetype dropped = 0;
    // Five items more than the history holds. The amount is the item's number, so the texts at
    // both ends show which items were kept.
    for (int i = 1; i <= ConversionHistory::kMaxItems + 5; ++i) {
        HistoryItem item;
        item.entries.append(convertedEntry(stateWith(false), ConversionDirection::CypToEuro, QString::number(i)));
        // add() returns how many old items it dropped to make room: nothing for the first 10,000
        // and one for each of the last five.
        dropped += history.add(std::move(item));
    }
    // The limit is checked as a number because the amounts below depend on it: items 1 to 5 are
    // gone, so 6 is the oldest and 10005 the newest.
    QCOMPARE(ConversionHistory::kMaxItems, 10000);
    QCOMPARE(dropped, 5);
    QCOMPARE(history.items().size(), 10000);
    QCOMPARE(history.items().first().entries.first().amount, QStringLiteral("6"));
    QCOMPARE(history.items().last().entries.first().amount, QStringLiteral("10005"));
    history.clear();
    QVERIFY(history.isEmpty());
}

// Fields that need quoting read back whole in Python's csv module.
void TestRecord::csvReadsBackInPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // The fields hold commas, quotes, outer spaces, both kinds of line break, letters outside
    // ASCII, an empty field and a quote on its own.
    const QList<QStringList> rows = {
        {QStringLiteral("Amount"), QStringLiteral("Result, by the rule"), QStringLiteral("Note")},
        {QStringLiteral("12.44"), QStringLiteral("21.26"), QStringLiteral("say \"twelve\"")},
        {QStringLiteral(" 5 "), QStringLiteral("Ευρώ → Λίρα"), QStringLiteral("two\r\nlines")},
        {QString(), QStringLiteral("\""), QStringLiteral("Kıbrıs lirası\nşimdi")},
    };
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("rows.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Nothing is written between the rows, so csvRecord() must end each record itself.
    for (const QStringList &row : rows)
        file.write(csvRecord(row));
    // Closing writes out what is still buffered, without which Python could read a shortened file.
    file.close();

    QProcess reader;
    // newline='' keeps Python from changing the line breaks inside fields, and strict=True makes
    // malformed quoting an error, which shows in the exit code. The rows come back as JSON, so
    // line breaks and quotes inside fields survive the trip.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    rows = list(csv.reader(f, strict=True))\n"
                                         "print(json.dumps(rows))\n"),
                          file.fileName()});
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
    const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // Output that is not a JSON array gives an empty one and fails here, before the loop indexes
    // it.
    QCOMPARE(read.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(read[i].toVariant().toStringList(), rows[i]);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
