/*
 * Drives the converter window and its history window by keys, clicks, menu actions and pasted
 * lists, and compares what is recorded, shown and saved with fixed figures. A test creates its own
 * TFrmValutor with createWindow(), reaches the history window through it, and reads the outcome
 * from the converter's history model by row() or from the item waitForList() returns. Lists
 * convert while the event loop runs, so a test has to wait for the listAdded signal before it
 * looks at the rows. The settings folder, regional settings, language and recorded message boxes
 * reach beyond one window; init() and cleanup() reset them around each test.
 */
#include "windows/controls.h"
#include "windows/formHistory.h"
#include "windows/formValutor.h"
#include "windows/historymodel.h"
#include "windows/palette.h"
#include "windows/placement.h"
#include "windows/translations.h"

#include "core/regional.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "boxrecorder.h"

// Qt Test runs the private slots in the order declared here, apart from init() and cleanup(),
// which it runs around each test function and, for the functions with a _data() partner, around
// each row.
class TestFormHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySuccessfulConversionIsRecorded();
    void menuItemOpensOneResizableWindow();
    void listWithABadLineAndBlankLines();
    void longListKeepsTheWindowAnswering();
    void statementAsPdfAndCsv();
    void refusedSaveNamesTheFile();
    void textsFitInGreekAndTurkish_data();
    void textsFitInGreekAndTurkish();
    void pasteListReadsDocumentAmounts();
    void totalsTellWhatTheyLeaveOut();
    void overlongLineKeepsTheWindowAnswering();
    void enterAndEmptyPasteRecordNothing();
    void firstSizeFitsTheScreenBesideTheConverter();
    void dialogsQtShowsSitOnTheHistoryWindow();
    void everyButtonHasItsOwnAccessLetter_data();
    void everyButtonHasItsOwnAccessLetter();

private:
    // Call this before field(), action(), openHistory() or row(): they all go through m_window,
    // which is null until then.
    TFrmValutor *createWindow();
    // Gives null where no AmountEdit has that name, and the callers use the result unchecked, so a
    // renamed field shows up as a crash here.
    AmountEdit *field(const char *name) { return m_window->findChild<AmountEdit *>(QLatin1String(name)); }
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }
    TFrmHistory *openHistory();
    // The texts of a row of the history table.
    QStringList row(int row) const;
    void typeAndConvert(const char *from, const QString &text);
    // Converts text as a list and waits until it is in the history; gives an empty item if the
    // list is refused or does not finish. ms, where given, receives the duration the window
    // reports and is left alone on failure.
    HistoryItem waitForList(TFrmHistory *window, const QString &text, qint64 *ms = nullptr);

    // A pointer rather than a member object, so that each test gets a new, empty folder and no
    // settings carry over from the one before.
    QTemporaryDir *m_config = nullptr;
    // Owned by the test and deleted in cleanup(); the history window is its child and goes with
    // it, so pointers to either must not outlive a test.
    TFrmValutor *m_window = nullptr;
    BoxRecorder m_recorder;
};

// Sets the surroundings before any window exists; the tests create the window themselves, so that
// a language can be installed first.
void TestFormHistory::init()
{
    m_config = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    // The expected texts are written with a decimal point, as in 12.44 or 1.708601, so the
    // machine's own locale must not decide the separator.
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    m_recorder.clear();
}

void TestFormHistory::cleanup()
{
    // The window goes first, while the settings folder it was created with still exists.
    delete m_window;
    m_window = nullptr;
    delete m_config;
    // The language holds for the whole program, not for one window: left at Greek or Turkish, it
    // would break the English texts the following tests expect.
    installLanguage(QString());
}

TFrmValutor *TestFormHistory::createWindow()
{
    m_window = new TFrmValutor;
    // Without this, the box would be counted by the later checks that a test raised no box, or
    // exactly one.
    m_recorder.clear(); // the start-up box
    return m_window;
}

TFrmHistory *TestFormHistory::openHistory()
{
    // Goes through the menu item's action, the same one Ctrl+H triggers; historyWindow() is null
    // until the first such call and gives the same window afterwards.
    action("mnuToolsHistory")->trigger();
    return m_window->historyWindow();
}

