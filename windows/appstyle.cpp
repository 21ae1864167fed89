#include "appstyle.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {

constexpr char kFormFamily[] = "Tahoma";
constexpr int kDefaultPixelHeight = 11;

// The free face with Tahoma's metrics shipped by Debian's fonts-wine. Its bold
// companion (tahomabd.ttf) draws hardly heavier than the regular face at the
// forms' small sizes, so bold text is emboldened from the regular face.
constexpr const char *kSubstituteFaces[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

} // namespace

static void registerAssets()
{
    Q_INIT_RESOURCE(assets);
}

void initAssets()
{
    static const bool registered = (registerAssets(), true);
    Q_UNUSED(registered);
}

void installApplicationFonts()
{
    initAssets();
    if (!QFontDatabase::families().contains(QLatin1String(kFormFamily))) {
        for (const char *face : kSubstituteFaces) {
            if (QFile::exists(QLatin1String(face)))
                QFontDatabase::addApplicationFont(QLatin1String(face));
        }
    }
    QApplication::setFont(formFont(kDefaultPixelHeight));
}

QFont formFont(int pixelHeight, bool bold, bool underline)
{
    QFont font{QString::fromLatin1(kFormFamily)};
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
}

void DialogPlacement::place(QWidget *window)
{
    if (m_placed)
        return;
    m_placed = true;

    QWidget *mainWindow = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate->objectName() == QLatin1String("FrmValutor")) {
            mainWindow = candidate;
            break;
        }
    }
    const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QRect anchor = mainWindow ? mainWindow->frameGeometry() : desktop;

    QPoint topLeft = anchor.center() - QPoint(window->width() / 2, window->height() / 2);
    topLeft.setX(qMax(topLeft.x(), desktop.left()));
    topLeft.setY(qMax(topLeft.y(), desktop.top()));
    window->move(topLeft);
}

void makeFixedDialog(QWidget *window, int clientWidth, int clientHeight)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientWidth, clientHeight);
}
