#include "formLink.h"
#include "ui_formLink.h"

#include "core/inifile.h"
#include "core/settings.h"
#include "controls.h"
#include "formLinkHelp.h"
#include "formValutor.h"
#include "messagebox.h"

#include <QKeyEvent>

TfrmLink *frmLink = nullptr;

namespace {

constexpr int kClientWidth = 282;
constexpr int kClientHeight = 145;
constexpr int kFormFontHeight = 11;

const QStringList kNotChangedLines = {
    QStringLiteral("Value not changed! To change the current link,"),
    QStringLiteral("type, edit or paste a new link and then click"),
    QStringLiteral("the save button."),
    QString(),
    QStringLiteral("Click OK to return..."),
};

const QStringList kNextStartLines = {
    QStringLiteral("The changes will take effect, the next time"),
    QStringLiteral("you will start the program."),
    QString(),
    QStringLiteral("Click OK to return to main window..."),
};

} // namespace

TfrmLink::TfrmLink(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmLink)
{
    ui->setupUi(this);
    makeFixedDialog(this, kClientWidth, kClientHeight);
    setFont(formFont(kFormFontHeight));

    setColors(ui->lblForTxtRateInput, QColor(), colors::kNavy);
    ui->txtLinkInput->setFrame(false);
    // A link is one line: line breaks and control characters from a paste
    // never reach the settings file.
    new ControlCharacterFilter(ui->txtLinkInput);
    setColors(ui->txtLinkInput, colors::kSkyBlue);
    // Captions size themselves to their text from their designed top-left.
    for (QLabel *label : {ui->lblForTxtRateInput, static_cast<QLabel *>(ui->lblSave),
                          static_cast<QLabel *>(ui->lblCancel)})
        label->adjustSize();
    ui->txtLinkInput->setFocus();

    connect(ui->btnSave, &PictureButton::clicked, this, &TfrmLink::btnSaveClick);
    connect(ui->lblSave, &ClickableLabel::clicked, this, &TfrmLink::btnSaveClick);
    connect(ui->btnCancel, &PictureButton::clicked, this, &TfrmLink::btnCancelClick);
    connect(ui->lblCancel, &ClickableLabel::clicked, this, &TfrmLink::btnCancelClick);
    connect(ui->btnHelp, &PictureButton::clicked, this, &TfrmLink::btnHelpClick);
}

TfrmLink::~TfrmLink()
{
    delete ui;
}

void TfrmLink::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    FormShow();
    QDialog::showEvent(event);
}

void TfrmLink::keyPressEvent(QKeyEvent *event)
{
    // The dialog closes by Cancel or its close box only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmLink::FormShow()
{
    const QString runningLink = FrmValutor ? FrmValutor->converterState().onlineRatesLink : QString();
    // The field holds the whole link, however long, with room to edit it: a
    // link cut to the field's usual limit would be stored cut. (Setting the
    // limit sets the text again, so it is raised only when needed.)
    if (runningLink.size() > ui->txtLinkInput->maxLength())
        ui->txtLinkInput->setMaxLength(static_cast<int>(IniFile::kMaxFileSize));
    // Replacing the text clears the modified flag; a field that already
    // holds the running link keeps its flag.
    if (ui->txtLinkInput->text() != runningLink)
        ui->txtLinkInput->setText(runningLink);
    ui->txtLinkInput->selectAll();
}

void TfrmLink::btnSaveClick()
{
    m_savedLink = ui->txtLinkInput->text();
    if (!ui->txtLinkInput->isModified()) {
        showMessage(MessageKind::Information, kNotChangedLines, this);
        return;
    }
    try {
        Settings settings = openSettings();
        settings.writeString(QStringLiteral("Web"), QStringLiteral("Link"), m_savedLink);
        showMessage(MessageKind::Information, kNextStartLines, this);
        releaseSettings(settings);
        accept();
    } catch (...) {
        showMessage(MessageKind::Error, driveErrorLines(AfterDriveError::ReturnToWindow), this);
    }
}

void TfrmLink::btnCancelClick()
{
    reject();
}

void TfrmLink::btnHelpClick()
{
    if (!frmLinkHelp)
        return;
    // The help window takes input beside this modal dialog: it belongs to
    // whichever modal window is up when it is shown.
    frmLinkHelp->show();
    frmLinkHelp->raise();
    frmLinkHelp->activateWindow();
}
