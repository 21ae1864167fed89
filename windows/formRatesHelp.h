#pragma once

#include "helpwindow.h"

namespace Ui {
class TfrmRatesHelp;
}

// The help window of the Change Rate dialog, opened from inside the dialog's
// modal showing.
class TfrmRatesHelp : public HelpWindow
{
    Q_OBJECT

public:
    explicit TfrmRatesHelp(QWidget *parent = nullptr);
    ~TfrmRatesHelp() override;

private:
    Ui::TfrmRatesHelp *ui;
};
