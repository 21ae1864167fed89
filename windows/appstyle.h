#pragma once

#include <QColor>
#include <QFont>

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

// Gives a widget a solid background and text colour.
void setColors(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Places a dialog or information window when it is shown: centred on the
// converter window the first time, never left of or above the desktop's
// edges; afterwards where the user left it. Call from the window's showEvent.
class DialogPlacement
{
public:
    void place(QWidget *window);

private:
    bool m_placed = false;
};

// Fixes a top-level window's client area to the designed size and gives it a
// dialog border with a close box only.
void makeFixedDialog(QWidget *window, int clientWidth, int clientHeight);