QStringList TestFormHistory::row(int row) const
{
    const HistoryModel *model = m_window->historyModel();
    QStringList texts;
    // Reads the model's display texts in column order, so the result can be indexed with the
    // HistoryModel column names and cut with mid() from a column on.
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Types into the named field and presses Return. The keys are sent to the widget itself, so this
// also works on a window that was not shown. It does not check the outcome, which lets a test pass
// text that must fail, such as "12a".
void TestFormHistory::typeAndConvert(const char *from, const QString &text)
{
    AmountEdit *source = field(from);
    source->setFocus();
    // Emptied first, so that the typed text replaces the field's content instead of adding to it.
    source->clear();
    QTest::keyClicks(source, text);
    QTest::keyClick(source, Qt::Key_Return);
}

HistoryItem TestFormHistory::waitForList(TFrmHistory *window, const QString &text, qint64 *ms)
{
    // The spy must exist before convertList() starts the work, or it could miss the signal.
    QSignalSpy added(window, &TFrmHistory::listAdded);
    // False means no list was started, as for text of nothing but blanks; waiting would then last
    // the full two minutes.
    if (!window->convertList(text))
        return {};
    // wait() runs the event loop that the conversion needs to go on, and reports signals that
    // arrive during the wait, so it relies on convertList() returning before the list is done.
    if (!added.wait(120000))
        return {};
    // The signal's first argument is the duration in milliseconds.
    if (ms)
        *ms = added.first().first().toLongLong();
    // A finished list is appended to the history, so the newest item is the one just converted.
    return m_window->historyModel()->history().items().last();
}

// Enter, the convert picture, the pop-up menu's Convert and a click into a
// field each add an entry, in the order done; a failed one adds nothing.
void TestFormHistory::everySuccessfulConversionIsRecorded()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    // The failing text raises one box; take() on the next line also empties the recorder, so the
    // check at the end of these steps covers the successful conversions alone.
    typeAndConvert("txtIOLeft", QStringLiteral("12a"));
    QCOMPARE(m_recorder.take().size(), 1);
    // From here the euro field is the source: 100 is read as euro, and the second expected row
    // runs from EUR to CYP.
    field("txtIORight")->setFocus();
    field("txtIORight")->setText(QStringLiteral("100"));
    m_window->findChild<PictureButton *>(QStringLiteral("btnConvert"))->click();
    // Switches to the official rules for the conversions that follow. The two entries already made
    // keep the rule they were converted under, which the expected rows check.
    action("mnuToolsOfficial")->trigger();
    field("txtIOLeft")->setText(QStringLiteral("12.44"));
    field("txtIOLeft")->setFocus();
    action("popConvert")->trigger();
    field("txtIORight")->setText(QStringLiteral("2500"));
    // The click alone converts; no key or button follows it.
    QTest::mouseClick(field("txtIORight"), Qt::LeftButton);
    QVERIFY2(m_recorder.boxes().isEmpty(), qPrintable(m_recorder.texts()));

    // Expected values: exact decimals (tests/core/gen_exact_values.py).
    const QString cyp = QStringLiteral("CYP \u2192 EUR");
    // The columns are direction, amount, rule, unrounded result, result and the other rule's
    // result. For 12.44 pounds, 12.44 x 1.708601 = 21.25499644 gives 21.25, while the official
    // rules give 21.2550019307 and so 21.26: the two differ by a cent. For 2500 euro the unrounded
    // 1463.185 lies exactly on half a cent and goes up to 1463.19.
    const QString eur = QStringLiteral("EUR \u2192 CYP");
    const QList<QStringList> expected = {
        {cyp, "12.44", "Rate 1.708601", "21.2549964400", "21.25", "21.26 (differs by 0.01)"},
        {eur, "100", "Rate 1.708601", "58.5274151192", "58.53", "58.53"},
        {cyp, "12.44", "Official EU rules", "21.2550019307\u2026", "21.26", "21.25 (differs by 0.01)"},
        {eur, "2500", "Official EU rules", "1463.1850000000", "1463.19", "1463.19"},
    };
    // Four rows for five attempts: "12a" left none.
    QCOMPARE(m_window->historyModel()->rowCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList texts = row(i);
        // The time of day cannot be known beforehand, so it must merely be there; the exact
        // comparison starts at the next column.
        QVERIFY(!texts[HistoryModel::Time].isEmpty());
        QCOMPARE(texts.mid(HistoryModel::Direction), expected[i]);
    }
}

