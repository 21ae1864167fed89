#include "formRates.h"
#include "ui_formRates.h"

#include "core/conversion.h"
#include "core/settings.h"
#include "fonts.h"
#include "palette.h"

#include <QDate>


TFrmRates::TFrmRates(QWidget *parent) : ChangeDialog(parent), ui(new Ui::TFrmRates)
{
    ui->setupUi(this);
    setUpChangeDialog({ui->lblForTxtRateInput, ui->txtRateInput, ui->btnSave, ui->lblSave, ui->btnCancel,
                       ui->lblCancel, ui->btnHelp},
                      {.notChanged = {tr("No value entered! To change the current rate,"),
                                      tr("please enter a decimal number and then click")},
                       .savedKind = MessageKind::Warning,
                       // The program ends so that the new rate is read at the next start.
                       .saved = {tr("For the changes to take effect, the program"),
                                 tr("needs to close and you will need to start "), tr("it again."), QString(),
                                 tr("The program will now close...")},
                       .endsProgram = true});

    setColors(ui->lblCurrentRateValue, QColor(), colors::kMaroon);
    ui->txtRateInput->setFont(formFont(kFormFontHeight, true));
    setColors(ui->txtRateInput, colors::kSkyBlue, colors::kNavy);
    for (QLabel *label : {ui->lblFormatDescription, ui->lblCurrentRate})
        label->adjustSize();
}

TFrmRates::~TFrmRates()
{
    delete ui;
}

void TFrmRates::FormShow()
{
    const double rate = runningState() ? runningState()->rate : 0;
    ui->lblCurrentRateValue->setText(rateText(rate));
    ui->lblCurrentRateValue->adjustSize();
}

bool TFrmRates::entryModified() const
{
    return ui->txtRateInput->isModified();
}

void TFrmRates::storeEntry(Settings &settings)
{
    settings.writeString(QStringLiteral("Rate"), QStringLiteral("Last"), ui->txtRateInput->maskedText());
    settings.writeDate(QStringLiteral("Rate"), QStringLiteral("Date"), QDate::currentDate());
}

