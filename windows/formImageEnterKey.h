#pragma once

#include <QDialog>

#include "placement.h"


namespace Ui {
class TFrmEnterKeyPic;
}

// The picture of the Enter keys. Shown modally from the converter window's
// "Enter Key" label; it has no button and closes (hides, which ends exec())
// as soon as the pointer leaves the window or the picture.
class TFrmEnterKeyPic : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmEnterKeyPic(QWidget *parent = nullptr);
    ~TFrmEnterKeyPic() override;

    // The picture's resource, a baseline JPEG decoded with libjpeg.
    static constexpr char kPictureResource[] = ":/pictures/enterkey.jpg";
    // The picture's resource in the language installed.
    static QString pictureResource();

protected:
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormMouseLeave();
    // Leave events also arrive when nothing moved out (a window placed
    // under the pointer, a change of grab); only a pointer really outside
    // the widget's rectangle closes the window.
    void closeIfPointerOutside(const QWidget *left);

    Ui::TFrmEnterKeyPic *ui;
    DialogPlacement m_placement;
};
