#include "formHelp.h"
#include "ui_formHelp.h"

TfrmHelp *frmHelp = nullptr;

TfrmHelp::TfrmHelp(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmHelp)
{
    ui->setupUi(this);
}

TfrmHelp::~TfrmHelp()
{
    delete ui;
}
