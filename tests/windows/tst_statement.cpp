/*
 * The tests build conversion histories from fixed times, rates and amounts, turn them into a
 * Statement, and check it as plain text, table rows and CSV and as PDF and spreadsheet files read
 * back by outside tools. The small helpers at the top make the history items directly; the last
 * two tests go through the converter and history windows instead. A fresh temporary folder for
 * each test is both the settings folder and the place the statements are written to. Locale,
 * language and regional settings are global to the process, so a test sets them before it makes
 * its Statement, and the next test starts from known values.
 */
#include "windows/formHistory.h"
#include "windows/formValutor.h"
#include "windows/historymodel.h"
#include "windows/statement.h"
#include "windows/statementfile.h"
#include "windows/translations.h"

#include "core/regional.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPageRanges>
#include <QPrinter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimeZone>

#include <clocale>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "boxrecorder.h"
#include "files.h"

namespace {

// The fixed +02:00 offset keeps the expected texts the same whatever zone the machine is in.
const QDateTime kMade(QDate(2027, 1, 4), QTime(4, 19, 28), QTimeZone(2 * 3600));
// In UTC this is 02:18:36 on the same day, which the UTC checks rely on; it lies 52 seconds before
// kMade, so the two times cannot be mistaken for each other in the text.
const QDateTime kConverted(QDate(2027, 1, 4), QTime(4, 18, 36), QTimeZone(2 * 3600));

// The rate's day is filled in even when dateStored is false, so a statement that printed it
// without looking at the flag would be caught by the rate basis test.
ConverterState state(bool official, bool dateStored = true, double rate = kBuiltInRate)
{
    ConverterState s;
    s.rate = rate;
    s.rateDate = QDate(2026, 12, 31);
    s.rateDateStored = dateStored;
    s.official = official;
    return s;
}

// The time is kConverted and the rule is taken from the same state as the entry, so the two agree.
// The item holds exactly one entry, from pounds to euro.
HistoryItem single(const ConverterState &s, const QString &amount)
{
    HistoryItem item;
    item.time = kConverted;
    item.rule = ConversionRule::of(s);
    item.entries.append(convertedEntry(s, ConversionDirection::CypToEuro, amount));
    return item;
}

// The text goes through the program's own ListConversion, one amount a line, so lines that do not
// convert end up in the item too.
HistoryItem list(const ConverterState &s, const QString &text)
{
    ListConversion conversion(s, ConversionDirection::CypToEuro, text, kConverted);
    return conversion.take();
}

// A list of count amounts, one a line.
QString amounts(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i * 7 % 100003 / 100.0, 'f', 2);
    return lines.join(u'\n');
}

// On failure the returned text is "(failed: ...)" with the program's error output, so a caller's
// search for the expected words fails and its message shows the reason.
QString run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, arguments);
    // The wait comes first because the exit code means nothing until the program has ended. A
    // program that could not be started also makes the wait return false.
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return QStringLiteral("(failed: %1)").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() before and cleanup() after
// each test and each data row. A slot whose name ends in _data fills the table for the test of the
// same name.
class TestStatement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hundredThousandLinesAsPdf();
    void pdfTextReadsAsWrittenInEveryLanguage_data();
    void pdfTextReadsAsWrittenInEveryLanguage();
    void datesAndAmountsReadTheSameEverywhere_data();
    void datesAndAmountsReadTheSameEverywhere();
    void rateBasisSaysWhatWasStored_data();
    void rateBasisSaysWhatWasStored();
    void totalsSayWhatTheyLeaveOut();
    void listLinesSayHowTheyRead_data();
    void listLinesSayHowTheyRead();
    void spreadsheetReadsBack();
    void typedSuffixChoosesTheFormat_data();
    void typedSuffixChoosesTheFormat();
    void fullDiskNamesTheReasonAndKeepsTheOldFile_data();
    void fullDiskNamesTheReasonAndKeepsTheOldFile();
    void foreignLinkInAStickyFolderIsRefused();
    void closingStopsALongSave_data();
    void closingStopsALongSave();
    void printedPagesCarryTheHeader();

private:
    // Made by init() and deleted by cleanup(), so it is valid only while a test runs.
    QTemporaryDir *m_dir = nullptr;
    // One recorder serves all the tests, so boxes left from an earlier one have to be cleared
    // before a test counts its own.
    BoxRecorder m_recorder;
};

