#pragma once

#include "changedialog.h"

namespace Ui {
class TFrmRates;
}

// The Change Rate dialog: stores a new rate and the day it was stored for the
// next start, then asks for the program to end. The running rate never
// changes here.
class TFrmRates : public ChangeDialog
{
    Q_OBJECT

public:
    explicit TFrmRates(QWidget *parent = nullptr);
    ~TFrmRates() override;

private:
    void FormShow() override;
    bool entryModified() const override;
    void storeEntry(Settings &settings) override;

    Ui::TFrmRates *ui;
};
