// The masked rate field: what each key does to its places, its caret and its
// modified flag, the check on Enter and what Escape restores.

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <QVBoxLayout>

#include "windows/maskedit.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

namespace {

// Semicolons split the mask into three parts: the places, a flag that keeps the literals in
// maskedText() when it is 1, and the character shown for an empty place. Positions run from 0 for
// the unit place over 1 for the point to 7, so a caret of 8 is the end.
constexpr char kRateMask[] = "0.000000;1;_";
// What maskedText() gives for a blank rate: empty places come back as spaces, not as the
// underscores on screen, and the point stays.
constexpr char kEmptyRate[] = " .      ";

QTestEventList keys(const QString &typed)
{
    QTestEventList events;
    events.addKeyClicks(typed);
    return events;
}

// QTestEventList owns its events: append copies.
QTestEventList operator+(QTestEventList first, const QTestEventList &second)
{
    // Both lists delete their events when they are destroyed, so sharing the pointers would delete
    // each event twice. The + inherited from QList would share them in just that way.
    for (const QTestEvent *event : second)
        first.append(event->clone());
    return first;
}

QTestEventList key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(k, modifiers);
    return events;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every row starts with the field
// focused under the rate mask and ends with focus on the neighbour. Both fields and the window
// live for the whole run, so a test that changes the mask relies on init() to put it back.
class TestMaskEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void otherMasks_data();
    void otherMasks();
    void enterChecksChangedEntry_data();
    void enterChecksChangedEntry();
    void escapeRestoresTextOfLastEntry();
    void comingBackFromAnotherWindowIsNotEntering();
    void pasteGoesThroughTheMask();

private:
    // cleanup() fails on any box still recorded, so a test that expects one has to take it first.
    QList<MessageRecord> takeBoxes() { return m_boxes.take(); }

    QWidget m_window;
    // Owned by m_window once the layout has taken it in, as is m_other.
    MaskEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr;
    BoxRecorder m_boxes;
};

void TestMaskEdit::initTestCase()
{
    auto *layout = new QVBoxLayout(&m_window);
    m_edit = new MaskEdit;
    m_edit->setEditMask(QString::fromLatin1(kRateMask));
    m_other = new QLineEdit;
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window.show();
    m_window.activateWindow();
    // Focus checks and focus events need an active window, so nothing may run before this
    // succeeds.
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
}

void TestMaskEdit::init()
{
    // pasteGoesThroughTheMask() sets no text of its own and depends on the state this leaves.
    m_edit->setEditMask(QString::fromLatin1(kRateMask));
    m_edit->setFocus(Qt::TabFocusReason);
    QVERIFY(m_edit->hasFocus());
}

void TestMaskEdit::cleanup()
{
    // Leaving the field here makes the setFocus() in the next init() a real entry, since focusing
    // a widget that already has focus sends no event. It also comes before the boxes are taken, so
    // one raised on leaving is caught too.
    m_other->setFocus(Qt::TabFocusReason);
    const QList<MessageRecord> unexpected = takeBoxes();
    for (const MessageRecord &box : unexpected)
        qWarning() << "unexpected box:" << box.caption << box.lines;
    QVERIFY(unexpected.isEmpty());
}

