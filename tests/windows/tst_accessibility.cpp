// What a screen reader gets: every control a person can focus or click has a
// name, in every window and menu, and the status bar's panels are named by
// what they show, with every change announced.

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "testwindows.h"
#include "windows/fonts.h"
#include "core/regional.h"
#include "windows/controls.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"
#include "windows/programWindows.h"

#include "ownedwindows.h"
#include "boxrecorder.h"

namespace {

// Name changes seen by the screen reader, per object.
QList<QPair<QObject *, QAccessible::Event>> g_events;

void recordEvent(QAccessibleEvent *event)
{
    g_events.append({event->object(), event->type()});
}

bool isUsable(QAccessibleInterface *item)
{
    const QAccessible::State state = item->state();
    if (state.invisible || state.disabled)
        return false;
    if (state.focusable)
        return true;
    QAccessibleActionInterface *actions = item->actionInterface();
    return actions && (actions->actionNames().contains(QAccessibleActionInterface::pressAction())
                       || actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// The usable controls below item that have no name, as "role of parent".
void collectNameless(QAccessibleInterface *item, const QString &path, QStringList &nameless)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface *child = item->child(i);
        if (!child)
            continue;
        const QObject *object = child->object();
        const QString here = path + u'/'
            + (object && !object->objectName().isEmpty() ? object->objectName()
                                                          : QStringLiteral("#%1 (role %2)").arg(i).arg(child->role()));
        if (isUsable(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            nameless << here;
        collectNameless(child, here, nameless);
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void usableControlsHaveNames_data();
    void usableControlsHaveNames();
    void statusPanelsAreNamedByWhatTheyShow();

private:
    QTemporaryDir m_config;
    BoxRecorder m_boxes; // the start box is answered at once
};

void TestAccessibility::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // A point locale, so that the rate panel's text is known whatever the
    // machine's locale is.
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    installApplicationFonts();
    createTestWindows();
    QAccessible::installUpdateHandler(recordEvent);
    // Where a screen reader's bus is up, Qt switches accessibility on once
    // it has reached the bus; elsewhere (offscreen) events go nowhere.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    delete FrmValutor;
    FrmValutor = nullptr;
}

void TestAccessibility::usableControlsHaveNames_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::newRow("converter window") << static_cast<QWidget *>(FrmValutor);
    QTest::newRow("pop-up menu") << static_cast<QWidget *>(FrmValutor->popupMenu());
    for (QMenu *menu : FrmValutor->menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (!menu->title().isEmpty())
            QTest::newRow(qPrintable(QStringLiteral("menu ") + menu->title())) << static_cast<QWidget *>(menu);
    }
    addOwnedWindowRows();
}

void TestAccessibility::usableControlsHaveNames()
{
    QFETCH(QWidget *, window);
    if (auto *menu = qobject_cast<QMenu *>(window))
        menu->popup(QPoint(10, 10));
    else
        window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    QStringList nameless;
    collectNameless(root, window->objectName(), nameless);
    window->hide();
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));
}

void TestAccessibility::statusPanelsAreNamedByWhatTheyShow()
{
    // The keys below go to the field itself, so the window needs to be on
    // screen, not active: with no window manager, activation after the other
    // windows came and went is up to the X server's timing.
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
    QLabel *panels[] = {FrmValutor->findChild<QLabel *>(QStringLiteral("statusPanel0")),
                        FrmValutor->findChild<QLabel *>(QStringLiteral("statusPanel1"))};
    QVERIFY(panels[0] && panels[1]);
    const auto nameOf = [](QLabel *panel) {
        return QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(panels[0]), QStringLiteral("Status: Ready..."));
    QCOMPARE(nameOf(panels[1]), QStringLiteral("Rate: 1.708601"));

    const auto announced = [&panels] {
        int count = 0;
        for (const auto &[object, type] : std::as_const(g_events)) {
            if (object == panels[0]
                && (type == QAccessible::NameChanged || type == QAccessible::TextUpdated
                    || type == QAccessible::ValueChanged))
                ++count;
        }
        return count;
    };
    auto *left = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIOLeft"));
    QVERIFY(left);
    const struct
    {
        std::function<void()> act;
        QString shown;
    } steps[] = {
        {[left] { QTest::keyClicks(left, "100"); }, QStringLiteral("Status: Converting CYP pounds to EURO...")},
        {[left] { QTest::keyClick(left, Qt::Key_Return); }, QStringLiteral("Status: Converted!")},
    };
    for (const auto &step : steps) {
        g_events.clear();
        step.act();
        QCOMPARE(FrmValutor->statusText(0), step.shown);
        QCOMPARE(nameOf(panels[0]), step.shown);
        QVERIFY2(announced() > 0 || !QAccessible::isActive(), qPrintable(step.shown + QStringLiteral(" was not announced")));
    }
    QCOMPARE(nameOf(panels[1]), QStringLiteral("Rate: 1.708601"));
    FrmValutor->hide();
    if (!QAccessible::isActive())
        QSKIP("this platform has no accessibility: changes are announced to nobody");
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
