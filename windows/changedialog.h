#pragma once

#include <QDialog>
#include <QStringList>

#include "core/conversion.h"
#include "placement.h"
#include "messagebox.h"

class ClickableLabel;
class PictureButton;
class QLabel;
class QLineEdit;
class Settings;

// What the Change Rate and Change Link dialogs share. Each stores one entry
// for the next start and never changes the running state, which it only
// shows. Save stores a modified entry (an unmodified one gets a box saying
// so); Cancel and the close box leave without storing; Escape belongs to
// the entry field and never closes the dialog; the help picture brings up
// the dialog's help window beside it.
class ChangeDialog : public QDialog
{
    Q_OBJECT

public:
    // The running converter state the dialog shows; it must outlive the
    // dialog. Without one the dialog shows a rate of 0 and an empty link.
    void setRunningState(const ConverterState *state) { m_runningState = state; }

    // The help window that the help picture brings up; none leaves the
    // picture doing nothing.
    void setHelpWindow(QWidget *help) { m_helpWindow = help; }

signals:
    // An entry was stored that takes effect only after the program ends.
    void programShouldEnd();

protected:
    // The controls every Change dialog has, as its form names them.
    struct Controls
    {
        QLabel *fieldCaption;
        QLineEdit *field;
        PictureButton *btnSave;
        ClickableLabel *lblSave;
        PictureButton *btnCancel;
        ClickableLabel *lblCancel;
        PictureButton *btnHelp;
    };

    // What Save says, and whether the program ends after a save.
    struct SaveTexts
    {
        // The entry was not modified: the box's lines.
        QStringList notChanged;
        MessageKind savedKind = MessageKind::Information;
        QStringList saved; // the entry was stored
        bool endsProgram = false;
    };

    explicit ChangeDialog(QWidget *parent = nullptr);

    // Called by each dialog after setupUi: fixes the designed client size, the font
    // and the looks shared by the dialogs, sizes the captions to their text
    // and connects the pictures and their labels.
    void setUpChangeDialog(const Controls &controls, SaveTexts texts);

    const ConverterState *runningState() const { return m_runningState; }

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Fills the dialog from the running state as it is shown.
    virtual void FormShow() = 0;
    // Whether the entry was modified since the dialog last set it.
    virtual bool entryModified() const = 0;
    // Writes the entry to the settings file.
    virtual void storeEntry(Settings &settings) = 0;

    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();

    DialogPlacement m_placement;
    const ConverterState *m_runningState = nullptr;
    QWidget *m_helpWindow = nullptr;
    SaveTexts m_texts;
};
