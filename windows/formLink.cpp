#include "formLink.h"
#include "ui_formLink.h"

#include "controls.h"
#include "core/inifile.h"
#include "core/settings.h"
#include "core/storedstate.h"
#include "palette.h"


TfrmLink::TfrmLink(QWidget *parent) : ChangeDialog(parent), ui(new Ui::TfrmLink)
{
    ui->setupUi(this);
    setUpChangeDialog({ui->lblForTxtRateInput, ui->txtLinkInput, ui->btnSave, ui->lblSave, ui->btnCancel,
                       ui->lblCancel, ui->btnHelp},
                      //: The box for Save with the link unchanged. Lines 1 to 3 and 5: up to 300 pixels
                      //: each (some 45 characters); keep the empty line 4.
                      {.notChanged = messageLines(tr("Value not changed! To change the current link,\n"
                                                     "type, edit or paste a new link and then click\n"
                                                     "the save button.\n"
                                                     "\n"
                                                     "Click OK to return...")),
                       .savedKind = MessageKind::Information,
                       //: The box after a new link is stored. Lines 1, 2 and 4: up to 300 pixels each
                       //: (some 45 characters); keep the empty line 3.
                       .saved = messageLines(tr("The changes will take effect, the next time\n"
                                                "you will start the program.\n"
                                                "\n"
                                                "Click OK to return to main window...")),
                       .endsProgram = false});

    // A link is one line: line breaks and control characters from a paste
    // never reach the settings file.
    new ControlCharacterFilter(ui->txtLinkInput);
    setColors(ui->txtLinkInput, colors::kSkyBlue);
}

TfrmLink::~TfrmLink()
{
    delete ui;
}

void TfrmLink::FormShow()
{
    const QString runningLink = runningState() ? runningState()->onlineRatesLink : QString();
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

bool TfrmLink::entryModified() const
{
    return ui->txtLinkInput->isModified();
}

void TfrmLink::storeEntry(Settings &settings)
{
    writeOnlineRatesLink(settings, ui->txtLinkInput->text());
}

