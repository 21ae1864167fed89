// The amount fields' typing limit: typing never makes the text longer than
// the limit, nor a longer text (a result put in by the program) longer still.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "core/regional.h"
#include "windows/controls.h"

// Drives AmountEdit through simulated key presses, the clipboard and its edit menu, and compares
// the text left in the field. The typing rows place a text, caret and selection, then type; the
// paste rows set a currency and a decimal separator, then paste the same text twice by different
// routes. The decimal separator belongs to settings shared by the whole process, so the paste test
// puts the saved ones back. The clipboard is shared as well, so each test that pastes fills it
// first. Declaring the currency as a metatype lets it be a data column.
Q_DECLARE_METATYPE(DocumentCurrency)

namespace {
constexpr int kLimit = 13;
// Exactly kLimit characters long, so one more must be refused; a change of the limit needs a
// change here too.
const QString kThirteen = QStringLiteral("9999999999999");
const QString kResult = QStringLiteral("17084601708599.99"); // 17 characters
} // namespace

class TestAmountEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void pastingPastTheLimitIsRefused();
    void pastedDocumentAmounts_data();
    void pastedDocumentAmounts();
};

void TestAmountEdit::typing_data()
{
    QTest::addColumn<QString>("placed");   // text the program put in
    QTest::addColumn<int>("cursor");       // caret before typing; -1: end
    QTest::addColumn<int>("selected");     // characters selected from there
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty field stops at the limit") << QString() << -1 << 0 << QStringLiteral("12345678901234567890")
                                                    << QStringLiteral("1234567890123");
    QTest::newRow("full field takes no more") << kThirteen << -1 << 0 << QStringLiteral("1") << kThirteen;
    QTest::newRow("long result does not grow at its end")
        << kResult << -1 << 0 << QStringLiteral("0123456789") << kResult;
    QTest::newRow("long result does not grow in its middle")
        << kResult << 3 << 0 << QStringLiteral("5") << kResult;
    QTest::newRow("long result: a selected character can be replaced")
        << kResult << 0 << 1 << QStringLiteral("2") << QStringLiteral("27084601708599.99");
    // Replacing "17084" by "1" takes the text from 17 to 13 characters, so the other five keys are
    // refused.
    QTest::newRow("long result shrunk by typing over a selection then keeps the limit")
        << kResult << 0 << 5 << QStringLiteral("123456") << QStringLiteral("1601708599.99");
    // Two characters placed leave room for eleven of the twelve typed, so the last 4 is dropped.
    QTest::newRow("short text grows up to the limit")
        << QStringLiteral("12") << -1 << 0 << QStringLiteral("345678901234") << QStringLiteral("1234567890123");
}

void TestAmountEdit::typing()
{
    QFETCH(QString, placed);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    AmountEdit field;
    field.setTypingLimit(kLimit);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    field.setText(placed);
    QCOMPARE(field.text(), placed); // the program may place a longer text
    // A cursor of -1 means the end. Rows that select must give a real position, since setSelection
    // below takes the same number as its start.
    field.setCursorPosition(cursor < 0 ? int(placed.size()) : cursor);
    if (selected > 0)
        field.setSelection(cursor, selected);
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), expected);
    // Backspace still edits a long text.
    QTest::keyClick(&field, Qt::Key_End);
    // End has dropped any selection and put the caret last, so Backspace removes one final
    // character; an empty expectation stays empty.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), expected.chopped(expected.isEmpty() ? 0 : 1));
}

void TestAmountEdit::pastingPastTheLimitIsRefused()
{
    AmountEdit field;
    field.setTypingLimit(kLimit);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    field.setText(kResult);
    field.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), kResult);
    // The clipboard still holds 123. setText leaves the caret at the end, and 2 + 3 characters are
    // within 13, so this shows that the refusal above came from the length.
    field.setText(QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("12123"));
}

// A document amount in the field's currency goes in as the plain amount
// with the locale's separator, by the keyboard and by the edit menu; any
// other text goes in as it stands.
void TestAmountEdit::pastedDocumentAmounts_data()
{
    QTest::addColumn<DocumentCurrency>("field");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    const auto pound = DocumentCurrency::Pound;
    const auto euro = DocumentCurrency::Euro;
    QTest::newRow("pound mark, point locale") << pound << "." << QStringLiteral("ΛΚ1.000,00") << "1000.00";
    // The separator follows the locale, not the pasted text: the same amount gives a point in the
    // row above and a comma here.
    QTest::newRow("pound mark, comma locale") << pound << "," << QStringLiteral("ΛΚ1.000,00") << "1000,00";
    QTest::newRow("whole units") << pound << "." << QStringLiteral("Λ.Κ.600,-") << "600";
    QTest::newRow("euro field") << euro << "," << QStringLiteral("€ 2.500,50") << "2500,50";
    QTest::newRow("other currency's mark as it stands") << pound << "." << QStringLiteral("€ 12,50")
                                                        << QStringLiteral("€ 12,50");
    QTest::newRow("ambiguous as it stands") << pound << "." << QStringLiteral("£15.000") << QStringLiteral("£15.000");
    QTest::newRow("no mark as it stands") << pound << "." << QStringLiteral("1.000,00") << "1.000,00";
    QTest::newRow("plain amount") << euro << "." << QStringLiteral("12.44") << "12.44";
}

void TestAmountEdit::pastedDocumentAmounts()
{
    QFETCH(DocumentCurrency, field);
    QFETCH(QString, separator);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    const RegionalSettings saved = regionalSettings();
    RegionalSettings settings = saved;
    settings.decimalSeparator = separator.front();
    setRegionalSettings(settings);
    // A failed QCOMPARE or QVERIFY returns from the function at once; the guard still restores the
    // settings for later rows.
    const auto restore = qScopeGuard([&] { setRegionalSettings(saved); });

    AmountEdit edit;
    edit.setTypingLimit(kLimit);
    edit.setCurrency(field);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), expected);

    // The edit menu's Paste, over the whole text.
    edit.setText(QStringLiteral("9"));
    edit.selectAll();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    // The menu must be open as a child of the field without blocking: sendEvent has to return
    // before an entry can be triggered.
    QMenu *menu = edit.findChild<QMenu *>();
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // Qt may append the shortcut to the label after a tab, so only its start is compared.
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(edit.text(), expected);
}

QTEST_MAIN(TestAmountEdit)
#include "tst_amountedit.moc"
