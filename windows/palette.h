#pragma once

#include <QColor>
#include <QPalette>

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
