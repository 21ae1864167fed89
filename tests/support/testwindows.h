#pragma once

#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/programWindows.h"

// The windows a test works with, by the names the windows' objects carry:
// the converter window and the windows it owns, either made by the test one
// by one or all at once by createTestWindows().
inline TFrmValutor *FrmValutor = nullptr;
inline TFrmAbout *FrmAbout = nullptr;
inline TFrmRates *FrmRates = nullptr;
inline TFrmEnterKeyPic *FrmEnterKeyPic = nullptr;
inline TfrmLink *frmLink = nullptr;
inline TfrmHelp *frmHelp = nullptr;
inline TfrmRatesHelp *frmRatesHelp = nullptr;
inline TfrmLinkHelp *frmLinkHelp = nullptr;

// Creates the program's windows as the program does and names them.
inline TFrmValutor *createTestWindows()
{
    FrmValutor = createProgramWindows();
    const TFrmValutor::OwnedWindows &owned = FrmValutor->ownedWindows();
    FrmAbout = owned.about;
    FrmRates = owned.rates;
    FrmEnterKeyPic = owned.enterKeyPicture;
    frmLink = owned.link;
    frmHelp = owned.help;
    frmRatesHelp = owned.ratesHelp;
    frmLinkHelp = owned.linkHelp;
    return FrmValutor;
}
