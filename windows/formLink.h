#pragma once

#include <QDialog>
#include <QString>

#include "appstyle.h"

namespace Ui {
class TfrmLink;
}

// The Change Link dialog: stores a new on-line rates link for the next start.
// The running link never changes here.
class TfrmLink : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLink(QWidget *parent = nullptr);
    ~TfrmLink() override;

    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::TfrmLink *ui;
    DialogPlacement m_placement;
    // The link as last saved; only ever written to the settings file.
    QString m_savedLink;
};

extern TfrmLink *frmLink;
