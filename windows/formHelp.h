#pragma once

#include "helpwindow.h"

namespace Ui {
class TfrmHelp;
}

// The main help window, explaining the converter window.
class TfrmHelp : public HelpWindow
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);
    ~TfrmHelp() override;

private:
    Ui::TfrmHelp *ui;
};