// The settings path is pointed at the empty folder before any window is made, so the windows find
// no stored settings of the user or of an earlier test.
void TestStatement::init()
{
    m_dir = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    QLocale::setDefault(QLocale::c());
    m_recorder.clear();
}

// Qt Test calls this after a failed or skipped test as well, so the language and locale of one
// data row do not reach the next. Deleting the folder object removes the files in it.
void TestStatement::cleanup()
{
    delete m_dir;
    installLanguage(QString());
    QLocale::setDefault(QLocale::system());
}

// 100,000 lines lay out page by page: every line is in the PDF's text, and
// every page carries the header and its "Page N of M".
void TestStatement::hundredThousandLinesAsPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ConversionHistory history;
    history.add(list(state(true), amounts(100000)));
    const Statement statement(history, kMade);
    const QString path = m_dir->filePath(QStringLiteral("big.pdf"));
    QElapsedTimer clock;
    clock.start();
    const statementFile::Outcome outcome = statementFile::write(statement, path, statementFile::Format::Pdf);
    QVERIFY2(outcome.status == statementFile::Outcome::Written, qPrintable(outcome.reason));
    qInfo("100,000 lines as PDF in %lld ms, %lld bytes", clock.elapsed(), QFileInfo(path).size());

    // The "-" sends the text to standard output, which run() decodes as UTF-8; hence the explicit
    // encoding.
    const QString text = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which is dropped.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // If pdftotext failed, its error text counts as a single page and is printed here.
    QVERIFY2(pages.size() > 1000, qPrintable(text.left(500)));
    // The total in "Page N of M" is compared with the number of pages really found, so a total
    // worked out wrongly before the layout fails on the first page.
    for (int i = 0; i < pages.size(); ++i) {
        const QString &page = pages[i];
        QVERIFY2(page.contains(QStringLiteral("Conversion Statement"))
                     && page.contains(QStringLiteral("Made on 2027-01-04 04:19:28 +02:00"))
                     && page.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())),
                 qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(page.left(300))));
    }
    // With the multiline option ^ matches at the start of each text line, and \s* passes over the
    // indent that pdftotext keeps.
    static const QRegularExpression lineNumber(QStringLiteral("^\\s*Line (\\d+): CYP "),
                                               QRegularExpression::MultilineOption);
    // Each number found must be exactly one more than the last, so a line lost, doubled or out of
    // order at a page break fails at once. After the last match expected is one too high, hence
    // the minus one below; that count also catches lines missing at the end.
    int expected = 1;
    for (auto match = lineNumber.globalMatch(text); match.hasNext(); ++expected)
        QCOMPARE(match.next().captured(1).toInt(), expected);
    QCOMPARE(expected - 1, 100000);
    QVERIFY(text.contains(QStringLiteral("All 100000 lines converted.")));
    QVERIFY(text.contains(QStringLiteral("Official EU rules")));
}

void TestStatement::pdfTextReadsAsWrittenInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    // A ligature is one glyph for several letters and may be read back as one character, so a
    // search for "Official" would miss it.
    QTest::newRow("English: no fi ligature") << QString() << QStringLiteral("Official EU rules");
    QTest::newRow("Turkish: a dotted capital I in the face") << QStringLiteral("tr") << QStringLiteral("İki");
    QTest::newRow("Greek") << QStringLiteral("el") << QStringLiteral("λεπτό");
}

// The text that a search of the PDF finds is the text written, in the
// statement's own faces, headings in a real bold face.
void TestStatement::pdfTextReadsAsWrittenInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        QSKIP("pdftotext or pdffonts (poppler-utils) is not installed");
    // The language has to be in place before a Statement is made, since its texts are checked in
    // that language.
    QVERIFY(installLanguage(language));
    ConversionHistory history;
    history.add(single(state(true), QStringLiteral("12.44")));
    const QString statementText = Statement(history, kMade).plainText();
    // If the translation does not use the word, it is added as a pasted line, which the statement
    // repeats as written although it is no amount.
    if (!statementText.contains(word)) {
        // The word is in the statement where the language has it; a list of
        // two amounts by the name of the number otherwise.
        history.add(list(state(true), word + QStringLiteral("\n5")));
    }
    // Made again because the history may have grown since the first look.
    const Statement statement(history, kMade);
    QVERIFY(statement.plainText().contains(word));
    const QString path = m_dir->filePath(QStringLiteral("words.pdf"));
    QCOMPARE(statementFile::write(statement, path, statementFile::Format::Pdf).status,
             statementFile::Outcome::Written);
    const QString text = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY2(text.contains(word), qPrintable(text));
    QVERIFY2(text.contains(statement.title()), qPrintable(text));
    const QString fonts = run(pdffonts, {path});
    // The blank after "DejaVuSans " matters: without it the name of the bold face would match as
    // well, and a missing regular face would go unnoticed.
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans-Bold")) && fonts.contains(QStringLiteral("DejaVuSans ")),
             qPrintable(fonts));
}

