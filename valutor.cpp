// Valutor: a converter between the Cyprus pound and the euro.
#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/commandline.h"
#include "core/regional.h"
#include "entry/closingsignals.h"
#include "windows/fonts.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"
#include "windows/programWindows.h"
#include "windows/translations.h"
#include "windows/windowsystem.h"

namespace {


// Platforms that draw without any display server.
bool isDisplayless(const QByteArray &platform)
{
    static const QByteArrayList displayless = {"offscreen", "minimal", "minimalegl", "vnc",
                                               "linuxfb",   "eglfs",   "vkkhrdisplay"};
    // "name:option=value", possibly a ';'-separated list of fallbacks.
    for (const QByteArray &entry : platform.split(';')) {
        if (displayless.contains(entry.split(':').first().trimmed()))
            return true;
    }
    return false;
}

// Whether there is a display to show the windows on, decided before the
// application object exists.
bool displayFound(int argc, char *argv[])
{
#ifdef _WIN32
    // Windows always has its desktop; Qt picks its platform.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return DisplayChoice::AsGiven;
#endif
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    }
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return x11 || wayland || isDisplayless(platform);
}

// The system's requests that the program end (entry/closingsignals)
// close the converter window as File > Exit does, so the shutdown save runs
// and the program ends with status 0. A message box that waits for OK (the
// start box, a drive box) is answered as OK first, and so is every box
// after it.
bool closeRequested = false;

// Closes the converter window once it is up; a signal that comes earlier
// (while the start box waits) closes it as soon as it is shown.
void closeConverterWindow()
{
    TFrmValutor *converter = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if ((converter = qobject_cast<TFrmValutor *>(window)))
            break;
    }
    if (converter && converter->isVisible())
        converter->close();
    else if (!converter || !converter->testAttribute(Qt::WA_WState_ExplicitShowHide))
        closeRequested = true;
}

void closeOnRequest()
{
    answerMessageBoxes();
    closeConverterWindow();
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line (--help, --version, --to-eur, any other argument
    // that starts with "-" but Qt's own) needs no display: only the core
    // application, for the messages in the user's language.
    if (wantsCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        installSystemLanguage();
        return runCommandLine(argc, argv);
    }

    if (!displayFound(argc, argv)) {
        std::fputs("valutor: no graphical display found; start it from a desktop session\n", stderr);
        return 1;
    }
    // The platform the windows work best on (the window system's choice).
    choosePlatform(argc, argv);

    keepRunningPastFileSizeLimit();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("valutor"));
    QApplication::setDesktopFileName(QStringLiteral("example.valutor.Valutor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/appicon.svg")));
    installApplicationFonts();
    loadRegionalSettings();
    // Every text, the start box's included, is taken in the user's language
    // as the windows are built.
    installSystemLanguage();
    watchClosingRequests(&app, closeOnRequest);
    watchWindowSystem();

    TFrmValutor *converter = createProgramWindows();

    // Closing the converter window ends the program, whatever else is open.
    QObject::connect(converter, &TFrmValutor::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    converter->show();
    if (closeRequested)
        QMetaObject::invokeMethod(converter, &QWidget::close, Qt::QueuedConnection);
    const int result = QApplication::exec();
    delete converter;
    return result;
}
