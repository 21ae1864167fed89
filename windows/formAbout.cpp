#include "formAbout.h"
#include "ui_formAbout.h"

TFrmAbout *FrmAbout = nullptr;

TFrmAbout::TFrmAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmAbout)
{
    ui->setupUi(this);
}

TFrmAbout::~TFrmAbout()
{
    delete ui;
}
