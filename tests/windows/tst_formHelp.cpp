// The three help windows: their elements and texts, their notes, the focus
// and Tab order, and how they behave beside a modal dialog.

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QTest>

#include "urlcatcher.h"

#include "windows/fonts.h"
#include "windows/palette.h"
#include "windows/controls.h"
#include "windows/formHelp.h"
#include "windows/formLinkHelp.h"
#include "windows/formRatesHelp.h"
#include "windows/maskedit.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

namespace {

// Builds all three help windows for each test row and checks them from outside, finding controls
// by object name. The enum ties the parts together: its values go into the data rows as int and
// index m_windows, so they must stay within that array. The data functions choose the window and,
// where needed, the expected values, and the test of the same name compares. The later tests send
// keys and clicks to see focus, closing and modality. Cleanup deletes the windows and fails the
// row if an address was opened or a message box was recorded.
enum Which { MainHelp, RateHelp, LinkHelp };

// The text a person sees in a control, or a null string for controls that
// show none.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *note = qobject_cast<const QPlainTextEdit *>(widget))
        return note->toPlainText();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    // For the rate field this includes its blank places: the row for it expects "_.__".
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    // A null QString compares equal to an empty one, so a picture passes against none and an empty
    // field against "" alike.
    return {};
}

// Joins the lines as toPlainText() returns them, with one newline between blocks and none added at
// the end. Blanks at line ends are kept and count in the comparison.
QString lines(std::initializer_list<const char *> list)
{
    QStringList joined;
    for (const char *line : list)
        joined << QString::fromLatin1(line);
    return joined.join(u'\n');
}

} // namespace

// Each row starts with untouched windows, so text typed, focus moved or a place changed by one row
// cannot affect the next.
class TestHelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrames_data();
    void windowFrames();
    void elements_data();
    void elements();
    void notes_data();
    void notes();
    void repeatedControls_data();
    void repeatedControls();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void closeKeepsNotesAndPlace_data();
    void closeKeepsNotesAndPlace();
    void showingAgainOnlyBringsToFront();
    void rateHelpWorksWhileADialogIsModal();

private:
    // No range check: which must be one of the three enum values.
    HelpWindow *window(int which) const { return m_windows[which]; }

    // Owned here from init() to cleanup(); null outside a test.
    HelpWindow *m_windows[3] = {};
    UrlCatcher m_desktop;
    BoxRecorder m_unexpectedBoxes;
};

void TestHelpWindows::initTestCase()
{
    // Registers the compiled-in pictures, which Qt does not do by itself for resources in a static
    // library; repeatedControls() checks that the picture files exist.
    Q_INIT_RESOURCE(assets);
    installApplicationFonts();
}

void TestHelpWindows::init()
{
    m_windows[MainHelp] = new TfrmHelp;
    m_windows[RateHelp] = new TfrmRatesHelp;
    m_windows[LinkHelp] = new TfrmLinkHelp;
    m_desktop.opened.clear();
}

void TestHelpWindows::cleanup()
{
    // A reference to the array's element, so that the slot itself becomes null. The windows go
    // before the checks, since a failed check returns at once.
    for (HelpWindow *&help : m_windows) {
        delete help;
        help = nullptr;
    }
    // The help windows show copies of the program's buttons, among them one for on-line rates;
    // none may act, so an address recorded in any row is a failure.
    QVERIFY2(m_desktop.opened.isEmpty(), "a help window opened an address");
    QVERIFY2(m_unexpectedBoxes.boxes().isEmpty(), qPrintable(m_unexpectedBoxes.texts()));
}

void TestHelpWindows::windowFrames_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("clientSize");

    QTest::newRow("main help") << int(MainHelp) << QSize(389, 518);
    QTest::newRow("rate help") << int(RateHelp) << QSize(381, 272);
    QTest::newRow("link help") << int(LinkHelp) << QSize(376, 281);
}