void TestFormHistory::menuItemOpensOneResizableWindow()
{
    createWindow()->show();
    // Ctrl+H below is a shortcut, and Qt delivers shortcuts to the active window, so being on
    // screen is not enough.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QAction *item = action("mnuToolsHistory");
    QCOMPARE(item->text(), QStringLiteral("Conversion &History..."));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    // Finds the menu through the neighbouring item instead of by name. If no menu is found the
    // list is empty, both indexOf() calls give -1, and the comparison of -1 with 0 fails as it
    // should.
    const QList<QAction *> tools = action("mnuToolsOfficial")->associatedObjects().isEmpty()
                                       ? QList<QAction *>()
                                       : qobject_cast<QMenu *>(action("mnuToolsOfficial")->associatedObjects().first())
                                             ->actions();
    QCOMPARE(tools.indexOf(item), tools.indexOf(action("mnuToolsOfficial")) + 1);

    // The history window is created at the first request, not with the converter window.
    QVERIFY(!m_window->historyWindow());
    QTest::keyClick(m_window, Qt::Key_H, Qt::ControlModifier);
    TFrmHistory *history = m_window->historyWindow();
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QCOMPARE(history->windowTitle(), QStringLiteral("Conversion History"));
    QCOMPARE(history->parentWidget(), m_window);
    QVERIFY(!history->isModal());
    // Equal minimum and maximum sizes would fix the window's size.
    QVERIFY(history->minimumSize() != history->maximumSize());
    // The designed light look, as the other windows have it under a dark theme.
    QCOMPARE(history->palette(), designedPalette());
    // Beside the converter window where there is room, within the screen.
    QCOMPARE(history->frameGeometry().topLeft(),
             DialogPlacement::besideOwner(DialogPlacement::outerFrame(m_window), history->frameGeometry().size(),
                                          m_window->screen()->availableGeometry()));

    // A screen reader reads the table cell by cell, under its column names.
    typeAndConvert("txtIOLeft", QStringLiteral("100"));
    // One conversion of 100 pounds, 100 x 1.708601 = 170.8601, makes the single row whose Result
    // cell must read 170.86 through the accessibility interface.
    auto *table = history->findChild<QTableView *>(QStringLiteral("tblHistory"));
    QVERIFY(!table->accessibleName().isEmpty());
    QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(table);
    QVERIFY(cells && cells->tableInterface());
    QCOMPARE(cells->tableInterface()->rowCount(), 1);
    QAccessibleInterface *cell = cells->tableInterface()->cellAt(0, HistoryModel::Result);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("170.86"));
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
             QStringLiteral("Result"));

    // Moves it away from the computed place, so that coming back to that place on reopening would
    // be noticed.
    history->move(history->pos() + QPoint(40, 30));
    const QPoint moved = history->pos();
    // Escape and the Close button hide the window without destroying it: the next trigger must
    // show the same object at the position the user left it.
    QTest::keyClick(history, Qt::Key_Escape);
    QVERIFY(!history->isVisible());
    item->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QCOMPARE(m_window->historyWindow(), history);
    QCOMPARE(history->pos(), moved);
    history->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    QVERIFY(!history->isVisible());
}

// The worked example of the line-by-line sum against the total converted
// once, with a heading, blank lines and a tab-separated row.
void TestFormHistory::listWithABadLineAndBlankLines()
{
    createWindow();
    action("mnuToolsOfficial")->trigger();
    TFrmHistory *history = openHistory();
    // The text has six lines, of which 3 and 5 are blank. Blank lines give no entry but still
    // count, so the four entries are numbered 1, 2, 4 and 6, as in the pasted text. Of "12.44\t x"
    // the part before the tab is the amount.
    const HistoryItem list = waitForList(history, QStringLiteral("Amount\n12.44\t x\n\n27.91\n   \n100\n"));
    QCOMPARE(list.entries.size(), 4);
    // Sum of the rounded results: 21.26 + 47.69 + 170.86 = 239.81. The amounts add up to 140.35,
    // which converted once gives 239.80. Each rounded line can be off by up to half a cent, hence
    // the cent between the two totals.
    const QList<QStringList> expected = {
        {"List of 4 lines", "Official EU rules", "", "", ""},
        {"Amount", "", "", "not an amount", ""},
        {"12.44", "", "21.2550019307\u2026", "21.26", "21.25 (differs by 0.01)"},
        {"27.91", "", "47.6870662288\u2026", "47.69", "47.69"},
        {"100", "", "170.8601441376\u2026", "170.86", "170.86"},
        {"Sum of the rounded results", "", "", "239.81", ""},
        {"Total 140.35 converted once", "", "", "239.80 (not the sum)", ""},
        {"Converted 3 of 4 lines; line 1 did not.", "", "", "", ""},
    };
    // An empty text here skips the check: the heading and total rows carry no line number.
    const QStringList lineCells = {"", "Line 1", "Line 2", "Line 4", "Line 6", "", "", ""};
    QCOMPARE(m_window->historyModel()->rowCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList texts = row(i);
        QCOMPARE(texts.mid(HistoryModel::Amount), expected[i]);
        if (!lineCells[i].isEmpty())
            QCOMPARE(texts[HistoryModel::Time], lineCells[i]);
    }

    // Euro to pounds by the radio button; Clear empties the history.
    history->findChild<QRadioButton *>(QStringLiteral("optEuroToPounds"))->setChecked(true);
    // The list keeps the direction that was chosen when it was converted.
    QCOMPARE(waitForList(history, QStringLiteral("2500")).direction, ConversionDirection::EuroToCyp);
    history->findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
    QCOMPARE(m_window->historyModel()->rowCount(), 0);
}

