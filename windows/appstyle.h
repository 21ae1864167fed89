#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>

class QWidget;

// The colours that the forms are designed with.
namespace colors {
inline const QColor kNavy(0x00, 0x00, 0x80);
inline const QColor kBlue(0x00, 0x00, 0xFF);
inline const QColor kMaroon(0x80, 0x00, 0x00);
inline const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
inline const QColor kInfoTip(0xFF, 0xFF, 0xE1);
inline const QColor kLightGreen(0xC0, 0xDC, 0xC0);
inline const QColor kButtonFace(0xF0, 0xF0, 0xF0);
} // namespace colors

// Registers the compiled-in artwork (":/pictures/..."). The windows live in
// a static library, so its resources are brought in explicitly; safe to call
// more than once.
void initAssets();

// The forms' font family: Tahoma when the desktop has it, otherwise the
// Tahoma-metric faces of fonts-wine registered with the application.
// Call once after the application object exists; sets the default font.
void installApplicationFonts();

// Tahoma (or its substitute) with a character height in pixels, as the forms
// give it (height -11 is pixelHeight 11).
QFont formFont(int pixelHeight, bool bold = false, bool underline = false);

// The complete palette the windows are designed with: a light button-face
// window with black text, white fields, navy selection, grey disabled text,
// whatever theme the desktop runs.
QPalette designedPalette();

// Gives a top-level window (and its menus) the designed palette and the
// program's window icon, so that a dark desktop theme leaves its colours as
// designed. Call after the window's controls and menus exist.
void applyDesignedLook(QWidget *window);

// Gives a widget a solid background and text colour. The text on a designed
// background is always designed too: without a text colour it is black.
void setColors(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Places a dialog or information window when it is shown: centred on the
// converter window the first time (outer frames: left + (owner width -
// width) / 2, top likewise), kept inside the screen's available area where
// it fits and never left of or above it; afterwards where the user left it.
// Call from the window's showEvent.
class DialogPlacement
{
public:
    void place(QWidget *window);

    // The top-left of a window's outer frame of the given size, centred on
    // the owner's outer frame and kept inside the available area.
    static QPoint centredOn(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

private:
    bool m_placed = false;
};

// Fixes a top-level window's client area to the designed size and gives it a
// dialog border with a close box only.
void makeFixedDialog(QWidget *window, int clientWidth, int clientHeight);
