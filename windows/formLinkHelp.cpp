/*
 * Builds the help window's notes and sample controls in the constructor, with no state of its own
 * beyond the form's widget pointers.
 */
#include "formLinkHelp.h"
#include "ui_formLinkHelp.h"

#include "palette.h"


TfrmLinkHelp::TfrmLinkHelp(QWidget *parent) : HelpWindow(parent), ui(new Ui::TfrmLinkHelp)
{
    ui->setupUi(this);
    setUpHelpWindow(ui->memLead, ui->btnClose);

    styleTitle(ui->lblTitle);
    styleNote(ui->memLead, colors::kLightGreen, tr("About the Change Link dialog"));
    styleNote(ui->memLinkInput, colors::kInfoTip, tr("About the link field"));
    styleNote(ui->memSave, colors::kInfoTip, tr("About Save"));
    styleNote(ui->memCancel, colors::kInfoTip, tr("About Cancel"));

    styleInputField(ui->txtLinkInput);
    // The save and cancel pictures stay enabled, as drawn, but do nothing.
    autoSize({ui->lblSave, ui->lblCancel});
}

TfrmLinkHelp::~TfrmLinkHelp()
{
    // Frees only the struct of pointers; the widgets are children of this window and go with it.
    delete ui;
}