void TestHelpWindows::windowFrames()
{
    QFETCH(int, which);
    QFETCH(QSize, clientSize);

    HelpWindow *help = window(which);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(help->size(), clientSize);
    // Equal minimum and maximum leave the user no way to resize the window.
    QCOMPARE(help->minimumSize(), clientSize);
    QCOMPARE(help->maximumSize(), clientSize);
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Never modal: showing it leaves its caller usable.
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowModality(), Qt::NonModal);
    // Nothing else may have become modal either, as that would block the caller even with this
    // window non-modal.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestHelpWindows::elements_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size"); // invalid: sized to its text
    QTest::addColumn<QString>("text"); // null: shows no text

    // Gives each row the exact types of the columns: QTest rejects a value whose type differs, so
    // the enum turns into int and the name into QString. Passing {} for the size gives an invalid
    // QSize.
    const auto row = [](const char *rowName, Which which, const char *name, QPoint place, QSize size,
                        const QString &text) {
        QTest::newRow(rowName) << int(which) << QString::fromLatin1(name) << place << size << text;
    };
    const QString none;

    row("main help: title", MainHelp, "lblTitle", {8, 8}, {}, "Valutor Main");
    // The blank at the end of a first line is part of the expected text, here and in other notes.
    row("main help: lead note", MainHelp, "memLead", {8, 30}, {373, 31},
        lines({"This is the main window where you can calculate the rates between EURO ", "and Cyprus pounds."}));
    row("main help: left caption", MainHelp, "lblLeftCaption", {34, 85}, {73, 20}, " LEFT (CYP)");
    row("main help: convert caption", MainHelp, "lblConvertCaption", {152, 85}, {101, 20}, " ENTER or CLICK");
    // At 275 + 96 = 371 in a window 389 wide, this caption can grow by 18 pixels before elements()
    // fails it for leaving the window.
    row("main help: right caption", MainHelp, "lblRightCaption", {275, 85}, {96, 20}, " RIGHT(EURO)");
    row("main help: pound field", MainHelp, "txtIOLeft", {10, 106}, {124, 22}, "");
    row("main help: convert picture", MainHelp, "btnConvert", {158, 106}, {81, 22}, none);
    row("main help: euro field", MainHelp, "txtIORight", {257, 106}, {124, 22}, "");
    row("main help: pound currency picture", MainHelp, "cypIcon", {34, 128}, {68, 29}, none);
    row("main help: euro currency picture", MainHelp, "eurIcon", {287, 128}, {68, 29}, none);
    // Eleven lines, one of them empty, have to fit in 154 pixels: notes() fails if one lies
    // outside the visible part.
    row("main help: instructions note", MainHelp, "memInstructions", {10, 175}, {371, 154},
        lines({"CONVERT CYP pounds to EURO:",
               "====================",
               "1. Enter a number in the CYP pounds field (LEFT).",
               "2. Hit the ENTER key or click the CONVERT button.",
               "3. You should see the EURO conversion in the RIGHT-hand field.",
               "",
               "CONVERT  EURO to CYP pounds:",
               "====================",
               "1. Enter a number in the RIGHT-hand field.",
               "2. Hit the ENTER key or click CONVERT button.",
               "3. You should see the CYP pounds conversion in the LEFT-hand field."}));
    row("main help: change-rate picture", MainHelp, "btnChangeRate", {10, 340}, {23, 22}, none);
    // With no size given the label is free to follow its font; of its size, elements() then asks
    // only that the text fits and the label stays inside the window.
    row("main help: change-rate label", MainHelp, "lblChangeRate", {37, 345}, {}, "Change Rate");
    row("main help: change-rate note", MainHelp, "memChangeRate", {106, 344}, {275, 18},
        "This button allows you to change the current rate.");
    row("main help: on-line-rates picture", MainHelp, "btnOnlineRates", {10, 376}, {23, 22}, none);
    row("main help: on-line-rates label", MainHelp, "lblRateOnline", {36, 381}, {}, "On-line Rates");
    row("main help: on-line-rates note", MainHelp, "memOnlineRates", {107, 379}, {274, 48},
        lines({"This button will open the default webpage for viewing ",
               "ratings on-line (you can also set this address to any",
               "address of your choice -Tools > [Change Link] menu)."}));
    row("main help: exit picture", MainHelp, "btnExit", {10, 433}, {32, 32}, none);
    row("main help: exit note", MainHelp, "memExit", {106, 447}, {161, 18}, "This button exits the program.");
    row("main help: Close", MainHelp, "btnClose", {158, 488}, {75, 25}, "&Close");

    row("rate help: title", RateHelp, "lblTitle", {8, 8}, {}, "Change Rate");
    row("rate help: lead note", RateHelp, "memLead", {8, 30}, {365, 31},
        lines({"This is where you can manually change the RATE in EURO to be ", "calculated."}));
    // The underscores are the empty places of the 9.99 format that the note beside it describes:
    // one digit, a point, two digits.
    row("rate help: rate field shows its empty places", RateHelp, "txtRateInput", {7, 82}, {48, 19}, "_.__");
    // 31 high instead of 18, so that its second line shows.
    row("rate help: rate field note", RateHelp, "memRateInput", {72, 82}, {301, 31},
        lines({"Type the new rate in this field. Please keep the format  i.e. ", "'9.99'"}));
    row("rate help: save picture", RateHelp, "btnSave", {23, 122}, {32, 32}, none);
    row("rate help: save label", RateHelp, "lblSave", {27, 154}, {}, "Save");
    row("rate help: save note", RateHelp, "memSave", {72, 123}, {301, 31},
        lines({"This button allows you to SAVE the change. (You will need to ", "run the program again)"}));
    row("rate help: cancel picture", RateHelp, "btnCancel", {23, 186}, {32, 32}, none);
    row("rate help: cancel label", RateHelp, "lblCancel", {23, 218}, {}, "Cancel");
    row("rate help: cancel note", RateHelp, "memCancel", {72, 186}, {301, 31},
        lines({"This button allows you to cancel the operation and return to ", "main window."}));
    row("rate help: Close", RateHelp, "btnClose", {152, 240}, {75, 25}, "&Close");

    // Several names, such as memLead, btnSave and btnClose, occur in more than one window, so a
    // row needs both the window and the name.
    row("link help: title", LinkHelp, "lblTitle", {8, 8}, {}, "Change Link");
    row("link help: lead note", LinkHelp, "memLead", {8, 30}, {360, 31},
        lines({"This is where you can manually change the web-link of the button on ", "the main window."}));
    row("link help: link field", LinkHelp, "txtLinkInput", {8, 90}, {65, 19}, "");
    row("link help: link field note", LinkHelp, "memLinkInput", {84, 90}, {285, 18},
        "Here, you can type a new, edit or paste a web address.");
    row("link help: save picture", LinkHelp, "btnSave", {8, 131}, {32, 32}, none);
    row("link help: save label", LinkHelp, "lblSave", {12, 164}, {}, "Save");
    row("link help: save note", LinkHelp, "memSave", {84, 131}, {285, 48},
        lines({"This button saves the current entered or modified ",
               "address. (Note: the effect will work after the program ", "will be restarted)"}));
    row("link help: cancel picture", LinkHelp, "btnCancel", {8, 195}, {32, 32}, none);
    row("link help: cancel label", LinkHelp, "lblCancel", {8, 228}, {}, "Cancel");
    row("link help: cancel note", LinkHelp, "memCancel", {84, 195}, {285, 32},
        lines({"At anytime you click this button, the operation will be ", "cancelled."}));
    row("link help: Close", LinkHelp, "btnClose", {160, 248}, {75, 25}, "&Close");
}