// 100,000 lines convert a slice at a time: timers keep firing meanwhile and
// the progress shows once it takes longer than half a second.
void TestFormHistory::longListKeepsTheWindowAnswering()
{
    createWindow();
    TFrmHistory *history = openHistory();
    QStringList lines;
    // Spreads the amounts from 0.01 to 1000.02 without repeating one: i = 1 gives 0.07, and i =
    // 14287 gives 100009 % 100003 = 6, so 0.06. As 7 and 100003 share no factor, no line comes out
    // as zero or twice.
    for (int i = 1; i <= 100000; ++i)
        lines << QString::number(i * 7 % 100003 / 100.0, 'f', 2);
    // Counts how often the event loop gets to run during the conversion; a conversion in one go
    // would keep the timer from firing.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(10);
    bool progressShown = false;
    // Looks every 50 ms and remembers a sighting, because the progress dialog may be gone again by
    // the time the list is done.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        const auto *progress = history->findChild<QProgressDialog *>();
        progressShown = progressShown || (progress && progress->isVisible());
    });
    watcher.start(50);
    qint64 ms = 0;
    const HistoryItem list = waitForList(history, lines.join(u'\n'), &ms);
    QCOMPARE(list.entries.size(), 100000);
    QCOMPARE(list.totals.convertedLines, 100000);
    // The ticker fires between slices of about 30 ms; a quick machine
    // converts the list in a few slices.
    QVERIFY2(ticks >= (ms < 150 ? 1 : 3), qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(ms)));
    // Well above the half second after which the progress shows, so that a run close to that limit
    // does not fail by chance.
    if (ms > 1500)
        QVERIFY(progressShown);
    // Four rows on top of the lines: the list's heading, the sum, the total converted once and the
    // count of lines converted.
    QCOMPARE(m_window->historyModel()->rowCount(), 100000 + 4);
    qInfo("100,000 lines converted in %lld ms", ms);
}

