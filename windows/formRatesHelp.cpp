#include "formRatesHelp.h"
#include "ui_formRatesHelp.h"

TfrmRatesHelp *frmRatesHelp = nullptr;

TfrmRatesHelp::TfrmRatesHelp(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmRatesHelp)
{
    ui->setupUi(this);
}

TfrmRatesHelp::~TfrmRatesHelp()
{
    delete ui;
}
