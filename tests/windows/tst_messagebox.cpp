// The program's message boxes: the real box behind the test hook (icon,
// caption, one OK button, the lines, the keys that close it, whom it belongs
// to), the full stop the failure box adds to its text, the drive box shown
// when a settings access fails, and the boxes answered as the program ends on
// a signal.

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "core/errors.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

Q_DECLARE_METATYPE(MessageKind)

namespace {

// What a real box showed while it was open.
struct SeenBox
{
    bool appeared = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons; // their texts without access-letter marks
    bool okIsDefault = false;
    Qt::WindowModality modality = Qt::NonModal;
    bool staysOnTop = false;
    QWidget *parent = nullptr;
    bool closedByTheUser = false; // the click or key closed it
};

// How the test closes the box: a click on OK, or a key.
enum class Close { ClickOk, Return, Escape };

QMessageBox *openMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Runs show(), which opens a modal box and returns when it is closed; while
// the box is open, looks at it and closes it the given way. A box the way did
// not close is closed by the test so that show() returns.
SeenBox watchBox(const std::function<void()> &show, Close close)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox *box = openMessageBox();
        if (!box)
            return;
        poll.stop();
        seen.appeared = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text().remove(QLatin1Char('&'));
        seen.okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        seen.modality = box->windowModality();
        seen.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.parent = box->parentWidget();

        switch (close) {
        case Close::ClickOk:
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case Close::Return:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Close::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
        seen.closedByTheUser = !box->isVisible();
        if (!seen.closedByTheUser)
            box->done(QMessageBox::Ok);
    });
    poll.start();
    show();
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Close)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void realBoxShowsKindAndLines_data();
    void realBoxShowsKindAndLines();
    void realFailureBoxCarriesTheApplicationTitle();
    void boxWithoutOwnerBelongsToTheOpenModalDialog();
    void failureTextGetsFullStop_data();
    void failureTextGetsFullStop();
    void failedSettingsAccessShowsTheDriveBox_data();
    void failedSettingsAccessShowsTheDriveBox();
    // Last: from it on, every box is answered at once.
    void endingAnswersEveryBox();
};

void TestMessageBox::realBoxShowsKindAndLines_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Close>("close");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");

    QTest::newRow("information, closed by clicking OK")
        << MessageKind::Information << QStringList({"The last rate used with this program was:", "", "EURO 2"})
        << Close::ClickOk << int(QMessageBox::Information) << "Information";
    QTest::newRow("warning, closed with Enter")
        << MessageKind::Warning << QStringList({"One line"}) << Close::Return << int(QMessageBox::Warning)
        << "Warning";
    QTest::newRow("error, closed with Escape, markup shown as it is")
        << MessageKind::Error << QStringList({"<b>not bold</b> & more", "", "Click OK to return..."})
        << Close::Escape << int(QMessageBox::Critical) << "Error";
}

void TestMessageBox::realBoxShowsKindAndLines()
{
    QFETCH(MessageKind, kind);
    QFETCH(QStringList, lines);
    QFETCH(Close, close);
    QFETCH(int, icon);
    QFETCH(QString, title);

    const SeenBox seen = watchBox([&] { showMessage(kind, lines); }, close);
    QVERIFY(seen.appeared);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, lines.join(QLatin1Char('\n')));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QStringList({"OK"}));
    QVERIFY(seen.okIsDefault);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.staysOnTop);
    QVERIFY(seen.closedByTheUser);
    QVERIFY(!openMessageBox());
}

void TestMessageBox::realFailureBoxCarriesTheApplicationTitle()
{
    const SeenBox seen = watchBox([] { showFailure(QStringLiteral("Invalid input value")); }, Close::ClickOk);
    QVERIFY(seen.appeared);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Valutor Converter"));
    QCOMPARE(seen.text, QStringLiteral("Invalid input value."));
    QCOMPARE(seen.buttons, QStringList({"OK"}));
    QVERIFY(seen.closedByTheUser);
}

void TestMessageBox::boxWithoutOwnerBelongsToTheOpenModalDialog()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Opened behind the modal dialog, the box could not be reached; this holds
    // too while another program has the focus and no window of ours is active.
    // Qt 6.5 deprecates this call in favour of QWidget::activateWindow(),
    // which cannot leave no window active; Qt 6.4 has nothing newer.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    SeenBox seen = watchBox([] { showMessage(MessageKind::Warning, {QStringLiteral("Saved")}); }, Close::ClickOk);
    QCOMPARE(seen.parent, &dialog);

    // An owner given by the caller wins.
    seen = watchBox([&] { showMessage(MessageKind::Warning, {QStringLiteral("Saved")}, &window); }, Close::ClickOk);
    QCOMPARE(seen.parent, &window);
}

