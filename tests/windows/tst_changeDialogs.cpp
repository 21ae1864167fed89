// What the Change Rate and Change Link dialogs share as modal dialogs of the
// converter window: keys never close them, and their help windows take
// input while the dialog is modal. One row per dialog.

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/regional.h"
#include "testwindows.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/programWindows.h"

#include "boxrecorder.h"
#include "inputrecorder.h"

Q_DECLARE_METATYPE(QDialog *)

class TestChangeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void keysNeverCloseTheDialog_data();
    void keysNeverCloseTheDialog();
    void helpWindowTakesInputWhileDialogIsModal_data();
    void helpWindowTakesInputWhileDialogIsModal();

private:
    void addDialogRows();

    QTemporaryDir m_config;
    BoxRecorder m_boxes;
};

void TestChangeDialogs::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    createTestWindows();
    QCOMPARE(m_boxes.take().size(), 1); // the start box
}

void TestChangeDialogs::init()
{
    // As on a desktop, the converter window has the focus when a dialog
    // opens (the offscreen platform leaves it on a hidden dialog).
    FrmValutor->show();
    FrmValutor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FrmValutor);
}

void TestChangeDialogs::cleanup()
{
    for (QWidget *window : {static_cast<QWidget *>(frmRatesHelp), static_cast<QWidget *>(frmLinkHelp),
                            static_cast<QWidget *>(FrmRates), static_cast<QWidget *>(frmLink)})
        window->hide();
    QVERIFY2(m_boxes.boxes().isEmpty(), qPrintable(m_boxes.texts()));
}

void TestChangeDialogs::cleanupTestCase()
{
    delete FrmValutor; // owns the other windows
    FrmValutor = nullptr;
}

void TestChangeDialogs::addDialogRows()
{
    QTest::addColumn<QDialog *>("dialog");
    QTest::addColumn<QWidget *>("help");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("restoredText"); // the field's text after its Escape; null: not checked
    QTest::newRow("Change Rate") << static_cast<QDialog *>(FrmRates) << static_cast<QWidget *>(frmRatesHelp)
                                 << "txtRateInput" << " .      ";
    QTest::newRow("Change Link") << static_cast<QDialog *>(frmLink) << static_cast<QWidget *>(frmLinkHelp)
                                 << "txtLinkInput" << QString();
}

void TestChangeDialogs::keysNeverCloseTheDialog_data()
{
    addDialogRows();
}

// Enter and Escape act on the field only, so no other control may take the
// focus (a push button would take Enter as its click). The first Escape
// restores the field; the second reaches the dialog, which stays open.
void TestChangeDialogs::keysNeverCloseTheDialog()
{
    QFETCH(QDialog *, dialog);
    QFETCH(QString, fieldName);
    QFETCH(QString, restoredText);
    QWidget *field = dialog->findChild<QWidget *>(fieldName);
    QVERIFY(field);
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        if (child != field)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    bool stillOpen = false;
    QTimer::singleShot(0, dialog, [&] {
        const auto ending = qScopeGuard([dialog] { dialog->reject(); });
        QTest::keyClicks(field, "1708601");
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_Enter);
        stillOpen = dialog->isVisible();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    if (!restoredText.isNull()) // the masked field shows its text with its mask
        QCOMPARE(field->property("maskedText").toString(), restoredText);
}

void TestChangeDialogs::helpWindowTakesInputWhileDialogIsModal_data()
{
    addDialogRows();
}

// The help window of a modal dialog is the one other window that takes
// input meanwhile.
void TestChangeDialogs::helpWindowTakesInputWhileDialogIsModal()
{
    QFETCH(QDialog *, dialog);
    QFETCH(QWidget *, help);
    InputRecorder converterInput(FrmValutor);
    InputRecorder helpInput(help);
    bool dialogOpenWithHelp = false;

    QTimer::singleShot(0, dialog, [&] {
        const auto ending = qScopeGuard([dialog] { dialog->reject(); });
        QWidget *button = dialog->findChild<QWidget *>(QStringLiteral("btnHelp"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        dialogOpenWithHelp = dialog->isVisible() && help->isVisible();

        // Input as the window system delivers it, which modality filters.
        QTest::mouseClick(FrmValutor->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
    });
    dialog->exec();

    QVERIFY(dialogOpenWithHelp);
    QVERIFY(converterInput.received.isEmpty()); // the dialog is modal...
    QCOMPARE(helpInput.received,                // ...yet its help window works
             (QSet<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    QVERIFY(help->isVisible()); // and stays open after the dialog
}

QTEST_MAIN(TestChangeDialogs)
#include "tst_changeDialogs.moc"