void TestStatement::datesAndAmountsReadTheSameEverywhere_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("shortDate");
    // Besides the amount itself, this text supplies the grouping mark: the character at index 5 of
    // "CYP 1,000,000" is the comma, and the test takes it from there to build the expected result.
    QTest::addColumn<QString>("million");
    QTest::newRow("en_US") << "en_US" << QChar(u'.') << "m/d/yy" << "CYP 1,000,000";
    QTest::newRow("C") << "C" << QChar(u'.') << "mm/dd/yy" << "CYP 1,000,000";
    QTest::newRow("el_CY") << "el_CY" << QChar(u',') << "d/m/yy" << "CYP 1.000.000";
    QTest::newRow("de_DE") << "de_DE" << QChar(u',') << "dd.mm.yyyy" << "CYP 1.000.000";
}

// Whatever the locale's short date, the statement and its table write
// every time in ISO 8601 with its offset and the rate's day in ISO 8601;
// amounts carry their currency and the locale's grouping.
void TestStatement::datesAndAmountsReadTheSameEverywhere()
{
    QFETCH(QString, locale);
    QFETCH(QChar, decimal);
    QFETCH(QString, shortDate);
    QFETCH(QString, million);
    // Both are set because the grouping and the decimal sign come from different places: the
    // default QLocale and the program's regional settings.
    QLocale::setDefault(QLocale(locale));
    setRegionalSettings({decimal, QChar(u'/'), shortDate});
    ConversionHistory history;
    history.add(single(state(false), QStringLiteral("1000000")));
    // The list is typed with the locale's own decimal sign. At the plain rate 12.44 * 1.708601 is
    // 21.254996, so 21.25 is expected here, whereas the official rules give 21.26 for the same
    // amount in listLinesSayHowTheyRead().
    history.add(list(state(false), QStringLiteral("12") + decimal + QStringLiteral("44\n100")));
    const Statement statement(history, kMade);

    const QString text = statement.plainText();
    // For en_US the pieces of the result join to "EUR 1,708,601.00", and for de_DE to "EUR
    // 1.708.601,00".
    for (const QString &expected :
         {QStringLiteral("Made on 2027-01-04 04:19:28 +02:00"), QStringLiteral("1. 2027-01-04 04:18:36 +02:00"),
          QStringLiteral("set on 2026-12-31."), QStringLiteral("Amount: ") + million,
          QStringLiteral("Result: EUR 1") + million.mid(5, 1) + QStringLiteral("708") + million.mid(5, 1)
              + QStringLiteral("601") + decimal + QStringLiteral("00"),
          QStringLiteral("Line 1: CYP 12") + decimal + QStringLiteral("44 \u2192 EUR 21") + decimal
              + QStringLiteral("25")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
    // These are the two days of the test written in the orders and separators a short date could
    // give; finding one means that a locale's date format got into the text.
    for (const QString &ambiguous : {QStringLiteral("1/4/27"), QStringLiteral("4/1/27"), QStringLiteral("01/04/27"),
                                     QStringLiteral("04.01.2027"), QStringLiteral("31/12/26")})
        QVERIFY2(!text.contains(ambiguous), qPrintable(ambiguous));

    const QByteArray csv = statement.csv();
    // The CSV is the same for every locale: amounts have no grouping, lines end in CR LF, the time
    // has a T between date and time, and the three bytes are the arrow in UTF-8.
    QVERIFY(csv.contains("\r\n2027-01-04T04:18:36+02:00,CYP \xe2\x86\x92 EUR,,,1000000,1000000,CYP,Rate 1.708601,"));
    // Only the rows with a decimal comma have something to look for; the others search for a
    // phrase that the table does not hold, so the check passes.
    QVERIFY(!csv.contains(decimal == u',' ? "21,25" : "no comma decimals"));

    // UTC itself is written as an offset too.
    ConversionHistory utc;
    utc.add(single(state(true), QStringLiteral("1")));
    // A copy of the finished item is given the UTC time and put into a new history, so only the
    // time differs.
    HistoryItem atUtc = utc.items().first();
    atUtc.time = kConverted.toUTC();
    ConversionHistory inUtc;
    inUtc.add(atUtc);
    QVERIFY(Statement(inUtc, kMade.toUTC()).plainText().contains(QStringLiteral("1. 2027-01-04 02:18:36 +00:00")));
    // The statement here is made at +02:00 while its item is in UTC: each time keeps its own
    // offset and is not converted to that of the statement.
    QVERIFY(Statement(inUtc, kMade).csv().contains("\r\n2027-01-04T02:18:36+00:00,"));
}

void TestStatement::rateBasisSaysWhatWasStored_data()
{
    QTest::addColumn<bool>("dateStored");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("basis");
    QTest::newRow("rate and day stored") << true << 1.7 << "Rate 1.7: the stored rate, 1 CYP = 1.7 EUR, set on 2026-12-31.";
    // The expected text stops before the date, so this row does not check which day the built-in
    // rate is in force since.
    QTest::newRow("nothing stored: the built-in rate")
        << false << kBuiltInRate << "Rate 1.708601: the built-in rate, 1 CYP = 1.708601 EUR, in force since";
    QTest::newRow("a rate stored with no day") << false << 1.7 << "Rate 1.7: the stored rate, 1 CYP = 1.7 EUR, stored with no day.";
}

// A rate with no stored day is never said to be set on the day of the start.
void TestStatement::rateBasisSaysWhatWasStored()
{
    QFETCH(bool, dateStored);
    QFETCH(double, rate);
    QFETCH(QString, basis);
    ConversionHistory history;
    history.add(single(state(false, dateStored, rate), QStringLiteral("100")));
    const QString text = Statement(history, kMade).plainText();
    QVERIFY2(text.contains(basis), qPrintable(text));
    // This works in both directions: the words have to be there when a day was stored and must be
    // absent when none was, although state() fills in a day in either case.
    QCOMPARE(text.contains(QStringLiteral("set on")), dateStored);
}

// Beside a list's totals: how many lines converted and which did not; a
// list where none converted has no totals. In the table the totals are in
// a column of their own.
void TestStatement::totalsSayWhatTheyLeaveOut()
{
    ConversionHistory history;
    history.add(list(state(true), QStringLiteral("12.44\nx\n27.91\ny\nz\n100\n1e999")));
    history.add(list(state(true), QStringLiteral("a\nb")));
    const Statement statement(history, kMade);
    const QString text = statement.plainText();
    // Neighbouring failed lines are joined into a range: 4 and 5 become "4–5", while 2 and 7 stand
    // alone.
    QVERIFY2(text.contains(QStringLiteral("Converted 3 of 7 lines; lines 2, 4\u20135, 7 did not.\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Sum of the rounded results: EUR 239.81\n")));
    QVERIFY(text.contains(QStringLiteral("   None of the 2 lines converted: no totals.\n\n")));
    // One occurrence, from the first list, shows that the second list has no totals.
    QCOMPARE(text.count(QStringLiteral("Sum of the rounded results")), 1);

    QList<Statement::Row> rows;
    statement.forEachRow([&rows](const Statement::Row &row) { rows.append(row); });
    // Rows 0 to 6 are the lines of the first list, 7 to 10 its totals, 11 and 12 the lines of the
    // second list, and 13 its note. The indexes below depend on this order.
    QCOMPARE(rows.size(), 7 + 4 + 2 + 1);
    // With totals kept out of the Result column, a reader who sums that column does not count them
    // twice.
    for (const Statement::Row &row : rows.mid(7, 4))
        QVERIFY(row.cells[Statement::Result].isEmpty());
    QCOMPARE(rows[7].cells[Statement::Total], QStringLiteral("3"));
    QCOMPARE(rows[7].cells[Statement::Note], QStringLiteral("Converted 3 of 7 lines; lines 2, 4\u20135, 7 did not."));
    // This is the sum of results rounded line by line. Rounding only once, 140.35 pounds come to
    // 239.80, a cent less, so the two totals are stated separately.
    QCOMPARE(rows[8].cells[Statement::Total] + rows[8].cells[Statement::TotalCurrency], QStringLiteral("239.81EUR"));
    QCOMPARE(rows[9].cells[Statement::Total] + rows[9].cells[Statement::TotalCurrency], QStringLiteral("140.35CYP"));
    QCOMPARE(rows[10].cells[Statement::Total] + rows[10].cells[Statement::TotalCurrency], QStringLiteral("239.80EUR"));
    QCOMPARE(rows[13].cells[Statement::Total], QStringLiteral("0"));
    QCOMPARE(rows[13].cells[Statement::Note], QStringLiteral("None of the 2 lines converted: no totals."));
}

// A pasted line as the history window reads it: the text as pasted and,
// where it reads otherwise, the amount converted; a line that did not
// convert says why, in the window's words, in the text and in the table.
void TestStatement::listLinesSayHowTheyRead_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("line");   // in the text
    QTest::addColumn<QString>("amount"); // the table's Amount, Read as and Note
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<QString>("note");
    QTest::newRow("a plain amount reads as it stands")
        << "12.44" << "Line 1: CYP 12.44 \u2192 EUR 21.26 " << "12.44" << "12.44" << "";
    // The pasted grouping is the one the statement would use itself, so the text has no "read as",
    // but the table still gives the plain number in its own column.
    QTest::newRow("grouped as written: no read-as")
        << "329,276.72" << "Line 1: CYP 329,276.72 \u2192 " << "329,276.72" << "329276.72" << "";
    // The comma is read as the decimal sign here although the regional setting is a point, so the
    // reading is shown beside the pasted text.
    QTest::newRow("a Greek mark and comma decimals")
        << "\u039B\u039A1.000,00" << "Line 1: \u039B\u039A1.000,00 (read as CYP 1,000.00) \u2192 EUR 1,708.60 "
        << "\u039B\u039A1.000,00" << "1000.00" << "";
    // A point before three digits may be a decimal sign or a grouping mark. The line is not
    // converted, and "Read as" stays empty.
    QTest::newRow("ambiguous: both readings")
        << "\u00A315.000" << "Line 1: \u00A315.000 \u2014 ambiguous: 15 or 15000 pounds\n" << "\u00A315.000" << ""
        << "ambiguous: 15 or 15000 pounds";
    QTest::newRow("marked in the currency converted to")
        << "\u20AC5" << "Line 1: \u20AC5 \u2014 marked in euro\n" << "\u20AC5" << "" << "marked in euro";
    QTest::newRow("not an amount") << "abc" << "Line 1: abc \u2014 not an amount\n" << "abc" << "" << "not an amount";
}

void TestStatement::listLinesSayHowTheyRead()
{
    QFETCH(QString, pasted);
    QFETCH(QString, line);
    QFETCH(QString, amount);
    QFETCH(QString, readAs);
    QFETCH(QString, note);
    ConversionHistory history;
    history.add(list(state(true), pasted));
    const Statement statement(history, kMade);
    const QString text = statement.plainText();
    QVERIFY2(text.contains(line), qPrintable(text));
    QList<Statement::Row> rows;
    statement.forEachRow([&rows](const Statement::Row &row) { rows.append(row); });
    // The history holds one list of one line, so the first row is that line and any totals come
    // after it.
    QCOMPARE(rows.first().cells[Statement::Amount], amount);
    QCOMPARE(rows.first().cells[Statement::ReadAs], readAs);
    QCOMPARE(rows.first().cells[Statement::Note], note);
    // The cell counts as a number only where the pasted text is already the plain amount: "12.44"
    // is, "329,276.72" is not, and a line that failed has an empty reading and so is not either.
    QCOMPARE(rows.first().amountIsNumber, amount == readAs);
}

// The spreadsheet as a reader sees it: numbers where the figures are, the
// exact value as text, the time a date-time, the currencies in columns of
// their own, and a SUM of the results that is the sum of the rounded results.
void TestStatement::spreadsheetReadsBack()
{
    // Debian's Python, which python3-openpyxl serves, before any other.
    QString python;
    for (const QString &candidate : {QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"}),
                                     QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        // Finding the interpreter is not enough: importing the module must end with exit code 0,
        // which a missing module or a failed start does not give.
        if (!candidate.isEmpty()
            && QProcess::execute(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) == 0) {
            python = candidate;
            break;
        }
    }
    if (python.isEmpty())
        QSKIP("python3-openpyxl is not installed");
    ConversionHistory history;
    history.add(single(state(false), QStringLiteral("1000000")));
    history.add(list(state(true), QStringLiteral("12.44\nx\n27.91\n100")));
    const QString path = m_dir->filePath(QStringLiteral("statement.xlsx"));
    // Written under a decimal comma's LC_NUMERIC where the system has one,
    // as a Greek or Turkish desktop runs the program.
    const QByteArray numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale() returns null and changes nothing where a locale is not installed, so the first
    // one present is used; if there is none, the test runs under the locale it had. The old name
    // was copied beforehand because a later call may overwrite the string that setlocale()
    // returned.
    for (const char *comma : {"el_GR.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, comma))
            break;
    }
    const statementFile::Outcome outcome =
        statementFile::write(Statement(history, kMade), path, statementFile::Format::Spreadsheet);
    // Put back before the first check, because a failing check leaves the function and the comma
    // would stay in force for later tests.
    std::setlocale(LC_NUMERIC, numericBefore.constData());
    QVERIFY2(outcome.status == statementFile::Outcome::Written, qPrintable(outcome.reason));
    // The script prints the cell values as JSON, with dates as ISO text, and the number formats of
    // sheet row 2, the first row below the header.
    const QString json = run(python, {QStringLiteral("-c"), QStringLiteral(R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
rows = [[None if c.value is None else (c.value.isoformat() if hasattr(c.value, 'isoformat') else c.value)
         for c in row] for row in sheet.iter_rows()]
formats = [c.number_format for c in sheet[2]]
print(json.dumps({'rows': rows, 'formats': formats}))
)"), path});
    const QJsonObject read = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonArray rows = read[QStringLiteral("rows")].toArray();
    // One header, one single conversion, four list lines and four totals rows. If the script
    // failed, its output is no JSON, the array is empty and the message shows the error.
    QVERIFY2(rows.size() == 1 + 1 + 4 + 4, qPrintable(json));
    // Rows count from 0 here: 0 is the header, 1 the single conversion, 2 to 5 the list lines and
    // 6 to 9 the totals.
    const auto cell = [&](int row, int column) { return rows[row].toArray()[column].toVariant(); };
    QCOMPARE(cell(0, Statement::AmountCurrency).toString(), QStringLiteral("Amount currency"));
    QCOMPARE(cell(1, Statement::Time).toString(), QStringLiteral("2027-01-04T04:18:36"));
    // A spreadsheet date-time has no zone of its own, so the offset is carried by the number
    // format of the first column.
    QVERIFY(read[QStringLiteral("formats")].toArray()[0].toString().contains(QStringLiteral("+02:00")));
    QVERIFY(rows[1].toArray()[Statement::Amount].isDouble());
    QVERIFY(rows[2].toArray()[Statement::Result].isDouble());
    QCOMPARE(cell(1, Statement::Amount).toDouble(), 1000000.0);
    QCOMPARE(cell(1, Statement::AmountCurrency).toString(), QStringLiteral("CYP"));
    QCOMPARE(cell(1, Statement::Result).toDouble(), 1708601.0);
    QCOMPARE(cell(1, Statement::ResultCurrency).toString(), QStringLiteral("EUR"));
    QCOMPARE(cell(1, Statement::Exact).toString(), QStringLiteral("1708601.0000000000"));
    QCOMPARE(cell(3, Statement::Amount).toString(), QStringLiteral("x"));
    QCOMPARE(cell(3, Statement::Note).toString(), QStringLiteral("not an amount"));
    // The digits of the exact value go on, so it is cut after ten decimals and marked with an
    // ellipsis; the value 1708601 above ends and has no mark.
    QCOMPARE(cell(4, Statement::Exact).toString(), QStringLiteral("47.6870662288\u2026"));
    // Row 3 is the line "x", whose result adds zero. The sum is compared in whole cents because
    // adding doubles may leave a tiny remainder.
    double sum = 0;
    for (int row = 2; row <= 5; ++row)
        sum += cell(row, Statement::Result).toDouble();
    QCOMPARE(qRound64(sum * 100), qint64(23981));
    QCOMPARE(cell(6, Statement::Total).toDouble(), 3.0);
    QCOMPARE(cell(7, Statement::Total).toDouble(), 239.81);
    QCOMPARE(cell(8, Statement::Total).toDouble(), 140.35);
    QCOMPARE(cell(8, Statement::TotalCurrency).toString(), QStringLiteral("CYP"));
    QCOMPARE(cell(9, Statement::Total).toDouble(), 239.80);
    for (int row = 6; row <= 9; ++row)
        QVERIFY(cell(row, Statement::Result).isNull());
}

void TestStatement::typedSuffixChoosesTheFormat_data()
{
    using F = statementFile::Format;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<F>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<F>("format");
    QTest::newRow("csv typed, PDF left chosen") << "/d/case.csv" << F::Pdf << "/d/case.csv" << F::Csv;
    QTest::newRow("xlsx typed in capitals") << "/d/case.XLSX" << F::Pdf << "/d/case.XLSX" << F::Spreadsheet;
    QTest::newRow("pdf typed, CSV chosen") << "/d/case.pdf" << F::Csv << "/d/case.pdf" << F::Pdf;
    QTest::newRow("no suffix: the type's") << "/d/case" << F::Spreadsheet << "/d/case.xlsx" << F::Spreadsheet;
    // A suffix that names none of the formats is taken as part of the name: nothing is added to it
    // and the chosen type decides.
    QTest::newRow("another suffix stays") << "/d/case.2027" << F::Csv << "/d/case.2027" << F::Csv;
}

void TestStatement::typedSuffixChoosesTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(statementFile::Format, type);
    QFETCH(QString, path);
    QFETCH(statementFile::Format, format);
    const statementFile::Choice choice = statementFile::chosen(typed, type);
    QCOMPARE(choice.path, path);
    QVERIFY(choice.format == format);
}

void TestStatement::fullDiskNamesTheReasonAndKeepsTheOldFile_data()
{
    QTest::addColumn<statementFile::Format>("format");
    QTest::addColumn<bool>("systemsWords");
    QTest::newRow("PDF") << statementFile::Format::Pdf << true;
    QTest::newRow("CSV") << statementFile::Format::Csv << true;
    // libxlsxwriter's own temporary files meet the limit first; it gives its
    // own words.
    QTest::newRow("spreadsheet") << statementFile::Format::Spreadsheet << false;
}

// A write that the system stops short (here the file size limit, as a full
// disk does) names the system's reason, and the old file stays.
void TestStatement::fullDiskNamesTheReasonAndKeepsTheOldFile()
{
    QFETCH(statementFile::Format, format);
    QFETCH(bool, systemsWords);
    ConversionHistory history;
    history.add(list(state(true), amounts(3000)));
    const QString path = m_dir->filePath(QStringLiteral("old.") + statementFile::suffix(format));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old statement");
    }
    // The limit belongs to the whole process, so the old one is kept to be put back.
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; with the signal ignored, the write beyond the limit
    // fails with EFBIG instead and the program can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without special rights.
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const statementFile::Outcome outcome = statementFile::write(Statement(history, kMade), path, format);
    // Limit and handler go back before the result is checked, because a failing check returns and
    // later tests would then be unable to write large files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(outcome.status, statementFile::Outcome::Failed);
    if (systemsWords)
        QCOMPARE(outcome.reason, qt_error_string(EFBIG));
    QVERIFY(!outcome.reason.isEmpty());
    // These are the words Qt gives when a QSaveFile is cancelled; they would tell the user nothing
    // about the cause.
    QVERIFY(outcome.reason != QStringLiteral("Writing canceled by application"));
    QCOMPARE(bytesOf(path), QByteArray("the old statement"));
    // The old file is the only entry left, so no temporary file stays behind after the failure.
    QCOMPARE(tree(m_dir->path()), QStringList({QFileInfo(path).fileName()}));
}

// In a sticky folder that anyone may write (as /tmp), a link that another
// user made is not followed: the save is refused and its target untouched.
void TestStatement::foreignLinkInAStickyFolderIsRefused()
{
    if (geteuid() != 0)
        QSKIP("making a link of another user's needs root");
    const QString shared = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    // The leading 1 is the sticky bit and 777 lets everyone write. The mode is set after mkdir
    // because the process's umask could take bits away from a new folder's mode.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString target = m_dir->filePath(QStringLiteral("victim.csv"));
    QFile victim(target);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    const QString link = shared + QStringLiteral("/statement.csv");
    QVERIFY(QFile::link(target, link));
    // lchown() changes the owner of the link itself; chown() would follow it and change the target
    // instead.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    ConversionHistory history;
    history.add(single(state(true), QStringLiteral("1")));
    const statementFile::Outcome outcome =
        statementFile::write(Statement(history, kMade), link, statementFile::Format::Csv);
    QCOMPARE(outcome.status, statementFile::Outcome::Failed);
    QVERIFY(outcome.reason.contains(QStringLiteral("symbolic link")));
    QCOMPARE(bytesOf(target), QByteArray("keep"));
    // The user's own link there is followed.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 0, 0), 0);
    // Link, folder and content are the same as before and only the owner of the link has changed,
    // so ownership is what decided the refusal.
    QCOMPARE(statementFile::write(Statement(history, kMade), link, statementFile::Format::Csv).status,
             statementFile::Outcome::Written);
    QVERIFY(bytesOf(target).startsWith("Time,"));
}

void TestStatement::closingStopsALongSave_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("save") << false;
    QTest::newRow("print") << true;
}

// A closing signal closes the converter window; a long save or print job
// under way stops at the next page, a saved file's old text stays, and no
// box waits.
void TestStatement::closingStopsALongSave()
{
    QFETCH(bool, print);
    auto *window = new TFrmValutor;
    m_recorder.clear();
    window->findChild<QAction *>(QStringLiteral("mnuToolsHistory"))->trigger();
    TFrmHistory *history = window->historyWindow();
    // The spy is connected before the conversion starts, so a signal that comes early is not
    // missed.
    QSignalSpy added(history, &TFrmHistory::listAdded);
    // Long enough that a job that went on to its end would take seconds.
    QVERIFY(history->convertList(amounts(100000)));
    QVERIFY(added.wait(120000));
    const QString path = m_dir->filePath(QStringLiteral("long.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old statement");
    }
    QElapsedTimer clock;
    // The -1 stays if the job ends before the window was closed; the test then fails, because it
    // would have shown nothing about stopping.
    qint64 closedAt = -1;
    // The timer can fire only while events are processed, which has to happen inside the long job
    // itself. The clock is started further down but before that, so the reading in the lambda is
    // valid.
    QTimer::singleShot(300, window, [&] {
        closedAt = clock.elapsed();
        window->close();
    });
    clock.start();
    if (print) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir->filePath(QStringLiteral("printed.pdf")));
        history->printStatement(&printer);
    } else {
        // A save that was stopped has to report false, as it wrote no statement.
        QVERIFY(!history->saveStatement(path, TFrmHistory::StatementFormat::Pdf));
    }
    QVERIFY(closedAt >= 0);
    // Measured from the moment of closing and not from the start, so the time the job had already
    // run does not count.
    QVERIFY2(clock.elapsed() - closedAt < 1000, qPrintable(QString::number(clock.elapsed() - closedAt)));
    QCOMPARE(bytesOf(path), QByteArray("the old statement"));
    // Only names containing "long" are looked at, because the settings and the printed file are in
    // the same folder. A leftover temporary file named after the target would show up here.
    QCOMPARE(tree(m_dir->path()).filter(QStringLiteral("long")), QStringList({"long.pdf"}));
    QVERIFY2(m_recorder.boxes().isEmpty(), qPrintable(m_recorder.texts()));
    delete window;
}