void TestHelpWindows::elements()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QString, text);

    HelpWindow *help = window(which);
    const QWidget *widget = help->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), place);
    // Only rows with a given size are held to it. The height must then match exactly, for labels
    // too.
    if (size.isValid()) {
        QCOMPARE(widget->height(), size.height());
        // The column captions may grow when the font needs it, never shrink.
        if (qobject_cast<const QLabel *>(widget))
            QVERIFY2(widget->width() >= size.width(), qPrintable(QString::number(widget->width())));
        else
            QCOMPARE(widget->width(), size.width());
    }
    QVERIFY2(QRect(QPoint(), help->size()).contains(widget->geometry()), "outside the client area");
    QCOMPARE(shownText(widget), text);

    // A label shows all of its text.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // The size the text needs in the label's own font, whatever that is on this machine; the
        // message shows both sizes, as in 60 x 13 for 64 x 13 when a label is 4 too narrow.
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(QStringLiteral("%1 x %2 for %3 x %4")
                                .arg(label->width())
                                .arg(label->height())
                                .arg(needed.width())
                                .arg(needed.height())));
    }
}

void TestHelpWindows::notes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");

    // One colour marks the lead note at the top of each window, the other all further notes; a
    // swap between them fails.
    const QColor lead = colors::kLightGreen;
    const QColor tip = colors::kInfoTip;
    QTest::newRow("main help: lead") << int(MainHelp) << "memLead" << lead;
    QTest::newRow("main help: instructions") << int(MainHelp) << "memInstructions" << tip;
    QTest::newRow("main help: change rate") << int(MainHelp) << "memChangeRate" << tip;
    QTest::newRow("main help: on-line rates") << int(MainHelp) << "memOnlineRates" << tip;
    QTest::newRow("main help: exit") << int(MainHelp) << "memExit" << tip;
    QTest::newRow("rate help: lead") << int(RateHelp) << "memLead" << lead;
    QTest::newRow("rate help: rate field") << int(RateHelp) << "memRateInput" << tip;
    QTest::newRow("rate help: save") << int(RateHelp) << "memSave" << tip;
    QTest::newRow("rate help: cancel") << int(RateHelp) << "memCancel" << tip;
    QTest::newRow("link help: lead") << int(LinkHelp) << "memLead" << lead;
    QTest::newRow("link help: link field") << int(LinkHelp) << "memLinkInput" << tip;
    QTest::newRow("link help: save") << int(LinkHelp) << "memSave" << tip;
    QTest::newRow("link help: cancel") << int(LinkHelp) << "memCancel" << tip;
}

