#pragma once

#include <QDialog>

#include "placement.h"

namespace Ui {
class TFrmAbout;
}

// The About window: the product, its version and its maker, with the
// maker's contact address and web site as links. Shown modally from the
// converter window's Help menu.
class TFrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget *parent = nullptr);
    ~TFrmAbout() override;

    // The mail link handed to the desktop by the e-mail label.
    static QString mailLink();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void btnEmailAddress();
    void btnWebAddress();

    Ui::TFrmAbout *ui;
    DialogPlacement m_placement;
};
