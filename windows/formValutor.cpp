#include "formValutor.h"
#include "ui_formValutor.h"

TFrmValutor *FrmValutor = nullptr;

TFrmValutor::TFrmValutor(QWidget *parent) : QMainWindow(parent), ui(new Ui::TFrmValutor)
{
    ui->setupUi(this);
}

TFrmValutor::~TFrmValutor()
{
    delete ui;
}
