// Valutor: a converter between the Cyprus pound and the euro.
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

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

// Answers --version and --help on standard output before the application
// object exists, so neither needs a display nor touches a file. The program
// has no other options: any other argument is left alone.
static std::optional<int> answerInformationOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *text = nullptr;
        if (std::strcmp(argv[i], "--version") == 0)
            text = "Valutor 1.0\n";
        else if (std::strcmp(argv[i], "--help") == 0)
            text = "Usage: valutor [--help | --version]\n"
                   "Converts between Cyprus pounds and euro at a fixed rate.\n";
        if (text)
            return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerInformationOption(argc, argv))
        return *status;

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
