#pragma once

#include "helpwindow.h"

namespace Ui {
class TfrmLinkHelp;
}

// The help window of the Change Link dialog, opened from inside the dialog's
// modal showing.
class TfrmLinkHelp : public HelpWindow
{
    Q_OBJECT

public:
    explicit TfrmLinkHelp(QWidget *parent = nullptr);
    ~TfrmLinkHelp() override;

private:
    Ui::TfrmLinkHelp *ui;
};
