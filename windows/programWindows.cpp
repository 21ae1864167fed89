#include "programWindows.h"

#include "formAbout.h"
#include "formHelp.h"
#include "formImageEnterKey.h"
#include "formLink.h"
#include "formLinkHelp.h"
#include "formRates.h"
#include "formRatesHelp.h"
#include "formValutor.h"

TFrmValutor *createProgramWindows()
{
    FrmValutor = new TFrmValutor;
    FrmAbout = new TFrmAbout(FrmValutor);
    FrmRates = new TFrmRates(FrmValutor);
    FrmEnterKeyPic = new TFrmEnterKeyPic(FrmValutor);
    frmLink = new TfrmLink(FrmValutor);
    frmHelp = new TfrmHelp(FrmValutor);
    frmRatesHelp = new TfrmRatesHelp(FrmValutor);
    frmLinkHelp = new TfrmLinkHelp(FrmValutor);
    FrmValutor->attachDialog(FrmRates);
    FrmValutor->attachDialog(frmLink);
    return FrmValutor;
}
