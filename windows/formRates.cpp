#include "formRates.h"
#include "ui_formRates.h"

#include "core/conversion.h"
#include "core/settings.h"
#include "formRatesHelp.h"
#include "messagebox.h"

#include <QDate>
#include <QKeyEvent>

TFrmRates *FrmRates = nullptr;

namespace {

constexpr int kClientWidth = 276;
constexpr int kClientHeight = 159;
constexpr int kFormFontHeight = 11;

const QStringList kNoValueLines = {
    QStringLiteral("No value entered! To change the current rate,"),
    QStringLiteral("please enter a decimal number and then click"),
    QStringLiteral("the save button."),
    QString(),
    QStringLiteral("Click OK to return..."),
};

const QStringList kRestartLines = {
    QStringLiteral("For the changes to take effect, the program"),
    QStringLiteral("needs to close and you will need to start "),
    QStringLiteral("it again."),
    QString(),
    QStringLiteral("The program will now close..."),
};

} // namespace

TFrmRates::TFrmRates(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmRates)
{
    ui->setupUi(this);
    makeFixedDialog(this, kClientWidth, kClientHeight);
    setFont(formFont(kFormFontHeight));

    setColors(ui->lblForTxtRateInput, QColor(), colors::kNavy);
    setColors(ui->lblCurrentRateValue, QColor(), colors::kMaroon);
    ui->txtRateInput->setFont(formFont(kFormFontHeight, true));
    ui->txtRateInput->setFrame(false);
    setColors(ui->txtRateInput, colors::kSkyBlue, colors::kNavy);
    // Captions size themselves to their text from their designed top-left.
    for (QLabel *label : {ui->lblForTxtRateInput, ui->lblFormatDescription, ui->lblCurrentRate,
                          static_cast<QLabel *>(ui->lblSave), static_cast<QLabel *>(ui->lblCancel)})
        label->adjustSize();
    ui->txtRateInput->setFocus();

    connect(ui->btnSave, &PictureButton::clicked, this, &TFrmRates::btnSaveClick);
    connect(ui->lblSave, &ClickableLabel::clicked, this, &TFrmRates::btnSaveClick);
    connect(ui->btnCancel, &PictureButton::clicked, this, &TFrmRates::btnCancelClick);
    connect(ui->lblCancel, &ClickableLabel::clicked, this, &TFrmRates::btnCancelClick);
    connect(ui->btnHelp, &PictureButton::clicked, this, &TFrmRates::btnHelpClick);
}

TFrmRates::~TFrmRates()
{
    delete ui;
}

void TFrmRates::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    FormShow();
    QDialog::showEvent(event);
}

void TFrmRates::keyPressEvent(QKeyEvent *event)
{
    // The dialog closes by Cancel or its close box only; Escape belongs to
    // the rate field.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmRates::FormShow()
{
    const double rate = m_runningState ? m_runningState->rate : 0;
    ui->lblCurrentRateValue->setText(rateText(rate));
    ui->lblCurrentRateValue->adjustSize();
}

void TFrmRates::btnSaveClick()
{
    m_savedRateText = ui->txtRateInput->maskedText();
    if (!ui->txtRateInput->isModified()) {
        showMessage(MessageKind::Information, kNoValueLines, this);
        return;
    }
    try {
        Settings settings = openSettings();
        settings.writeString(QStringLiteral("Rate"), QStringLiteral("Last"), m_savedRateText);
        settings.writeDate(QStringLiteral("Rate"), QStringLiteral("Date"), QDate::currentDate());
        showMessage(MessageKind::Warning, kRestartLines, this);
        releaseSettings(settings);
        accept();
        emit programShouldEnd();
    } catch (...) {
        showMessage(MessageKind::Error, driveErrorLines(AfterDriveError::ReturnToWindow), this);
    }
}

void TFrmRates::btnCancelClick()
{
    reject();
}

void TFrmRates::btnHelpClick()
{
    if (!frmRatesHelp)
        return;
    // The help window takes input beside this modal dialog: it belongs to
    // whichever modal window is up when it is shown.
    frmRatesHelp->show();
    frmRatesHelp->raise();
    frmRatesHelp->activateWindow();
}
