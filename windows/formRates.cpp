#include "formRates.h"
#include "ui_formRates.h"

#include "core/conversion.h"
#include "core/settings.h"
#include "core/storedstate.h"
#include "fonts.h"
#include "palette.h"

#include <QDate>


TFrmRates::TFrmRates(QWidget *parent) : ChangeDialog(parent), ui(new Ui::TFrmRates)
{
    ui->setupUi(this);
    setUpChangeDialog({ui->lblForTxtRateInput, ui->txtRateInput, ui->btnSave, ui->lblSave, ui->btnCancel,
                       ui->lblCancel, ui->btnHelp},
                      //: The box for Save with no new rate. Lines 1 to 3 and 5: up to 300 pixels each
                      //: (some 45 characters); keep the empty line 4.
                      {.notChanged = messageLines(tr("No value entered! To change the current rate,\n"
                                                     "please enter a decimal number and then click\n"
                                                     "the save button.\n"
                                                     "\n"
                                                     "Click OK to return...")),
                       .savedKind = MessageKind::Warning,
                       // The program ends so that the new rate is read at the next start.
                       //: The box after a new rate is stored; the program then ends. Lines 1 to 3
                       //: and 5: up to 300 pixels each (some 45 characters); keep the empty line 4.
                       .saved = messageLines(tr("For the changes to take effect, the program\n"
                                                "needs to close and you will need to start \n"
                                                "it again.\n"
                                                "\n"
                                                "The program will now close...")),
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
    writeStoredRate(settings, ui->txtRateInput->maskedText(), QDate::currentDate());
}