// The printer gets the same pages as the PDF file.
void TestStatement::printedPagesCarryTheHeader()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    auto *window = new TFrmValutor;
    m_recorder.clear();
    window->findChild<QAction *>(QStringLiteral("mnuToolsHistory"))->trigger();
    TFrmHistory *history = window->historyWindow();
    QSignalSpy added(history, &TFrmHistory::listAdded);
    QVERIFY(history->convertList(amounts(200)));
    QVERIFY(added.wait(120000));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir->filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    history->printStatement(&printer);
    const QString text = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // At least three pages are needed so that page 2, printed alone below, has a page before and
    // after it.
    QVERIFY2(pages.size() >= 3, qPrintable(text.left(300)));
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
    QVERIFY(text.contains(QStringLiteral("Line 200: CYP ")));

    // Pages chosen in the print dialog: those only, numbered of the whole.
    QPageRanges second;
    // Pages in a QPageRanges count from 1.
    second.addPage(2);
    printer.setPageRanges(second);
    // This prints to the same file again, so the text read next is that of the second job alone.
    history->printStatement(&printer);
    const QString chosen = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QCOMPARE(chosen.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 1);
    // The page keeps its number and the total of the whole statement, not "Page 1 of 1".
    QVERIFY2(chosen.contains(QStringLiteral("Page 2 of %1").arg(pages.size())), qPrintable(chosen.left(300)));
    delete window;
}

// The macro supplies a main() with a QApplication, which the windows of the last tests need.
QTEST_MAIN(TestStatement)
#include "tst_statement.moc"
