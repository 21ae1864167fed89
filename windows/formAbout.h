#pragma once

#include <QDialog>

namespace Ui {
class TFrmAbout;
}

class TFrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget *parent = nullptr);
    ~TFrmAbout() override;

private:
    Ui::TFrmAbout *ui;
};

extern TFrmAbout *FrmAbout;
