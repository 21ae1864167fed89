#pragma once

#include <QDialog>
#include <QString>

#include "appstyle.h"
#include "core/conversion.h"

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

    // The running converter state whose link the dialog shows; it must
    // outlive the dialog. Without one the field starts empty.
    void setRunningState(const ConverterState *state) { m_runningState = state; }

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
    const ConverterState *m_runningState = nullptr;
    // The link as last saved; only ever written to the settings file.
    QString m_savedLink;
};

extern TfrmLink *frmLink;
