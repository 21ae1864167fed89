#include "palette.h"
#include "assets.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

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