void TestHelpWindows::notes()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QColor, background);

    HelpWindow *help = window(which);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto *note = help->findChild<QPlainTextEdit *>(name);
    QVERIFY(note);
    QCOMPARE(note->palette().color(QPalette::Base), background);
    QCOMPARE(note->frameShape(), QFrame::NoFrame);
    // The notes can be typed in, and closeKeepsNotesAndPlace() depends on that.
    QVERIFY(!note->isReadOnly());
    // Without this, Tab would put a tab character into the note and focusAndTabOrder() could not
    // leave it.
    QVERIFY(note->tabChangesFocus());
    QVERIFY(!note->accessibleName().isEmpty());

    // Every line of the note shows whole, on one line, without scrolling.
    const QRect visible = note->viewport()->rect();
    for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor start(block);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        // A wrapped line would take a second row and push the lines below it down.
        QCOMPARE(block.layout()->lineCount(), 1);
        // The first and last caret positions stand for the whole line: once it is known not to
        // wrap, both inside the viewport means that all of it is. Empty lines are measured too,
        // since their caret has a place as well.
        QVERIFY2(visible.contains(note->cursorRect(start)) && visible.contains(note->cursorRect(end)),
                 qPrintable(block.text()));
    }
}

void TestHelpWindows::repeatedControls_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("inert"); // enabled, but clicking does nothing

    QTest::newRow("main help: every copy disabled")
        << int(MainHelp)
        << QStringList{"txtIOLeft", "btnConvert", "txtIORight", "cypIcon", "eurIcon", "btnChangeRate", "lblChangeRate",
                       "btnOnlineRates", "lblRateOnline", "btnExit"}
        << QStringList{};
    QTest::newRow("rate help: every copy disabled")
        << int(RateHelp) << QStringList{"txtRateInput", "btnSave", "lblSave", "btnCancel", "lblCancel"}
        << QStringList{};
    // Here the two pictures stay enabled, so the test clicks them instead of checking that they
    // are disabled.
    QTest::newRow("link help: field disabled, save and cancel pictures inert")
        << int(LinkHelp) << QStringList{"txtLinkInput"} << QStringList{"btnSave", "btnCancel"};
}

void TestHelpWindows::repeatedControls()
{
    QFETCH(int, which);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, inert);

    HelpWindow *help = window(which);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    for (const QString &name : disabled) {
        QWidget *widget = help->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(!widget->isEnabled(), qPrintable(name));
    }
    for (const QString &name : inert) {
        auto *picture = help->findChild<PictureButton *>(name);
        QVERIFY2(picture, qPrintable(name));
        QVERIFY2(picture->isEnabled(), qPrintable(name));
        QTest::mouseClick(picture, Qt::LeftButton);
        // The click must not close the window; a message box or an opened address is caught later
        // in cleanup().
        QVERIFY2(help->isVisible(), qPrintable(name));
    }
    // Every picture names itself and draws a picture of the program.
    for (const PictureButton *picture : help->findChildren<PictureButton *>()) {
        QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(picture->objectName()));
        QVERIFY2(QFile::exists(picture->picture()), qPrintable(picture->picture()));
        // Pictures stay out of the Tab order, which focusAndTabOrder() lists without them.
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }
}

void TestHelpWindows::focusAndTabOrder_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("order"); // first: focused when the window opens

    QTest::newRow("main help: instructions first, lead note last")
        << int(MainHelp)
        << QStringList{"memInstructions", "memChangeRate", "memOnlineRates", "memExit", "btnClose", "memLead"};
    QTest::newRow("rate help: field note first, lead note last")
        << int(RateHelp) << QStringList{"memRateInput", "memSave", "memCancel", "btnClose", "memLead"};
    QTest::newRow("link help: lead note first")
        << int(LinkHelp) << QStringList{"memLead", "memLinkInput", "memSave", "memCancel", "btnClose"};
}