void TestFormHistory::statementAsPdfAndCsv()
{
    createWindow();
    // One conversion by the rate and then a list by the official rules, so that the statement has
    // to explain both methods and show 12.44 under each.
    typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    action("mnuToolsOfficial")->trigger();
    TFrmHistory *history = openHistory();
    waitForList(history, QStringLiteral("12.44\nn/a\n27.91\n100"));
    QTemporaryDir dir;

    // The text is checked before the external tools are looked for, so this part also runs on
    // machines without them.
    const QString text = history->statementText();
    for (const char *expected : {"Conversion Statement", "Valutor ", "Council Regulation (EC) No 1135/2007",
                                 "Council Regulation (EC) No 1103/97, Articles 4 and 5", "Rate 1.708601: the built-in rate",
                                 "This is not the method of the regulations", "21.2549964400", "21.2550019307",
                                 "Line 2: n/a", "239.81", "239.80",
                                 "The other rule gives another cent: EUR 21.26 instead of EUR 21.25."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // QSKIP leaves the function here: the saved PDF and CSV are checked where both tools are
    // installed.
    if (pdftotext.isEmpty() || python.isEmpty())
        QSKIP("pdftotext (poppler-utils) or python3 is not installed");

    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    QVERIFY(history->saveStatement(pdf, TFrmHistory::StatementFormat::Pdf));
    QProcess reader;
    // The last "-" makes pdftotext write to standard output instead of to a file.
    reader.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    // simplified() turns line breaks and runs of blanks into single spaces, so a phrase wrapped on
    // the page is still found.
    const QString pdfText = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const char *expected : {"Conversion Statement", "1135/2007", "1103/97", "21.2550019307", "21.2549964400",
                                 "239.81", "239.80", "never inverted or rounded"})
        QVERIFY2(pdfText.contains(QString::fromUtf8(expected)), expected);

    const QString csv = dir.filePath(QStringLiteral("statement.csv"));
    QVERIFY(history->saveStatement(csv, TFrmHistory::StatementFormat::Csv));
    // Python's csv module serves as an independent reader. In strict mode it raises an error on
    // malformed input; nothing is printed then, and the row count below fails.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                          csv});
    QVERIFY(reader.waitForFinished());
    const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // The header, the single conversion, four lines, the lines converted
    // and three totals, each figure in the Total column with its currency.
    QCOMPARE(rows.size(), 1 + 1 + 4 + 4);
    // Row 0 is the header, 1 the single conversion, 2 to 5 the list's lines and 6 to 9 its closing
    // rows.
    const auto cells = [&](int i) { return rows[i].toVariant().toStringList(); };
    QCOMPARE(cells(0).size(), 16);
    // Columns 4 to 12: the text entered, the amount read, its currency, the rule, the unrounded
    // result, the result, its currency, the other rule's result and whether the two differ.
    QCOMPARE(cells(1).mid(4, 9), QStringList({"12.44", "12.44", "CYP", "Rate 1.708601", "21.2549964400", "21.25",
                                              "EUR", "21.26", "yes"}));
    // A line that failed keeps its text, "n/a", while the amount read stays empty; the reason
    // stands in the last column.
    QCOMPARE(cells(3).mid(2, 4), QStringList({"1", "2", "n/a", ""}));
    QCOMPARE(cells(3).last(), QStringLiteral("not an amount"));
    // A count of lines has no currency, so the column after the 3 is empty.
    QCOMPARE(cells(6).mid(13), QStringList({"3", "", "Converted 3 of 4 lines; line 2 did not."}));
    QCOMPARE(cells(7).mid(13, 2), QStringList({"239.81", "EUR"}));
    QCOMPARE(cells(8).mid(13, 2), QStringList({"140.35", "CYP"}));
    QCOMPARE(cells(9).mid(13, 2), QStringList({"239.80", "EUR"}));
    // The totals stay out of the column that holds the single results, so adding up that column
    // does not count an amount twice.
    for (int i = 6; i <= 9; ++i)
        QVERIFY(cells(i)[9].isEmpty()); // nothing in the Result column
    QVERIFY(m_recorder.boxes().isEmpty());
}

// A folder where the file should be: one error box naming the file, nothing
// written, and the windows stay.
void TestFormHistory::refusedSaveNamesTheFile()
{
    createWindow()->show();
    typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    TFrmHistory *history = openHistory();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("taken.csv"));
    // A folder cannot be opened for writing as a file, whatever rights the user running the test
    // has.
    QVERIFY(QDir().mkdir(path));
    for (auto format : {TFrmHistory::StatementFormat::Csv, TFrmHistory::StatementFormat::Pdf}) {
        QVERIFY(!history->saveStatement(path, format));
        // take() empties the recorder too, so the second format is again held to exactly one box.
        const QList<MessageRecord> boxes = m_recorder.take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, MessageKind::Error);
        QCOMPARE(boxes[0].lines.first(), QStringLiteral("The statement could not be saved to:"));
        QCOMPARE(boxes[0].lines[1], QDir::toNativeSeparators(path));
        // The last line must say something, but its wording is left open.
        QVERIFY(!boxes[0].lines.last().isEmpty());
    }
    QVERIFY(QFileInfo(path).isDir());
    // Hidden entries are listed as well, so that a temporary file left behind by the failed save
    // would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"taken.csv"}));
    QVERIFY(history->isVisible());
    QVERIFY(m_window->isVisible());
}

void TestFormHistory::textsFitInGreekAndTurkish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Greek") << QStringLiteral("el");
    QTest::newRow("Turkish") << QStringLiteral("tr");
}

// Every button shows its whole caption at the window's first size, the
// texts are translated, and the statement names the regulations.
void TestFormHistory::textsFitInGreekAndTurkish()
{
    QFETCH(QString, language);
    // Installed before createWindow(), so that the windows are built with the translated texts.
    QVERIFY(installLanguage(language));
    createWindow();
    typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    // One conversion under each rule, so the widths are checked against both rule names.
    action("mnuToolsOfficial")->trigger();
    typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    TFrmHistory *history = openHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    // Still the English title would mean that the translation was not applied.
    QVERIFY(history->windowTitle() != QStringLiteral("Conversion History"));
    for (QAbstractButton *button : history->findChildren<QAbstractButton *>()) {
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        // A doubled "&" is how Qt writes a literal ampersand in a caption; none is expected here.
        QVERIFY2(!button->text().contains(u"&&"), qPrintable(button->text()));
    }
    QVERIFY(history->minimumSizeHint().width() <= history->width());
    const auto *table = history->findChild<QTableView *>(QStringLiteral("tblHistory"));
    for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
        // The header must be narrower than its column, not equal to it, which leaves at least a
        // pixel to spare.
        const QString header = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->horizontalHeader()->fontMetrics().horizontalAdvance(header) < table->columnWidth(column),
                 qPrintable(header));
    }
    // Every cell shows its whole text: the time, the rule, a list's lines
    // and totals (the wide row spans the columns after the time).
    waitForList(history, QStringLiteral("12.44\n\u00A315.000\n1e400\n27.91"));
    // Includes the rows of the list above, whose second and third lines are there for the longer
    // texts of amounts that do not convert.
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
            // Such a cell has the width of several columns, so the width of one says nothing about
            // it.
            if (table->columnSpan(row, column) > 1)
                continue;
            const QString cell = table->model()->index(row, column).data().toString();
            QVERIFY2(table->fontMetrics().horizontalAdvance(cell) < table->columnWidth(column), qPrintable(cell));
        }
    }
    const QString text = history->statementText();
    // The regulations' numbers are the same in each language, but their English name must be gone
    // from a translated statement.
    QVERIFY(text.contains(QStringLiteral("1135/2007")));
    QVERIFY(text.contains(QStringLiteral("1103/97")));
    QVERIFY(!text.contains(QStringLiteral("Council Regulation")));
}

