#include "core/csv.h"

#include <QTest>

#include <algorithm>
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
    void firstRecordIsReadByTheSeparatorFound();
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
    std::size_t lines = 0;
    while (!rest.empty()) {
        const bool atStart = rest.data() == input.data();
        const csv::Record end = csv::scanRecord(rest, separator, true, atStart, fields);
        if (end.status != csv::Record::Complete)
            return {};
        const std::string_view record = end.bytes(rest);
        std::vector<std::string> values;
        for (const csv::Field &field : fields) {
            // Every field's raw bytes are a piece of the record, in order.
            values.push_back(csv::fieldValue(csv::fieldBytes(record, field)));
        }
        records.push_back(values);
        lines += end.lines;
        rejoined += rest.substr(0, end.next);
        rest = rest.substr(end.next);
    }
    // The records count every line break of the input, quoted ones too.
    if (lines != static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')))
        return {};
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
    QTest::newRow("embedded line breaks")
        << QByteArray("\"line1\nline2\",5\n\"a\r\nb\",6\r\n") << ','
        << Records{{"line1\nline2", "5"}, {"a\r\nb", "6"}};
    QTest::newRow("semicolons, comma inside")
        << QByteArray("Name;Amount\nA;1,50\n") << ';' << Records{{"Name", "Amount"}, {"A", "1,50"}};
    QTest::newRow("empty fields") << QByteArray(",,\n\"\",x\n") << ',' << Records{{"", "", ""}, {"", "x"}};
    QTest::newRow("quote inside an unquoted field is text")
        << QByteArray("5\" tall,3\n") << ',' << Records{{"5\" tall", "3"}};
    QTest::newRow("short record") << QByteArray("a,b,c\n1\n") << ',' << Records{{"a", "b", "c"}, {"1"}};
    QTest::newRow("tab") << QByteArray("a\tb\n") << '\t' << Records{{"a", "b"}};
    QTest::newRow("byte order mark taken at the start only")
        << QByteArray("\xEF\xBB\xBF\"a\",b\n\xEF\xBB\xBF" "1\n") << ','
        << Records{{"a", "b"}, {"\xEF\xBB\xBF" "1"}};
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
    const std::string input = "\"a\"\"\r\n\",\"b\"\r\nnext\n";
    std::vector<csv::Field> fields;
    const csv::Record whole = csv::scanRecord(input, ',', true, true, fields);
    QCOMPARE(whole.status, csv::Record::Complete);
    QCOMPARE(whole.contentEnd, std::size_t(11));
    QCOMPARE(whole.next, std::size_t(13));
    for (std::size_t cut = 0; cut < input.size(); ++cut) {
        const csv::Record part = csv::scanRecord(std::string_view(input).substr(0, cut), ',', false, true, fields);
        if (part.status == csv::Record::NeedMore)
            continue;
        QCOMPARE(part.status, csv::Record::Complete);
        QCOMPARE(part.contentEnd, whole.contentEnd);
        QCOMPARE(part.next, whole.next);
    }
}

void TestCsv::unclosedQuote()
{
    std::vector<csv::Field> fields;
    QCOMPARE(csv::scanRecord("a,\"open\nb,c\n", ',', true, true, fields).status, csv::Record::UnclosedQuote);
    QCOMPARE(csv::scanRecord("a,\"open\nb,c\n", ',', false, true, fields).status, csv::Record::NeedMore);
    // A byte order mark's first bytes at the end of what was read: the next
    // bytes tell.
    QCOMPARE(csv::scanRecord("\xEF\xBB", ',', false, true, fields).status, csv::Record::NeedMore);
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
    std::vector<csv::Field> fields;
    char found = 0;
    const std::string text = record.toStdString();
    QCOMPARE(csv::scanFirstRecord(text, true, true, fields, found).status, csv::Record::Complete);
    QCOMPARE(found, separator);
}

// The first record ends where the separator found says: a quote opens a
// field after that separator only.
void TestCsv::firstRecordIsReadByTheSeparatorFound()
{
    const std::string input = "\"a;b\";\"c\nd\";e\n1;2;3\n";
    std::vector<csv::Field> fields;
    char separator = 0;
    const csv::Record first = csv::scanFirstRecord(input, true, true, fields, separator);
    QCOMPARE(separator, ';');
    QCOMPARE(first.next, input.find("1;2"));
    QCOMPARE(first.lines, std::size_t(2));
    QCOMPARE(fields.size(), std::size_t(3));
    QCOMPARE(csv::fieldValue(csv::fieldBytes(first.bytes(input), fields[1])), std::string("c\nd"));
    // Read in pieces, nothing is known before every reading ends: here the
    // reading by "," has ended at the LF, the one by ";" has not.
    char untouched = 0;
    QCOMPARE(csv::scanFirstRecord(std::string_view(input).substr(0, 12), false, true, fields, untouched).status,
             csv::Record::NeedMore);
    QCOMPARE(untouched, char(0));
}

void TestCsv::quoting()
{
    QCOMPARE(csv::quoteField("12.50", ','), std::string("12.50"));
    QCOMPARE(csv::quoteField("12,50", ','), std::string("\"12,50\""));
    QCOMPARE(csv::quoteField("12,50", ';'), std::string("12,50"));
    QCOMPARE(csv::quoteField("Amount \"A\" (EUR)", ','), std::string("\"Amount \"\"A\"\" (EUR)\""));
    // Blanks at either end, which some readers drop, and line breaks.
    QCOMPARE(csv::quoteField(" 12.50", ','), std::string("\" 12.50\""));
    QCOMPARE(csv::quoteField("12.50 ", ';'), std::string("\"12.50 \""));
    QCOMPARE(csv::quoteField("a\rb", ','), std::string("\"a\rb\""));
    QCOMPARE(csv::quoteField("", ','), std::string());
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
