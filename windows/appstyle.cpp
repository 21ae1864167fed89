#include "appstyle.h"
#include "windowhints.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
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

QPalette designedPalette()
{
    const QColor black(0x00, 0x00, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    // Dark enough to read on every designed background, sky blue included.
    const QColor grayText(0x50, 0x50, 0x50);
    const QColor highlight(0x0A, 0x24, 0x6A);

    QPalette palette(black, colors::kButtonFace, white, QColor(0xA0, 0xA0, 0xA0), QColor(0xA0, 0xA0, 0xA0),
                     black, white, white, colors::kButtonFace);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        palette.setColor(group, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        palette.setColor(group, QPalette::ToolTipBase, colors::kInfoTip);
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, grayText);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::Link, colors::kBlue);
        palette.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        palette.setColor(group, QPalette::BrightText, white);
    }
    // A window in the background shows its selections in light grey.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xC8, 0xC8, 0xC8));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grayText);
    palette.setColor(QPalette::Disabled, QPalette::Base, colors::kButtonFace);
    return palette;
}

namespace {

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// The style that draws the designed windows: the desktop's own, unless it
// is a dark one. Dark styles draw buttons and frames in their own dark
// colours whatever the palette says, so the windows then use Qt's Fusion,
// which draws everything in the palette's colours.
QStyle *paletteTrueStyle()
{
    QStyle *desktop = QApplication::style();
    if (!desktop || (!isDark(QApplication::palette()) && !isDark(desktop->standardPalette())))
        return nullptr;
    static QPointer<QStyle> fusion;
    if (!fusion) {
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (fusion)
            fusion->setParent(qApp);
    }
    return fusion;
}

} // namespace

void applyDesignedLook(QWidget *window)
{
    initAssets();
    if (QStyle *style = paletteTrueStyle()) {
        // A widget's style is not passed on to its children.
        window->setStyle(style);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->setStyle(style);
    }
    window->setPalette(designedPalette());
    window->setAutoFillBackground(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/pictures/appicon.svg")));
    // Menus are windows of their own and do not take their owner's palette.
    for (QMenu *menu : window->findChildren<QMenu *>())
        menu->setPalette(designedPalette());
}

void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    // Every colour group: disabled copies keep their designed background.
    if (background.isValid()) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, text);
        }
    } else if (background.isValid()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, Qt::black);
        }
    }
    widget->setPalette(palette);
}

QPoint DialogPlacement::centredOn(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)
{
    // Integer division truncates toward zero, so a window wider than its
    // owner lies as far out on the left as the formula says.
    int left = ownerFrame.left() + (ownerFrame.width() - frameSize.width()) / 2;
    int top = ownerFrame.top() + (ownerFrame.height() - frameSize.height()) / 2;
    if (available.isValid()) {
        // Inside the available area where the window fits; its left and top
        // edges stay on it in any case.
        left = qMin(left, available.left() + available.width() - frameSize.width());
        top = qMin(top, available.top() + available.height() - frameSize.height());
        left = qMax(left, available.left());
        top = qMax(top, available.top());
    }
    return {left, top};
}

void DialogPlacement::place(QWidget *window)
{
    // Before every mapping: Qt rewrites the border hints when it creates
    // the native window.
    setCloseBoxOnlyBorder(window);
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

    // A window not yet shown has no frame of its own yet: it gets the same
    // border as the converter window.
    QSize frameSize = window->frameGeometry().size();
    if (frameSize == window->size() && mainWindow)
        frameSize += mainWindow->frameGeometry().size() - mainWindow->size();
    window->move(centredOn(anchor, frameSize, desktop));
}

void makeFixedDialog(QWidget *window, int clientWidth, int clientHeight)
{
    // A close box only: no icon in the border, no context-help, minimise or
    // maximise box, no resizing.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientWidth, clientHeight);
    applyDesignedLook(window);
}