void TestMaskEdit::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("refused");

    const QString empty = QString::fromLatin1(kEmptyRate);
    const QString rate = QStringLiteral("1.708601");

    QTest::newRow("digits fill the places and skip the point")
        << empty << keys("1708601") << rate << 8 << true << 0;
    // After the 1 the caret is already at 2, past the point. The typed point is accepted without
    // moving it and doesn't count as refused.
    QTest::newRow("rate typed as it is written, point and all")
        << empty << keys("1.708601") << rate << 8 << true << 0;
    QTest::newRow("first digit puts the caret past the point")
        << empty << keys("1") << "1.      " << 2 << true << 0;
    QTest::newRow("point leaves the unit place empty")
        << empty << keys(".5") << " .5     " << 3 << true << 0;
    // 1, 7 and 0 bring the caret to 4, the second point takes it back to 2, and 9 overwrites the 7
    // there. The 0 at position 3 stays.
    QTest::newRow("point typed in the fraction goes back to the point")
        << empty << keys("1.70.9") << "1.90    " << 3 << true << 0;
    QTest::newRow("digit overwrites the place under the caret")
        << rate << key(Qt::Key_Home) + keys("2") << "2.708601" << 2 << true << 0;
    QTest::newRow("digit typed on the point goes to the place after it")
        << rate << key(Qt::Key_Home) + key(Qt::Key_Right) + keys("9") << "1.908601" << 3 << true << 0;
    QTest::newRow("letter refused")
        << empty << keys("a") << empty << 0 << false << 1;
    QTest::newRow("blank refused")
        << empty << keys(" ") << empty << 0 << false << 1;
    QTest::newRow("comma refused, the digits after it still land")
        << empty << keys("1,5") << "1.5     " << 3 << true << 1;
    QTest::newRow("minus refused") << empty << keys("-1") << "1.      " << 2 << true << 1;
    // Seven digits fill the unit place and the six after the point, which leaves the caret at 8,
    // so the last 9 is refused.
    QTest::newRow("ninth digit finds no place")
        << empty << keys("17086019") << rate << 8 << true << 1;
    QTest::newRow("backspace empties the place before the caret")
        << empty << keys("12") + key(Qt::Key_Backspace) << "1.      " << 2 << true << 0;
    // The caret stands at 2 after the 1, so backspace has to cross the point to empty position 0.
    // The flag stays set although the text equals the start again.
    QTest::newRow("digit typed and deleted leaves the field changed")
        << empty << keys("1") + key(Qt::Key_Backspace) << empty << 0 << true << 0;
    QTest::newRow("backspace at the start changes nothing")
        << rate << key(Qt::Key_Home) + key(Qt::Key_Backspace) << rate << 0 << false << 0;
    QTest::newRow("delete empties the place under the caret, the others stay")
        << rate << key(Qt::Key_Home) + key(Qt::Key_Delete) << " .708601" << 0 << true << 0;
    QTest::newRow("typing over a selection empties it first")
        << rate << key(Qt::Key_A, Qt::ControlModifier) + keys("2") << "2.      " << 2 << true << 0;
    // End puts the caret at 8 and two steps left select positions 6 and 7, the "01".
    QTest::newRow("backspace on a selection empties only the selection")
        << rate
        << key(Qt::Key_End) + key(Qt::Key_Left, Qt::ShiftModifier) + key(Qt::Key_Left, Qt::ShiftModifier)
               + key(Qt::Key_Backspace)
        << "1.7086  " << 6 << true << 0;
    QTest::newRow("undo key changes nothing")
        << rate << key(Qt::Key_Z, Qt::ControlModifier) << rate << 0 << false << 0;
}

void TestMaskEdit::typing()
{
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, modified);
    QFETCH(int, refused);

    m_edit->setMaskedText(start);
    // Created after the start text is set, so only refusals caused by the keys are counted.
    QSignalSpy rejections(m_edit, &QLineEdit::inputRejected);
    events.simulate(m_edit);

    QCOMPARE(m_edit->maskedText(), text);
    QCOMPARE(m_edit->text(), QString(text).replace(u' ', u'_')); // what the field shows
    QCOMPARE(m_edit->cursorPosition(), caret);
    QCOMPARE(m_edit->isModified(), modified);
    QCOMPARE(rejections.count(), refused);
}

void TestMaskEdit::otherMasks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("rate mask, nothing typed") << kRateMask << "" << kEmptyRate << "_.______";
    QTest::newRow("two-decimal mask") << "0.00;1;_" << "12" << "1.2 " << "1.2_";
    QTest::newRow("two-decimal mask, nothing typed") << "0.00;1;_" << "" << " .  " << "_.__";
    // With the flag at 0 the point is dropped from the text, but the empty last place still counts
    // as a space.
    QTest::newRow("literals left out of the text") << "0.00;0;_" << "12" << "12 " << "1.2_";
    QTest::newRow("another blank character") << "0.00;1;*" << "9" << "9.  " << "9.**";
    // The mask itself reads \0.0, so the first 0 is fixed text and the 5 lands in the only place,
    // after the point.
    QTest::newRow("escaped zero is a literal") << "\\0.0;1;_" << "5" << "0.5" << "0.5";
}

void TestMaskEdit::otherMasks()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    m_edit->setEditMask(mask);
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->maskedText(), text);
    QCOMPARE(m_edit->text(), shown);
}

