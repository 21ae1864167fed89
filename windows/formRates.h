#pragma once

#include <QDialog>
#include <QString>

#include "appstyle.h"
#include "core/conversion.h"

namespace Ui {
class TFrmRates;
}

// The Change Rate dialog: stores a new rate and the day it was stored for the
// next start, then asks for the program to end. The running rate never changes here.
class TFrmRates : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRates(QWidget *parent = nullptr);
    ~TFrmRates() override;

    // The running converter state whose rate the dialog shows; it must
    // outlive the dialog. Without one the dialog shows a rate of 0.
    void setRunningState(const ConverterState *state) { m_runningState = state; }

    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();

signals:
    // A new rate was stored: the program ends so that it takes effect at
    // the next start.
    void programShouldEnd();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::TFrmRates *ui;
    DialogPlacement m_placement;
    const ConverterState *m_runningState = nullptr;
    // The field's text as last saved; only ever written to the settings file.
    QString m_savedRateText;
};

extern TFrmRates *FrmRates;
