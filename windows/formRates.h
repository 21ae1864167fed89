#pragma once

#include <QDialog>
#include <QString>

#include "appstyle.h"

namespace Ui {
class TFrmRates;
}

// The Change Rate dialog: stores a new rate and the day it was stored for the
// next start, then ends the program. The running rate never changes here.
class TFrmRates : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRates(QWidget *parent = nullptr);
    ~TFrmRates() override;

    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::TFrmRates *ui;
    DialogPlacement m_placement;
    // The field's text as last saved; only ever written to the settings file.
    QString m_savedRateText;
};

extern TFrmRates *FrmRates;
