#include "changedialog.h"

#include "controls.h"
#include "core/settings.h"
#include "fonts.h"
#include "palette.h"
#include "windowsystem.h"

#include <QKeyEvent>

#include <utility>

ChangeDialog::ChangeDialog(QWidget *parent) : QDialog(parent)
{
}

void ChangeDialog::setUpChangeDialog(const Controls &controls, SaveTexts texts)
{
    m_texts = std::move(texts);
    makeFixedDialog(this);
    applyDesignedLook(this);
    setFont(formFont(kFormFontHeight));

    setColors(controls.fieldCaption, QColor(), colors::kNavy);
    controls.field->setFrame(false);
    // Captions size themselves to their text from their designed top-left.
    for (QLabel *label : {controls.fieldCaption, static_cast<QLabel *>(controls.lblSave),
                          static_cast<QLabel *>(controls.lblCancel)}) {
        label->adjustSize();
        keepMarksAboveCapitals(label);
    }
    // A caption wider than its picture (a translation) is centred under it.
    for (auto [caption, picture] : {std::pair{static_cast<QLabel *>(controls.lblSave), controls.btnSave},
                                    std::pair{static_cast<QLabel *>(controls.lblCancel), controls.btnCancel}}) {
        if (caption->width() > picture->width())
            caption->move(picture->geometry().center().x() + 1 - caption->width() / 2, caption->y());
    }
    controls.field->setFocus();

    connect(controls.btnSave, &PictureButton::clicked, this, &ChangeDialog::btnSaveClick);
    connect(controls.lblSave, &ClickableLabel::clicked, this, &ChangeDialog::btnSaveClick);
    connect(controls.btnCancel, &PictureButton::clicked, this, &ChangeDialog::btnCancelClick);
    connect(controls.lblCancel, &ClickableLabel::clicked, this, &ChangeDialog::btnCancelClick);
    connect(controls.btnHelp, &PictureButton::clicked, this, &ChangeDialog::btnHelpClick);
}

void ChangeDialog::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    FormShow();
    QDialog::showEvent(event);
}

void ChangeDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialog closes by Cancel or its close box only; Escape belongs to
    // the entry field.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChangeDialog::btnSaveClick()
{
    if (!entryModified()) {
        showMessage(MessageKind::Information, m_texts.notChanged, this);
        return;
    }
    guardSettingsAccess(
        AfterDriveError::ReturnToWindow,
        [this] {
            Settings settings = openSettings();
            storeEntry(settings);
            releaseSettings(settings); // stores the entry
            showMessage(m_texts.savedKind, m_texts.saved, this);
            accept();
            if (m_texts.endsProgram)
                emit programShouldEnd();
        },
        this);
}

void ChangeDialog::btnCancelClick()
{
    reject();
}

void ChangeDialog::btnHelpClick()
{
    QWidget *help = m_helpWindow;
    if (!help)
        return;
    // The help window takes input beside this modal dialog: it belongs to
    // whichever modal window is up when it is shown.
    help->show();
    help->raise();
    help->activateWindow();
}
