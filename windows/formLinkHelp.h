#pragma once

#include <QDialog>

namespace Ui {
class TfrmLinkHelp;
}

class TfrmLinkHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLinkHelp(QWidget *parent = nullptr);
    ~TfrmLinkHelp() override;

private:
    Ui::TfrmLinkHelp *ui;
};

extern TfrmLinkHelp *frmLinkHelp;
