#pragma once

#include <QDialog>

namespace Ui {
class TfrmHelp;
}

class TfrmHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);
    ~TfrmHelp() override;

private:
    Ui::TfrmHelp *ui;
};

extern TfrmHelp *frmHelp;