// Amounts as documents write them, the decimal choice settling the
// ambiguous one; every line shows the text pasted and the amount read.
void TestFormHistory::pasteListReadsDocumentAmounts()
{
    createWindow();
    action("mnuToolsOfficial")->trigger();
    TFrmHistory *history = openHistory();
    // Row 0 is the list's heading, so row(n) is line n. In 1.000,00 and 329,276.72 two different
    // separators settle which one is the decimal; in 15.000 a single one before three digits could
    // be either. The euro line is refused because the list converts pounds, and the date after the
    // tab is not part of the amount.
    const QString text = QStringLiteral("\u039B\u039A1.000,00\n\u00A315.000\n\u20AC5\n329,276.72\t2027-01-04");
    waitForList(history, text);
    QCOMPARE(row(1).mid(HistoryModel::Amount, 1), QStringList({"\u039B\u039A1.000,00 (read as 1000.00)"}));
    QCOMPARE(row(1)[HistoryModel::Result], QStringLiteral("1708.60"));
    QCOMPARE(row(2)[HistoryModel::Result], QStringLiteral("ambiguous: 15 or 15000 pounds"));
    QCOMPARE(row(3)[HistoryModel::Result], QStringLiteral("marked in euro"));
    QCOMPARE(row(4)[HistoryModel::Amount], QStringLiteral("329,276.72 (read as 329276.72)"));
    QCOMPARE(row(4)[HistoryModel::Result], QStringLiteral("562602.68"));

    auto *decimal = history->findChild<QComboBox *>(QStringLiteral("cboDecimal"));
    // With a comma as the decimal, the point in 15.000 can only group digits, giving 15000; with a
    // point it is the decimal, and the amount keeps its three places as 15.000.
    decimal->setCurrentIndex(2); // comma
    const HistoryItem settled = waitForList(history, QStringLiteral("\u00A315.000"));
    QCOMPARE(settled.entries.first().readAs, QStringLiteral("15000"));
    decimal->setCurrentIndex(1); // point
    QCOMPARE(waitForList(history, QStringLiteral("\u00A315.000")).entries.first().readAs,
             QStringLiteral("15.000"));
}

