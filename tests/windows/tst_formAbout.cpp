// The About window: its texts, its links through the desktop's URL seam and
// the OK button.

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QUrlQuery>
#include <QTest>

#include "urlcatcher.h"

#include "core/links.h"
#include "windows/fonts.h"
#include "windows/palette.h"
#include "windows/formAbout.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

// Builds a new About window for each test and inspects its child controls by object name, so those
// names are part of what is tested. The layout and text checks read the controls directly, while
// the focus, closing and link checks send keys and clicks. A click on a link ends in m_desktop,
// which records the address so that no browser or mail program starts; its list is emptied before
// each test. Cleanup deletes the window, then fails the test if a message box was recorded on the
// way.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placesItsControls_data();
    void placesItsControls();
    void memoNamesProductAndAuthor();
    void memoLooksLikeACentredLabelButCanBeTyped();
    void linksLookLikeLinksAndShowWhole();
    void okHoldsTheFocusAndTabReachesTheMemo();
    void closesFromTheOkButton_data();
    void closesFromTheOkButton();
    void emailLabelHandsTheMailLinkToTheDesktop();
    void webLabelOpensTheMakersSite();
    void usableControlsHaveAccessibleNames();

private:
    template<typename T> T *control(const char *name) const;

    // Owned here: made in init() and deleted in cleanup(), null between tests.
    TFrmAbout *m_window = nullptr;
    // A member, so its URL handlers are in place before the first window exists and stay until the
    // last is gone.
    UrlCatcher m_desktop;
    BoxRecorder m_unexpectedBoxes;
};

// Null when no child has both this name and type T. Callers use the result at once, so name and
// type must match the window.
template<typename T> T *TestAbout::control(const char *name) const
{
    return m_window->findChild<T *>(QLatin1String(name));
}

void TestAbout::initTestCase()
{
    installApplicationFonts();
}

void TestAbout::init()
{
    m_window = new TFrmAbout;
    m_desktop.opened.clear();
}

void TestAbout::cleanup()
{
    // Deleted before the check below, because a failed QVERIFY2 returns at once and would leave
    // the window behind.
    delete m_window;
    m_window = nullptr;
    QVERIFY2(m_unexpectedBoxes.boxes().isEmpty(), qPrintable(m_unexpectedBoxes.texts()));
}

void TestAbout::placesItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size"); // invalid: sized to its text

    QTest::newRow("memo") << "Memo1" << QPoint(16, 8) << QSize(217, 80);
    QTest::newRow("e-mail caption") << "Label2" << QPoint(60, 94) << QSize();
    QTest::newRow("e-mail link") << "Label1" << QPoint(98, 94) << QSize();
    QTest::newRow("web caption") << "Label3" << QPoint(68, 113) << QSize();
    QTest::newRow("web link") << "Label4" << QPoint(98, 113) << QSize();
    QTest::newRow("OK button") << "Button1" << QPoint(88, 143) << QSize(75, 25);
}

void TestAbout::placesItsControls()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);

    QCOMPARE(m_window->windowTitle(), QStringLiteral("About"));
    QCOMPARE(m_window->size(), QSize(250, 176));
    QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    const QWidget *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), place);
    if (size.isValid())
        QCOMPARE(widget->size(), size);
    // Also catches a label sized to its text that grew past the edge: a link at x 98 has 152
    // pixels in the 250-wide window.
    QVERIFY2(QRect(QPoint(), m_window->size()).contains(widget->geometry()), "outside the client area");
}

void TestAbout::memoNamesProductAndAuthor()
{
    const QStringList lines = control<QPlainTextEdit>("Memo1")->toPlainText().split(u'\n');
    // Checked before any indexing, as an out-of-range index would end the whole run. The split
    // keeps empty parts, so blank lines count.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QStringLiteral("Valutor Currency Converter v1.0"));
    QVERIFY2(lines[1].contains(u"2007") && lines[1].contains(QLatin1String(links::kMakerName)), qPrintable(lines[1]));
    QVERIFY2(lines[3].contains(u"freeware"), qPrintable(lines[3]));
    QCOMPARE(lines[5], QLatin1String(links::kAuthorName));
    for (int empty : {2, 4, 6})
        QVERIFY2(lines[empty].isEmpty(), qPrintable(QStringLiteral("line %1").arg(empty + 1)));
}

void TestAbout::memoLooksLikeACentredLabelButCanBeTyped()
{
    m_window->show();
    // The measuring below needs the text laid out at the memo's real width, so it waits for the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *memo = control<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->palette().color(QPalette::Base), colors::kButtonFace);
    QVERIFY(!memo->isReadOnly());

    // Every written line is centred, on one line, and inside the memo.
    const QRect visible = memo->viewport()->rect();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        QTextCursor start(block);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect first = memo->cursorRect(start);
        const QRect last = memo->cursorRect(end);
        // More than one layout line would mean the text wrapped, and first and last would then lie
        // on different rows.
        QCOMPARE(block.layout()->lineCount(), 1);
        QVERIFY2(visible.contains(first) && visible.contains(last), qPrintable(block.text()));
        // Cursor rectangles and the viewport share one coordinate system, so the gaps compare
        // directly: 40 left and 42 right differ by 2 and pass, 40 and 44 fail.
        const int leftGap = first.left() - visible.left();
        const int rightGap = visible.right() - last.right();
        QVERIFY2(qAbs(leftGap - rightGap) <= 3, qPrintable(block.text()));
    }

    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("typed"));
    QVERIFY(memo->toPlainText().contains(u"typed"));
}

