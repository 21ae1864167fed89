/*
 * Sets up the Change Rate help in its constructor; the rate field is a sample, and no rate is read
 * or stored.
 */
#include "formRatesHelp.h"
#include "ui_formRatesHelp.h"

#include "fonts.h"
#include "palette.h"


TfrmRatesHelp::TfrmRatesHelp(QWidget *parent) : HelpWindow(parent), ui(new Ui::TfrmRatesHelp)
{
    // Creates the widgets behind the ui pointers, so it must precede their use below.
    ui->setupUi(this);
    setUpHelpWindow(ui->memRateInput, ui->btnClose);

    styleTitle(ui->lblTitle);
    styleNote(ui->memLead, colors::kLightGreen, tr("About the Change Rate dialog"));
    styleNote(ui->memRateInput, colors::kInfoTip, tr("About the rate field"));
    styleNote(ui->memSave, colors::kInfoTip, tr("About Save"));
    styleNote(ui->memCancel, colors::kInfoTip, tr("About Cancel"));

    // The rate field as the dialog shows it before anything is typed.
    ui->txtRateInput->setFont(formFont(kFormFontHeight, true));
    // Same font and navy text as the field in TFrmRates; change both together.
    styleInputField(ui->txtRateInput, colors::kNavy);
    autoSize({ui->lblSave, ui->lblCancel});
}

TfrmRatesHelp::~TfrmRatesHelp()
{
    delete ui;
}
