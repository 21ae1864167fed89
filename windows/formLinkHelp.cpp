#include "formLinkHelp.h"
#include "ui_formLinkHelp.h"

#include "palette.h"

TfrmLinkHelp *frmLinkHelp = nullptr;

TfrmLinkHelp::TfrmLinkHelp(QWidget *parent) : HelpWindow(parent), ui(new Ui::TfrmLinkHelp)
{
    ui->setupUi(this);
    setUpHelpWindow(ui->memLead, ui->btnClose);

    styleTitle(ui->lblTitle);
    styleNote(ui->memLead, colors::kLightGreen, QStringLiteral("About the Change Link dialog"));
    styleNote(ui->memLinkInput, colors::kInfoTip, QStringLiteral("About the link field"));
    styleNote(ui->memSave, colors::kInfoTip, QStringLiteral("About Save"));
    styleNote(ui->memCancel, colors::kInfoTip, QStringLiteral("About Cancel"));

    styleInputField(ui->txtLinkInput);
    // The save and cancel pictures stay enabled, as drawn, but do nothing.
    autoSize({ui->lblSave, ui->lblCancel});
}

TfrmLinkHelp::~TfrmLinkHelp()
{
    delete ui;
}