void TestHelpWindows::focusAndTabOrder()
{
    QFETCH(int, which);
    QFETCH(QStringList, order);

    HelpWindow *help = window(which);
    // Twice: every opening starts again at the first note. (The window's own
    // focus widget: the test platform does not re-activate a window shown
    // again.)
    for (int opening = 1; opening <= 2; ++opening) {
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QStringList visited;
        // One step more than there are names, to see the order close into a ring: six names give
        // seven visits, the last on the first name again. Each visit ends with a Tab, so the loop
        // leaves the focus on the second name.
        for (int step = 0; step <= order.size(); ++step) {
            QWidget *focused = help->focusWidget();
            // With no focus widget the list gets a readable entry and the key goes to the window,
            // so the failure shows in the comparison below instead of as a crash.
            visited << (focused ? focused->objectName() : QStringLiteral("(none)"));
            QTest::keyClick(focused ? focused : help, Qt::Key_Tab);
        }
        QCOMPARE(visited, order + QStringList{order.first()});
        QTest::keyClick(help->focusWidget(), Qt::Key_Tab); // leave it off the first note
        help->hide();
    }
}

void TestHelpWindows::closeKeepsNotesAndPlace_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("main help") << int(MainHelp);
    QTest::newRow("rate help") << int(RateHelp);
    QTest::newRow("link help") << int(LinkHelp);
}

void TestHelpWindows::closeKeepsNotesAndPlace()
{
    QFETCH(int, which);

    HelpWindow *help = window(which);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Away from where the window opened, so that a later showing which places it afresh cannot
    // pass by chance.
    const QPoint userPlace = help->pos() + QPoint(37, 23);
    help->move(userPlace);

    // Relies on each window opening with the focus on a note, as focusAndTabOrder() expects; with
    // the focus on Close the cast would give null.
    auto *note = qobject_cast<QPlainTextEdit *>(help->focusWidget());
    QVERIFY(note);
    QTest::keyClicks(note, QStringLiteral("my own words"));
    const QString typed = note->toPlainText();
    QVERIFY(typed.contains(u"my own words"));

    // Close has to hide the window and keep it: note is used again below and would dangle if the
    // window were deleted.
    QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    QVERIFY(!help->isVisible());

    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(note->toPlainText(), typed);
    QCOMPARE(help->pos(), userPlace);
}

void TestHelpWindows::showingAgainOnlyBringsToFront()
{
    HelpWindow *help = window(MainHelp);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QWidget *close = help->findChild<QPushButton *>(QStringLiteral("btnClose"));
    // Any control but the one focused at opening would do. If showing a visible window again
    // counted as an opening, the focus would jump back to the instructions note.
    close->setFocus();
    const QPoint place = help->pos();

    help->show(); // the converter window's help picture, clicked again
    QVERIFY(help->isVisible());
    QCOMPARE(help->focusWidget(), close);
    QCOMPARE(help->pos(), place);
}

void TestHelpWindows::rateHelpWorksWhileADialogIsModal()
{
    // The Change Rate dialog shows its help from inside its own modal
    // showing; the help must take the pointer then, and closing it must
    // leave the dialog up.
    HelpWindow *help = window(RateHelp);
    // A plain dialog is enough here, because exec() makes it modal to the whole application. The
    // help window is not its child, so Qt would block it by default.
    QDialog dialog;
    dialog.resize(276, 159);

    bool helpShown = false, helpClosed = false, dialogStillUp = false, watchdogFired = false;
    // Runs inside exec(), once its event loop starts. An early return leaves the dialog open until
    // the watchdog rejects it, and the comparison with Accepted then fails.
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            return;
        help->show();
        if (!QTest::qWaitForWindowExposed(help))
            return;
        helpShown = true;

        // Through the window system, where a blocked window drops the click.
        QPushButton *close = help->findChild<QPushButton *>(QStringLiteral("btnClose"));
        // The click goes to the native window, so the button's centre is converted to window
        // coordinates. The handle can be used here because the window has been shown.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, close->mapTo(help, close->rect().center()));
        helpClosed = !help->isVisible();
        // Both states are read before accept(), which closes the dialog.
        dialogStillUp = dialog.isVisible();
        dialog.accept();
    });
    QTimer watchdog; // only guards against a hang
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &dialog, [&] {
        watchdogFired = true;
        help->hide();
        dialog.reject();
    });
    watchdog.start(20000);

    // Rejected here means the watchdog ended the wait, since nothing else in this test calls
    // reject().
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!watchdogFired);
    QVERIFY(helpShown);
    QVERIFY2(helpClosed, "the help window did not take the click while the dialog was modal");
    QVERIFY(dialogStillUp);
}

QTEST_MAIN(TestHelpWindows)
#include "tst_formHelp.moc"
