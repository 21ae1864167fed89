#include "formImageEnterKey.h"
#include "ui_formImageEnterKey.h"

#include "jpegimage.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QPixmap>

TFrmEnterKeyPic *FrmEnterKeyPic = nullptr;

namespace {
constexpr int kClientWidth = 492;
constexpr int kClientHeight = 285;
} // namespace

TFrmEnterKeyPic::TFrmEnterKeyPic(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmEnterKeyPic)
{
    ui->setupUi(this);
    makeFixedDialog(this, kClientWidth, kClientHeight);

    // A missing or damaged picture leaves the frame empty; the window still
    // works and closes as usual.
    QFile picture(QString::fromLatin1(kPictureResource));
    if (picture.open(QIODevice::ReadOnly))
        m_picture = decodeJpeg(picture.readAll());
    showPicture();
    ui->Image1->installEventFilter(this);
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

void TFrmEnterKeyPic::showPicture()
{
    if (m_picture.isNull())
        return;
    // On a scaled screen the photograph is scaled here, smoothly, rather
    // than pixel by pixel when drawn.
    const qreal ratio = devicePixelRatioF();
    if (!ui->Image1->pixmap().isNull() && qFuzzyCompare(ui->Image1->pixmap().devicePixelRatio(), ratio))
        return;
    QPixmap pixmap = QPixmap::fromImage(
        ratio == 1 ? m_picture
                   : m_picture.scaled(m_picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    ui->Image1->setPixmap(pixmap);
}

void TFrmEnterKeyPic::showEvent(QShowEvent *event)
{
    showPicture();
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
