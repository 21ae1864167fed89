#include "formLinkHelp.h"
#include "ui_formLinkHelp.h"

TfrmLinkHelp *frmLinkHelp = nullptr;

TfrmLinkHelp::TfrmLinkHelp(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmLinkHelp)
{
    ui->setupUi(this);
}

TfrmLinkHelp::~TfrmLinkHelp()
{
    delete ui;
}
