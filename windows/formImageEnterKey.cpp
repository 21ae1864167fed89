#include "formImageEnterKey.h"
#include "ui_formImageEnterKey.h"

TFrmEnterKeyPic *FrmEnterKeyPic = nullptr;

TFrmEnterKeyPic::TFrmEnterKeyPic(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmEnterKeyPic)
{
    ui->setupUi(this);
}

TFrmEnterKeyPic::~TFrmEnterKeyPic()
{
    delete ui;
}