void TestMaskEdit::enterChecksChangedEntry_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<bool>("refused");
    // A refused Enter moves the caret to the first empty place; an accepted one leaves it alone.
    QTest::addColumn<int>("caret");

    const QString empty = QString::fromLatin1(kEmptyRate);
    const QString rate = QStringLiteral("1.708601");

    QTest::newRow("one digit typed") << empty << keys("1") << true << 2;
    QTest::newRow("last place empty") << empty << keys("170860") << true << 7;
    // End moves the caret to 8 first, so the expected 0 can only come from the refusal.
    QTest::newRow("unit place emptied")
        << rate << key(Qt::Key_Home) + key(Qt::Key_Delete) + key(Qt::Key_End) << true << 0;
    QTest::newRow("complete entry") << empty << keys("1708601") << false << 8;
    // Enter checks only a modified field, so a blank one passes if nothing was typed.
    QTest::newRow("unchanged empty field") << empty << QTestEventList() << false << 0;
    QTest::newRow("unchanged complete field") << rate << key(Qt::Key_End) << false << 8;
}

void TestMaskEdit::enterChecksChangedEntry()
{
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(bool, refused);
    QFETCH(int, caret);

    m_edit->setMaskedText(start);
    events.simulate(m_edit);
    // Saved before Enter to show that the check alters neither text nor flag, whether it refuses
    // or not.
    const QString typed = m_edit->maskedText();
    const bool modified = m_edit->isModified();
    QSignalSpy rejections(m_edit, &QLineEdit::inputRejected);

    QTest::keyClick(m_edit, Qt::Key_Return);

    QCOMPARE(rejections.count(), refused ? 1 : 0);
    QCOMPARE(m_edit->cursorPosition(), caret);
    QCOMPARE(m_edit->maskedText(), typed);
    QCOMPARE(m_edit->isModified(), modified);
    const QList<MessageRecord> boxes = takeBoxes();
    if (refused) {
        // QCOMPARE returns on failure, so boxes[0] is never read from an empty list.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, MessageKind::Error);
        QCOMPARE(boxes[0].caption, QStringLiteral("Valutor Converter"));
        QCOMPARE(boxes[0].lines,
                 QStringList{QStringLiteral("Invalid input value.  Use escape key to abandon changes.")});
    } else {
        QVERIFY(boxes.isEmpty());
    }
}

void TestMaskEdit::escapeRestoresTextOfLastEntry()
{
    // The text is set while focus is elsewhere, so the entry that follows finds it in place as the
    // text to restore.
    m_other->setFocus(Qt::TabFocusReason);
    m_edit->setMaskedText(QStringLiteral("1.708601"));
    m_edit->setFocus(Qt::TabFocusReason);

    QTest::keyClicks(m_edit, "2");
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->maskedText(), QStringLiteral("1.708601"));
    QVERIFY(!m_edit->isModified());

    // Leaving the field and entering it again makes the current text the
    // one that Escape returns to, changed or not.
    QTest::keyClicks(m_edit, "3");
    m_other->setFocus(Qt::TabFocusReason);
    m_edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClicks(m_edit, "4");
    QCOMPARE(m_edit->maskedText(), QStringLiteral("4.708601"));
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->maskedText(), QStringLiteral("3.708601"));
    QVERIFY(!m_edit->isModified());
}

void TestMaskEdit::comingBackFromAnotherWindowIsNotEntering()
{
    m_edit->setMaskedText(QStringLiteral("1.708601"));
    m_other->setFocus(Qt::TabFocusReason);
    // This entry fixes 1.708601 as the text for Escape. If regaining the window counted as another
    // entry, Escape would bring back the text with the 5 in it.
    m_edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m_edit, "5");

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    m_window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
    QVERIFY(m_edit->hasFocus());

    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->maskedText(), QStringLiteral("1.708601"));
}

void TestMaskEdit::pasteGoesThroughTheMask()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5x7"));
    QSignalSpy rejections(m_edit, &QLineEdit::inputRejected);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    // The characters act as if typed: 2 and the point bring the caret to 2, 5 fills that place, x
    // is refused and 7 goes into position 3.
    QCOMPARE(m_edit->maskedText(), QStringLiteral("2.57    "));
    QCOMPARE(rejections.count(), 1);
    QVERIFY(m_edit->isModified());
}

// Builds the QApplication before the test object, which the QWidget member needs.
QTEST_MAIN(TestMaskEdit)
#include "tst_maskedit.moc"