void TestMessageBox::failureTextGetsFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Characters that sort after the full stop.
    QTest::newRow("letter") << "Invalid input value" << QStringList({"Invalid input value."});
    QTest::newRow("digit") << "Rate 2" << QStringList({"Rate 2."});
    QTest::newRow("slash, the first after the full stop") << "a/" << QStringList({"a/."});
    QTest::newRow("question mark") << "Why?" << QStringList({"Why?."});
    QTest::newRow("closing bracket") << "[x]" << QStringList({"[x]."});
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("Caf\u00e9") << QStringList({QString::fromUtf8("Caf\u00e9.")});
    // The full stop itself and characters that sort before it.
    QTest::newRow("full stop") << "Invalid input value.  Use escape key to abandon changes."
                               << QStringList({"Invalid input value.  Use escape key to abandon changes."});
    QTest::newRow("hyphen, the last before the full stop") << "a-" << QStringList({"a-"});
    QTest::newRow("exclamation mark") << "Stop!" << QStringList({"Stop!"});
    QTest::newRow("closing parenthesis") << "(x)" << QStringList({"(x)"});
    QTest::newRow("comma") << "a," << QStringList({"a,"});
    QTest::newRow("blank") << "a " << QStringList({"a "});
    QTest::newRow("empty") << "" << QStringList({""});
    // Only the last character of the whole text counts.
    QTest::newRow("two lines") << "First.\nsecond" << QStringList({"First.", "second."});
    QTest::newRow("ends with a line break") << "First\n" << QStringList({"First", ""});
}

void TestMessageBox::failureTextGetsFullStop()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    BoxRecorder recorder;
    showFailure(text);
    const QList<MessageRecord> boxes = recorder.take();

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, MessageKind::Error);
    QCOMPARE(boxes[0].caption, QStringLiteral("Valutor Converter"));
    QCOMPARE(boxes[0].lines, lines);
}

void TestMessageBox::failedSettingsAccessShowsTheDriveBox_data()
{
    QTest::addColumn<int>("failure"); // 0 none, 1 a standard exception, 2 anything else
    QTest::addColumn<bool>("returnToWindow");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("succeeds") << 0 << true << QString();
    QTest::newRow("standard exception, back to the window") << 1 << true << "Click OK to return...";
    QTest::newRow("standard exception, program closes") << 1 << false << "The program will now close...";
    QTest::newRow("anything thrown is caught too") << 2 << true << "Click OK to return...";
    QTest::newRow("file that may be damaged, program closes") << 3 << false << "The program will now close...";
}

void TestMessageBox::failedSettingsAccessShowsTheDriveBox()
{
    QFETCH(int, failure);
    QFETCH(bool, returnToWindow);
    QFETCH(QString, lastLine);

    BoxRecorder recorder;
    bool finished = false;
    const bool succeeded = guardSettingsAccess(
        returnToWindow ? AfterDriveError::ReturnToWindow : AfterDriveError::ProgramCloses, [&] {
            if (failure == 1)
                throw std::runtime_error("refused");
            if (failure == 2)
                throw 42;
            if (failure == 3)
                throw SettingsDamagedError("cut midway");
            finished = true;
        });
    const QList<MessageRecord> boxes = recorder.take();

    QCOMPARE(succeeded, failure == 0);
    QCOMPARE(finished, failure == 0); // a failure skips the rest of the access
    if (failure == 0) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, MessageKind::Error);
    QStringList expected = driveErrorLines(returnToWindow ? AfterDriveError::ReturnToWindow
                                                          : AfterDriveError::ProgramCloses);
    if (failure == 3) {
        expected.insert(expected.size() - 1, QStringLiteral("The settings file may be damaged."));
        expected.insert(expected.size() - 1, QString());
    }
    QCOMPARE(boxes[0].lines, expected);
    QCOMPARE(boxes[0].lines.first(), QStringLiteral("An error occured trying to write to the drive! Please"));
    QCOMPARE(boxes[0].lines.last(), lastLine);
}

void TestMessageBox::endingAnswersEveryBox()
{
    // A box waits, and a second one opens while it does (as a drive box may
    // over a dialog's). The ending answers both, innermost first. A box
    // still up after five seconds is closed here so the test fails, not
    // hangs.
    QStringList returned;
    bool bothUp = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        while (QMessageBox *box = openMessageBox())
            box->done(QMessageBox::Ok);
    });
    rescue.start(5000);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            int up = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                up += qobject_cast<QMessageBox *>(widget) && widget->isVisible() ? 1 : 0;
            bothUp = up == 2;
            answerMessageBoxes();
        });
        showMessage(MessageKind::Error, {QStringLiteral("inner")});
        returned << QStringLiteral("inner");
    });
    showMessage(MessageKind::Information, {QStringLiteral("outer")});
    returned << QStringLiteral("outer");
    QVERIFY(bothUp);
    QVERIFY2(rescue.isActive(), "the boxes were not answered");
    QCOMPARE(returned, QStringList({"inner", "outer"}));
    QVERIFY(!openMessageBox());

    // A box asked for later is answered without being shown.
    const SeenBox later = watchBox([] { showMessage(MessageKind::Error, {QStringLiteral("later")}); }, Close::ClickOk);
    QVERIFY(!later.appeared);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
