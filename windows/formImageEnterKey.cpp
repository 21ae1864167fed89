#include "formImageEnterKey.h"
#include "ui_formImageEnterKey.h"

#include "jpegimage.h"
#include "palette.h"
#include "translations.h"
#include "windowsystem.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QPixmap>


TFrmEnterKeyPic::TFrmEnterKeyPic(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmEnterKeyPic)
{
    ui->setupUi(this);
    makeFixedDialog(this);
    applyDesignedLook(this);

    // A missing or damaged picture leaves the frame empty; the window still
    // works and closes as usual.
    QFile picture(pictureResource());
    if (picture.open(QIODevice::ReadOnly)) {
        const QImage image = decodeJpeg(picture.readAll());
        if (!image.isNull())
            ui->Image1->setPixmap(QPixmap::fromImage(image));
    }
    ui->Image1->installEventFilter(this);
}

QString TFrmEnterKeyPic::pictureResource()
{
    // The caption in the picture names the Enter keys in the windows' language.
    return localizedResource(QString::fromLatin1(kPictureResource));
}

TFrmEnterKeyPic::~TFrmEnterKeyPic()
{
    delete ui;
}

void TFrmEnterKeyPic::FormMouseLeave()
{
    // Hides the window at once, which also ends a modal showing.
    reject();
}

void TFrmEnterKeyPic::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    QDialog::showEvent(event);
}

void TFrmEnterKeyPic::leaveEvent(QEvent *event)
{
    QDialog::leaveEvent(event);
    closeIfPointerOutside(this);
}

bool TFrmEnterKeyPic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Image1 && event->type() == QEvent::Leave)
        closeIfPointerOutside(ui->Image1);
    return QDialog::eventFilter(watched, event);
}

void TFrmEnterKeyPic::closeIfPointerOutside(const QWidget *left)
{
    if (!isVisible())
        return;
    const QRect area(left->mapToGlobal(QPoint(0, 0)), left->size());
    if (!area.contains(QCursor::pos()))
        FormMouseLeave();
}
