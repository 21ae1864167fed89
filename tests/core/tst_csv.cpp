/*
 * Checks how CSV bytes are cut into records and fields, how the separator is detected and how a
 * field is quoted for writing. Reading goes in steps: findRecordEnd() finds where a record stops,
 * splitFields() gives the positions of its fields and fieldValue() turns the raw bytes of a field
 * into its value. The helper readAll() runs this chain over a whole input and also joins the raw
 * bytes again, so the tests can show that nothing is lost. Reading in chunks is tested on
 * findRecordEnd() alone.
 */
#include "core/csv.h"

#include <QTest>

#include <string>
#include <vector>

using Records = std::vector<std::vector<std::string>>;
// Lets a test column hold the expected records, since QFETCH passes values through Qt's meta
// types.
Q_DECLARE_METATYPE(Records)

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void recordEndsAtEveryChunkBoundary();
    void unclosedQuote();
    void separator_data();
    void separator();
    void quoting();
};

namespace {

// The records of a whole input, each as its field values, and the raw
// record bytes (no line break) joined back with their line breaks.
Records readAll(const std::string &input, char separator, std::string &rejoined)
{
    Records records;
    std::string_view rest = input;
    std::vector<csv::Field> fields;
    while (!rest.empty()) {
        // The last argument says that no more input follows, so a final record without a line
        // break is complete.
        const csv::RecordEnd end = csv::findRecordEnd(rest, std::string(1, separator), true);
        if (end.status != csv::RecordEnd::Complete)
            return {};
        const std::string_view record = rest.substr(0, end.contentEnd);
        // The vector is used again for each record, so splitFields() has to replace its content:
        // in the row "short record" one field follows a record of three.
        csv::splitFields(record, separator, fields);
        std::vector<std::string> values;
        for (const csv::Field &field : fields) {
            // Every field's raw bytes are a piece of the record, in order.
            values.push_back(csv::fieldValue(record.substr(field.begin, field.end - field.begin)));
        }
        records.push_back(values);
        // contentEnd leaves out the line break and next lies behind it. Copying up to next keeps
        // LF and CR LF as they were, and continuing from there starts at the next record.
        rejoined += rest.substr(0, end.next);
        rest = rest.substr(end.next);
    }
    return records;
}

} // namespace

void TestCsv::records_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("separator");
    QTest::addColumn<Records>("expected");

    QTest::newRow("plain LF") << QByteArray("a,b\n1,2\n") << ',' << Records{{"a", "b"}, {"1", "2"}};
    QTest::newRow("CRLF, last without break")
        << QByteArray("a,b\r\n1,2") << ',' << Records{{"a", "b"}, {"1", "2"}};
    QTest::newRow("quoted separator and quote")
        << QByteArray("\"x,y\",\"say \"\"hi\"\"\"\n") << ',' << Records{{"x,y", "say \"hi\""}};
    // Inside quotes a line break is part of the value and is kept as it is, so CR LF does not
    // become LF.
    QTest::newRow("embedded line breaks")
        << QByteArray("\"line1\nline2\",5\n\"a\r\nb\",6\r\n") << ','
        << Records{{"line1\nline2", "5"}, {"a\r\nb", "6"}};
    QTest::newRow("semicolons, comma inside")
        << QByteArray("Name;Amount\nA;1,50\n") << ';' << Records{{"Name", "Amount"}, {"A", "1,50"}};
    QTest::newRow("empty fields") << QByteArray(",,\n\"\",x\n") << ',' << Records{{"", "", ""}, {"", "x"}};
    // A quote opens a quoted field just at the field's start; here it comes after the 5 and stays
    // in the value.
    QTest::newRow("quote inside an unquoted field is text")
        << QByteArray("5\" tall,3\n") << ',' << Records{{"5\" tall", "3"}};
    QTest::newRow("short record") << QByteArray("a,b,c\n1\n") << ',' << Records{{"a", "b", "c"}, {"1"}};
    QTest::newRow("tab") << QByteArray("a\tb\n") << '\t' << Records{{"a", "b"}};
}

