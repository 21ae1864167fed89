#pragma once

#include <QDialog>

namespace Ui {
class TFrmEnterKeyPic;
}

class TFrmEnterKeyPic : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmEnterKeyPic(QWidget *parent = nullptr);
    ~TFrmEnterKeyPic() override;

private:
    Ui::TFrmEnterKeyPic *ui;
};

extern TFrmEnterKeyPic *FrmEnterKeyPic;
