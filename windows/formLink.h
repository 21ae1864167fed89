#pragma once

#include <QDialog>

namespace Ui {
class TfrmLink;
}

class TfrmLink : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLink(QWidget *parent = nullptr);
    ~TfrmLink() override;

private:
    Ui::TfrmLink *ui;
};

extern TfrmLink *frmLink;