void TestAbout::linksLookLikeLinksAndShowWhole()
{
    const struct
    {
        const char *name;
        QString text;
    } linkLabels[] = {{"Label1", QLatin1String(links::kContactAddress)}, {"Label4", QLatin1String(links::kMakerHost)}};
    for (const auto &link : linkLabels) {
        const auto *label = control<QLabel>(link.name);
        QCOMPARE(label->text(), link.text);
        QCOMPARE(label->palette().color(QPalette::WindowText), colors::kBlue);
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // A label narrower than its text would cut the address off; the next check keeps the whole
        // label inside the window.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(link.text), link.name);
        QVERIFY2(label->geometry().right() < m_window->width(), link.name);
    }
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("e-mail:"));
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("web:"));
}

void TestAbout::okHoldsTheFocusAndTabReachesTheMemo()
{
    auto *ok = control<QPushButton>("Button1");
    auto *memo = control<QPlainTextEdit>("Memo1");
    // Twice: the focus goes back to OK at every showing. (The window's own
    // focus widget: the test platform does not re-activate a window shown
    // again.)
    for (int showing = 1; showing <= 2; ++showing) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->focusWidget(), ok);
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(m_window->focusWidget(), memo);
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(m_window->focusWidget(), ok);
        // Leaves the focus on the memo before hiding, so the second showing passes only if the
        // window itself returns it to OK.
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Tab);
        m_window->hide();
    }
}

void TestAbout::closesFromTheOkButton_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click on OK

    QTest::newRow("click on OK") << 0;
    QTest::newRow("Enter on the focused OK") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on the focused OK") << int(Qt::Key_Enter);
    QTest::newRow("Space on the focused OK") << int(Qt::Key_Space);
}

void TestAbout::closesFromTheOkButton()
{
    QFETCH(int, key);

    bool pressed = false;
    // exec() blocks, so the press is queued to run inside its event loop. If the window never
    // becomes active, pressed stays false and the watchdog ends the wait.
    QTimer::singleShot(0, m_window, [&] {
        if (!QTest::qWaitForWindowActive(m_window))
            return;
        if (key == 0)
            QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
        else
            QTest::keyClick(m_window->focusWidget(), Qt::Key(key));
        pressed = true;
    });
    bool watchdogFired = false;
    QTimer watchdog; // only guards against a hang
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, m_window, [&] {
        watchdogFired = true;
        // Hiding a dialog ends its exec(), so the test can go on and report the failure.
        m_window->hide();
    });
    watchdog.start(20000);
    m_window->exec();
    // Checked first: it tells a press that was never sent from one that did not close the window.
    QVERIFY(pressed);
    QVERIFY2(!watchdogFired, "the window stayed open");
    QVERIFY(!m_window->isVisible());
}

void TestAbout::emailLabelHandsTheMailLinkToTheDesktop()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(control<QLabel>("Label1"), Qt::LeftButton);

    // Exactly one address, and recorded by the time the click returns; this also guards first()
    // against an empty list.
    QCOMPARE(m_desktop.opened.size(), 1);
    const QUrl url = m_desktop.opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QLatin1String(links::kContactAddress));
    const QUrlQuery query(url);
    // Decoded for the comparison with plain text; the encoding itself is checked at the end.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Valutor v1.0 Query..."));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Dear ") + QLatin1String(links::kAuthorFirstName) + u',');
    // What the mail program is given: blanks encoded, nothing else in the query.
    QCOMPARE(query.queryItems().size(), 2);
    QVERIFY(!url.toEncoded().contains(' '));
}

void TestAbout::webLabelOpensTheMakersSite()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(control<QLabel>("Label4"), Qt::LeftButton);

    QCOMPARE(m_desktop.opened.size(), 1);
    const QUrl url = m_desktop.opened.first();
    QCOMPARE(url, QUrl(QLatin1String(links::kMakerSite)));
    // Ties the shown text to the target, so the label cannot name one host and open another.
    QCOMPARE(url.host(), control<QLabel>("Label4")->text());
}

void TestAbout::usableControlsHaveAccessibleNames()
{
    // The link labels are listed too, because they act on a click.
    for (const char *name : {"Button1", "Memo1", "Label1", "Label4"}) {
        const QWidget *widget = m_window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(widget);
        QVERIFY2(!widget->accessibleName().isEmpty(), name);
    }
}

QTEST_MAIN(TestAbout)
#include "tst_formAbout.moc"
