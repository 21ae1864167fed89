// Valutor: a converter between the Cyprus pound and the euro.
#include <QApplication>
#include <QIcon>

#include "core/regional.h"
#include "windows/appstyle.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("valutor"));
    QApplication::setDesktopFileName(QStringLiteral("example.valutor.Valutor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/appicon.svg")));
    installApplicationFonts();
    loadRegionalSettings();

    // The windows, hidden, in their fixed order; the converter window's
    // start-up load runs before any other window exists. The others belong
    // to it, so they stay above it and share its taskbar button.
    FrmValutor = new TFrmValutor;
    FrmAbout = new TFrmAbout(FrmValutor);
    FrmRates = new TFrmRates(FrmValutor);
    FrmEnterKeyPic = new TFrmEnterKeyPic(FrmValutor);
    frmLink = new TfrmLink(FrmValutor);
    frmHelp = new TfrmHelp(FrmValutor);
    frmRatesHelp = new TfrmRatesHelp(FrmValutor);
    frmLinkHelp = new TfrmLinkHelp(FrmValutor);

    // Closing the converter window ends the program, whatever else is open.
    QObject::connect(FrmValutor, &TFrmValutor::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    FrmValutor->show();
    const int result = QApplication::exec();
    delete FrmValutor;
    return result;
}
