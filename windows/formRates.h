#pragma once

#include <QDialog>

namespace Ui {
class TFrmRates;
}

class TFrmRates : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRates(QWidget *parent = nullptr);
    ~TFrmRates() override;

private:
    Ui::TFrmRates *ui;
};

extern TFrmRates *FrmRates;
