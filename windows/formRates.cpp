#include "formRates.h"
#include "ui_formRates.h"

TFrmRates *FrmRates = nullptr;

TFrmRates::TFrmRates(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmRates)
{
    ui->setupUi(this);
}

TFrmRates::~TFrmRates()
{
    delete ui;
}