// Beside the totals, how many lines converted and which did not; where
// none did, no totals at all. The window's status says the same.
void TestFormHistory::totalsTellWhatTheyLeaveOut()
{
    createWindow();
    TFrmHistory *history = openHistory();
    auto *status = history->findChild<QLabel *>(QStringLiteral("lblStatus"));
    waitForList(history, QStringLiteral("12.44\nCYP 329,276.72\nx\n\u20AC5\n100"));
    // The heading, five lines, two totals and the closing count make nine rows. The total is 12.44
    // + 329276.72 + 100 = 329389.16, without the two lines that failed.
    const int rows = m_window->historyModel()->rowCount();
    QCOMPARE(rows, 1 + 5 + 2 + 1);
    QCOMPARE(row(rows - 1)[HistoryModel::Amount], QStringLiteral("Converted 3 of 5 lines; lines 3, 4 did not."));
    QCOMPARE(row(rows - 2)[HistoryModel::Amount], QStringLiteral("Total 329389.16 converted once"));
    QCOMPARE(status->text(), QStringLiteral("List of 5 lines: Converted 3 of 5 lines; lines 3, 4 did not."));
    // The wide row reads across the columns.
    const auto *table = history->findChild<QTableView *>(QStringLiteral("tblHistory"));
    // The span runs from the Amount column to the last one; the time column stays on its own.
    QCOMPARE(table->columnSpan(rows - 1, HistoryModel::Amount), HistoryModel::ColumnCount - HistoryModel::Amount);

    history->findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
    // Three lines that fail for three reasons: a heading, an amount in the wrong currency and an
    // ambiguous one. A single closing row then takes the place of both totals and the count.
    waitForList(history, QStringLiteral("Amount\n\u20AC5\n1,250"));
    const QList<QStringList> expected = {
        {"List of 3 lines", "Rate 1.708601", "", "", ""},
        {"Amount", "", "", "not an amount", ""},
        {"\u20AC5", "", "", "marked in euro", ""},
        {"1,250", "", "", "ambiguous: 1.25 or 1250 pounds", ""},
        {"None of the 3 lines converted: no totals.", "", "", "", ""},
    };
    QCOMPARE(m_window->historyModel()->rowCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(row(i).mid(HistoryModel::Amount), expected[i]);
    // Row 4 is the closing row of the new list: the spans have to follow the rows after a Clear.
    QCOMPARE(table->columnSpan(4, HistoryModel::Amount), HistoryModel::ColumnCount - HistoryModel::Amount);
}

// A pasted line far longer than any amount is listed unread, and the
// window keeps answering while the text is split.
void TestFormHistory::overlongLineKeepsTheWindowAnswering()
{
    createWindow();
    TFrmHistory *history = openHistory();
    // The middle line has 33,554,432 digits; the ordinary lines around it show that the list goes
    // on after it.
    const QString text = QStringLiteral("12.44\n") + QString(32 * 1024 * 1024, u'7') + QStringLiteral("\n100");
    qint64 ms = 0;
    const HistoryItem list = waitForList(history, text, &ms);
    QCOMPARE(list.entries.size(), 3);
    QCOMPARE(list.entries[1].failure, ConversionEntry::Failure::NotAnAmount);
    // The history keeps the first kCutCellChars characters and an ellipsis, not the whole line.
    QCOMPARE(list.entries[1].amount, QString(kCutCellChars, u'7') + QChar(u'\u2026'));
    QCOMPARE(list.totals.convertedLines, 2);
    // The time is logged for information; the limit on it is the two minutes in waitForList().
    qInfo("a list with a line of 32 Mi characters converted in %lld ms", ms);
}

// Enter presses no button; Paste List with nothing on the clipboard
// records nothing and says so.
void TestFormHistory::enterAndEmptyPasteRecordNothing()
{
    createWindow();
    TFrmHistory *history = openHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    // Qt makes a push button inside a dialog an autoDefault one unless told otherwise, and Enter
    // would then press it.
    for (QPushButton *button : history->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    // A valid amount on the clipboard, so that an Enter which did press Paste List would leave a
    // visible row.
    QGuiApplication::clipboard()->setText(QStringLiteral("12.44"));
    auto *paste = history->findChild<QPushButton *>(QStringLiteral("btnPasteList"));
    paste->setFocus();
    QTest::keyClick(paste, Qt::Key_Return);
    QTest::keyClick(history, Qt::Key_Enter);
    // Gives a list started by mistake time to appear before the checks that there is none.
    QTest::qWait(50);
    QVERIFY(!history->listUnderWay());
    QCOMPARE(m_window->historyModel()->rowCount(), 0);
    QVERIFY(history->isVisible());

    auto *status = history->findChild<QLabel *>(QStringLiteral("lblStatus"));
    QGuiApplication::clipboard()->clear();
    paste->click();
    QCOMPARE(m_window->historyModel()->rowCount(), 0);
    QCOMPARE(status->text(), QStringLiteral("The clipboard holds no text: nothing was recorded."));
    // Text of blanks and line ends is refused outright: no list starts and the row count stays at
    // zero.
    QVERIFY(!history->convertList(QStringLiteral(" \n\t\r\n")));
    QCOMPARE(m_window->historyModel()->rowCount(), 0);
    QVERIFY(status->text().contains(QStringLiteral("only blank lines")));
    // Both refusals are told in the status label, not in a message box.
    QVERIFY(m_recorder.boxes().isEmpty());
}

// The first size fits the converter's screen (800x600 offscreen; run again
// at QT_SCALE_FACTOR=2, 400x300), the window lies on it, and it leaves the
// converter clear where the screen has room for both.
void TestFormHistory::firstSizeFitsTheScreenBesideTheConverter()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    TFrmHistory *history = openHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = history->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    // The window may be narrower than its contents ask for in one case: when its frame already
    // takes the screen's whole width. The difference between frame and window width is that of the
    // borders.
    QVERIFY(history->width() >= history->minimumSizeHint().width()
            || history->width() == available.width() - (frame.width() - history->width()));
    const QRect converter = m_window->frameGeometry();
    // The smallest outer size the window can have: its minimum size plus the borders of its frame.
    const QSize least = history->minimumSize() + (frame.size() - history->size());
    // True if the smallest frame fits to the right, to the left, below or above the converter.
    // Both edges compared are inclusive, so their difference is the number of free pixels: on a
    // screen ending at 799, a converter ending at 499 leaves 300.
    const bool roomBeside = (least.height() <= available.height()
                             && (available.right() - converter.right() >= least.width()
                                 || converter.left() - available.left() >= least.width()))
                            || (least.width() <= available.width()
                                && (available.bottom() - converter.bottom() >= least.height()
                                    || converter.top() - available.top() >= least.height()));
    if (roomBeside)
        QVERIFY2(!frame.intersects(converter), qPrintable(QStringLiteral("%1,%2 %3x%4 over the converter at %5,%6 %7x%8")
                                                              .arg(frame.x())
                                                              .arg(frame.y())
                                                              .arg(frame.width())
                                                              .arg(frame.height())
                                                              .arg(converter.x())
                                                              .arg(converter.y())
                                                              .arg(converter.width())
                                                              .arg(converter.height())));
    // Whether there is room or not, the position must be the one the shared placement rule gives
    // for the actual frame size.
    QCOMPARE(frame.topLeft(), DialogPlacement::besideOwner(DialogPlacement::outerFrame(m_window), frame.size(),
                                                           available));
}

// A save dialog (or a print or progress box) that Qt shows, once watched,
// opens centred on the history window, and where it was left afterwards.
void TestFormHistory::dialogsQtShowsSitOnTheHistoryWindow()
{
    createWindow()->show();
    TFrmHistory *history = openHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QFileDialog dialog(history, QStringLiteral("Save Statement"));
    // The test measures and moves the dialog as a widget, which it could not do with the desktop's
    // own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(300, 200);
    // Has to come before show(), as the placing happens when the dialog appears.
    placeWhenShown(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry().topLeft(),
             DialogPlacement::centredOn(DialogPlacement::outerFrame(history), dialog.frameGeometry().size(),
                                        history->screen()->availableGeometry()));
    dialog.move(dialog.pos() + QPoint(15, 10));
    const QPoint moved = dialog.pos();
    // Hiding and showing again must not centre it a second time: the placing applies to the first
    // show.
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), moved);
}

