#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/regional.h"
#include "core/settings.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

#include "boxrecorder.h"
#include "testwindows.h"

// What the tests of one Change dialog share: a settings folder of their own,
// the regional settings pinned, the converter window made as the program
// makes it (its start box taken), the dialog and its help window attached to
// it, and a recorder that fails a test on any box it did not take.
class ChangeDialogFixture
{
public:
    static inline const QString kAbsent = QStringLiteral("(absent)");
    static inline const QStringList kWriteFailedLines = {
        "An error occured trying to write to the drive! Please",
        "check that you have sufficient access rights or contact", "the administrator for further support.",
        "", "Click OK to return..."};

    // A key's text in the settings file; kAbsent when it is not there.
    static QString stored(const QString &section, const QString &key)
    {
        return openSettings().readString(section, key, kAbsent);
    }

    // For initTestCase(): the converter window first (its start-up load
    // shows the last-rate box), then the dialog and its help window.
    template<class Dialog, class Help>
    void createWindows(Dialog *&dialog, Help *&help)
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
        FrmValutor = new TFrmValutor;
        QCOMPARE(m_boxes.take().size(), 1);
        dialog = new Dialog(FrmValutor);
        FrmValutor->attachDialog(dialog);
        help = new Help(FrmValutor);
        dialog->setHelpWindow(help);
        m_dialog = dialog;
        m_help = help;
    }

    // For init(): no settings file (nor the folder that refused a write), and,
    // as on a desktop, the converter window active when a dialog opens (the
    // offscreen platform leaves the focus on a hidden dialog).
    void startClean()
    {
        QDir().rmdir(settingsFilePath());
        QFile::remove(settingsFilePath());
        FrmValutor->show();
        FrmValutor->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), FrmValutor);
    }

    // For cleanup(): the dialog and its help window hidden, and no box left
    // that the test did not take.
    void finish()
    {
        m_help->hide();
        m_dialog->hide();
        const QList<MessageRecord> unexpected = m_boxes.take();
        for (const MessageRecord &box : unexpected)
            qWarning() << "unexpected box:" << box.caption << box.lines;
        QVERIFY(unexpected.isEmpty());
    }

    // Shows the dialog and waits until it is active with field focused. It
    // belongs to the converter window, so waiting for "active" alone would
    // end at once while the converter window still has the focus.
    void showDialog(QWidget *field)
    {
        m_dialog->show();
        m_dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_dialog);
        QVERIFY(field->hasFocus());
    }

    // Clicks a control of the dialog in its middle.
    void click(const char *control)
    {
        QWidget *widget = m_dialog->findChild<QWidget *>(QLatin1String(control));
        QVERIFY2(widget, control);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The boxes shown since the last call.
    QList<MessageRecord> takeBoxes() { return m_boxes.take(); }

private:
    QTemporaryDir m_config;
    BoxRecorder m_boxes;
    QDialog *m_dialog = nullptr;
    QWidget *m_help = nullptr;
};
