#include "formLink.h"
#include "ui_formLink.h"

TfrmLink *frmLink = nullptr;

TfrmLink::TfrmLink(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmLink)
{
    ui->setupUi(this);
}

TfrmLink::~TfrmLink()
{
    delete ui;
}
