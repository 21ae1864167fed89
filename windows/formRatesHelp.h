#pragma once

#include <QDialog>

namespace Ui {
class TfrmRatesHelp;
}

class TfrmRatesHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRatesHelp(QWidget *parent = nullptr);
    ~TfrmRatesHelp() override;

private:
    Ui::TfrmRatesHelp *ui;
};

extern TfrmRatesHelp *frmRatesHelp;
