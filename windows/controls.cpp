#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void PictureButton::setPicture(const QString &resourcePath)
{
    m_picture = resourcePath;
    update();
}

QSize PictureButton::sizeHint() const
{
    QSvgRenderer renderer(m_picture);
    return renderer.isValid() ? renderer.defaultSize() : QSize(23, 22);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QSvgRenderer renderer(m_picture);
    if (!renderer.isValid())
        return;
    // Centred at the picture's own size, scaled down only when it would not fit.
    QSizeF size = renderer.defaultSize();
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0,
                        size.width(), size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
}

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