void TestFormHistory::everyButtonHasItsOwnAccessLetter_data()
{
    QTest::addColumn<QString>("language");
    // An empty language means that none is installed, which leaves the texts in English.
    QTest::newRow("English") << QString();
    QTest::newRow("Greek") << QStringLiteral("el");
    QTest::newRow("Turkish") << QStringLiteral("tr");
}

// Alt and a letter reaches one control only: no letter is shared, so none
// just moves the focus between buttons (and Space then clears).
void TestFormHistory::everyButtonHasItsOwnAccessLetter()
{
    QFETCH(QString, language);
    if (!language.isEmpty())
        QVERIFY(installLanguage(language));
    createWindow();
    TFrmHistory *history = openHistory();
    QStringList captions;
    // (The table's corner button has no caption.)
    for (QAbstractButton *button : history->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            captions << button->text();
    }
    // A label with a buddy takes an access letter too and passes the focus to its buddy, so it
    // competes with the buttons.
    for (QLabel *label : history->findChildren<QLabel *>()) {
        if (label->buddy())
            captions << label->text();
    }
    // Maps each letter to the caption that took it, so that a clash can name both controls.
    QHash<QString, QString> taken;
    for (const QString &caption : captions) {
        const qsizetype mark = caption.indexOf(u'&');
        // Each caption needs a "&" with a letter after it; "&&" would show an ampersand and give
        // no access letter. The decomposition below splits an accented letter into base and
        // accent, and left(1) keeps the base, so an accented and a plain alpha count as the same.
        QVERIFY2(mark >= 0 && mark + 1 < caption.size() && caption[mark + 1] != u'&', qPrintable(caption));
        // The letter as typed: case and accent aside.
        const QString letter = caption.mid(mark + 1, 1).normalized(QString::NormalizationForm_D).left(1).toCaseFolded();
        QVERIFY2(!taken.contains(letter),
                 qPrintable(QStringLiteral("%1 and %2 share %3").arg(taken.value(letter), caption, letter)));
        taken.insert(letter, caption);
    }
    // Guards against controls the searches above no longer find; adding or removing a captioned
    // button or a label with a buddy changes this number.
    QCOMPARE(captions.size(), 9);
}

// Creates the QApplication that widgets need and runs the slots. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFormHistory)
#include "tst_formHistory.moc"