void TestCsv::records()
{
    QFETCH(QByteArray, input);
    QFETCH(char, separator);
    QFETCH(Records, expected);

    std::string rejoined;
    const Records records = readAll(input.toStdString(), separator, rejoined);
    QCOMPARE(records, expected);
    // The records and their line breaks are the input, byte for byte.
    QCOMPARE(QByteArray::fromStdString(rejoined), input);
}

// Read in chunks, a record is either not known to end yet or ends where it
// does in the whole input: a quote or CR at the cut never misleads.
void TestCsv::recordEndsAtEveryChunkBoundary()
{
    // The first field is a, a quote and CR LF; its closing quote is byte 6. The second field ends
    // with byte 10, so the content ends at 11, and after CR LF the next record starts at 13.
    const std::string input = "\"a\"\"\r\n\",\"b\"\r\nnext\n";
    const csv::RecordEnd whole = csv::findRecordEnd(input, ",", true);
    QCOMPARE(whole.status, csv::RecordEnd::Complete);
    QCOMPARE(whole.contentEnd, std::size_t(11));
    QCOMPARE(whole.next, std::size_t(13));
    // The difficult cuts are after a quote, which may be the first of a doubled pair, and after
    // the CR at 11, which may have its LF still to come. An answer of Complete with next at 12
    // would fail here.
    for (std::size_t cut = 0; cut < input.size(); ++cut) {
        const csv::RecordEnd part = csv::findRecordEnd(std::string_view(input).substr(0, cut), ",", false);
        if (part.status == csv::RecordEnd::NeedMore)
            continue;
        QCOMPARE(part.status, csv::RecordEnd::Complete);
        QCOMPARE(part.contentEnd, whole.contentEnd);
        QCOMPARE(part.next, whole.next);
    }
}

void TestCsv::unclosedQuote()
{
    QCOMPARE(csv::findRecordEnd("a,\"open\nb,c\n", ",", true).status, csv::RecordEnd::UnclosedQuote);
    // The same bytes are an error at the end of the input but merely unfinished while more can
    // follow.
    QCOMPARE(csv::findRecordEnd("a,\"open\nb,c\n", ",", false).status, csv::RecordEnd::NeedMore);
}

void TestCsv::separator_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << QByteArray("a,b,c") << ',';
    // The two commas are inside quotes and do not count, which leaves two semicolons.
    QTest::newRow("semicolon beats commas in quotes") << QByteArray("\"a,b,c\";d;e") << ';';
    // Three semicolons against two commas: the more frequent character wins. On a tie, or when no
    // separator occurs, the answer is the comma.
    QTest::newRow("semicolon with decimal commas") << QByteArray("x;1,5;2,5;3") << ';';
    QTest::newRow("tab") << QByteArray("a\tb") << '\t';
    QTest::newRow("tie goes to the comma") << QByteArray("a,b;c") << ',';
    QTest::newRow("one field") << QByteArray("amount") << ',';
}

void TestCsv::separator()
{
    QFETCH(QByteArray, record);
    QFETCH(char, separator);
    QCOMPARE(csv::detectSeparator(record.toStdString()), separator);
}

void TestCsv::quoting()
{
    QCOMPARE(csv::quoteField("12.50", ','), std::string("12.50"));
    // A field is quoted when it contains the separator in use, so the same text stays bare in a
    // file with semicolons. A quote in the text also calls for quoting and is doubled.
    QCOMPARE(csv::quoteField("12,50", ','), std::string("\"12,50\""));
    QCOMPARE(csv::quoteField("12,50", ';'), std::string("12,50"));
    QCOMPARE(csv::quoteField("Amount \"A\" (EUR)", ','), std::string("\"Amount \"\"A\"\" (EUR)\""));
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
