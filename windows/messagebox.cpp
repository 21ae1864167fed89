#include "messagebox.h"

#include "core/errors.h"
#include "palette.h"
#include "placement.h"
#include "windowsystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QList>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

namespace {

MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}

// Set once the program is ending: boxes are answered as OK at once.
bool answeringBoxes = false;
// The boxes up, innermost last (a box can open while another waits).
QList<QMessageBox *> openBoxes;
// While a box waits to be shown until its border is known: what it waits in.
QEventLoop *borderWait = nullptr;

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The classic box: centred on the screen, outer frame included, with a
// close box only; a box that belongs to a window keeps out of the taskbar.
class ScreenCentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box takes its final size here. Qt's own centring by its guess
        // of the frame is left out: the box is placed below, and a window
        // manager that takes no move would answer that first move by
        // putting the box in its corner.
        setAttribute(Qt::WA_Moved);
        QMessageBox::showEvent(event);
        setWindowBorder(this, WindowBorder::CloseBoxOnly);
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner)
            keepOutOfTaskbar(this);
        // Qt's centring would also have chosen the screen: the owner's, or
        // else the one under the mouse pointer.
        const QScreen *shownOn = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
        if (!shownOn)
            shownOn = QGuiApplication::primaryScreen();
        if (!shownOn)
            return;
        const QRect area = shownOn->geometry();
        DialogPlacement::placeFrameAt(
            this,
            [area](const QSize &frame) {
                return QPoint(area.left() + (area.width() - frame.width()) / 2,
                              area.top() + (area.height() - frame.height()) / 2);
            },
            DialogPlacement::borderOf(this, owner));
    }
};

void tellOnStandardError(const MessageRecord &record)
{
    const QByteArray text = (record.caption + QStringLiteral(": ") + record.lines.join(u' ')).toLocal8Bit();
    std::fprintf(stderr, "valutor: %s\n", text.constData());
}

// The first box of all gets its border from the window manager before it is
// mapped, or stays transparent until it is framed and placed: it appears
// where it stays. The event loop runs meanwhile, as it does while the box is
// up.
void waitForBorder(QMessageBox *box, const QWidget *owner)
{
    box->winId();
    setWindowBorder(box, WindowBorder::CloseBoxOnly);
    if (owner)
        keepOutOfTaskbar(box);
    QEventLoop waiting;
    if (!readyToPlace(box, [&waiting] { waiting.quit(); }))
        return;
    borderWait = &waiting;
    waiting.exec();
    borderWait = nullptr;
}

void present(const MessageRecord &record, QWidget *parent)
{
    if (const MessageHook &hook = messageHook()) {
        hook(record);
        return;
    }
    if (answeringBoxes) {
        tellOnStandardError(record);
        return;
    }
    if (!parent)
        parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();

    ScreenCentredBox box(iconOf(record.kind), record.caption, record.lines.join(QLatin1Char('\n')),
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // The converter window stays on top of other windows; its boxes must not
    // open behind it.
    keepOnTop(&box);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    applyDesignedLook(&box);
    // Its native window is made at this size; a window manager may frame it
    // by that first size before the box takes its own as it is shown.
    box.adjustSize();
    openBoxes.append(&box);
    waitForBorder(&box, parent ? parent->window() : nullptr);
    // The program began to end while the box waited: it is answered unseen.
    if (answeringBoxes)
        tellOnStandardError(record);
    else
        box.exec();
    openBoxes.removeOne(&box);
    // The window the box was shown over has the keyboard again (without a
    // window manager nothing else gives it back).
    if (parent && parent->window()->isVisible() && !QApplication::activePopupWidget())
        parent->window()->activateWindow();
}

} // namespace

QString messageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QCoreApplication::translate("MessageBox", "Information");
    case MessageKind::Warning:
        return QCoreApplication::translate("MessageBox", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("MessageBox", "Error");
    }
    return {};
}

QString applicationTitle()
{
    return QCoreApplication::translate("MessageBox", kApplicationTitle);
}

QStringList messageLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

QStringList driveErrorLines(AfterDriveError after)
{
    if (after == AfterDriveError::ProgramCloses) {
        //: The box when the settings file cannot be written, before the program ends. Lines 1 to 3 and 5:
        //: up to 300 pixels each (some 45 characters); keep the empty line 4.
        return messageLines(QCoreApplication::translate("MessageBox",
                                                        "An error occured trying to write to the drive! Please\n"
                                                        "check that you have sufficient access rights or contact\n"
                                                        "the administrator for further support.\n"
                                                        "\n"
                                                        "The program will now close..."));
    }
    //: The box when the settings file cannot be written; the window stays open. Lines 1 to 3 and 5:
    //: up to 300 pixels each (some 45 characters); keep the empty line 4.
    return messageLines(QCoreApplication::translate("MessageBox",
                                                    "An error occured trying to write to the drive! Please\n"
                                                    "check that you have sufficient access rights or contact\n"
                                                    "the administrator for further support.\n"
                                                    "\n"
                                                    "Click OK to return..."));
}

bool guardSettingsAccess(AfterDriveError after, const std::function<void()> &access, QWidget *parent)
{
    try {
        access();
        return true;
    } catch (const SettingsDamagedError &) {
        QStringList lines = driveErrorLines(after);
        lines.insert(lines.size() - 1, QCoreApplication::translate("MessageBox", "The settings file may be damaged."));
        lines.insert(lines.size() - 1, QString());
        showMessage(MessageKind::Error, lines, parent);
    } catch (...) {
        showMessage(MessageKind::Error, driveErrorLines(after), parent);
    }
    return false;
}

void showMessage(MessageKind kind, const QStringList &lines, QWidget *parent)
{
    present({kind, messageCaption(kind), lines}, parent);
}

void showFailure(const QString &text, QWidget *parent)
{
    QString shown = text;
    if (!shown.isEmpty() && shown.back() > QLatin1Char('.'))
        shown += QLatin1Char('.');
    present({MessageKind::Error, applicationTitle(), shown.split(QLatin1Char('\n'))},
            parent);
}

void answerMessageBoxes()
{
    answeringBoxes = true;
    if (borderWait)
        borderWait->quit();
    // Innermost first; each exec() returns as the one inside it has.
    for (qsizetype i = openBoxes.size() - 1; i >= 0; --i) {
        if (QAbstractButton *ok = openBoxes[i]->button(QMessageBox::Ok))
            ok->click();
    }
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}
