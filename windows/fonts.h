#pragma once

#include <QFont>

// The character height in pixels of the forms' own text (height -11 in the
// form designer), also the program's default font.
inline constexpr int kFormFontHeight = 11;
// The character height of the amount fields, in the converter window and in
// the main help window's picture of it.
inline constexpr int kAmountFontHeight = 13;

// The forms' font family: Tahoma when the desktop has it, otherwise the
// Tahoma-metric faces of fonts-wine registered with the application.
// Call once after the application object exists; sets the default font.
void installApplicationFonts();

// Tahoma (or its substitute) with a character height in pixels, as the forms
// give it (height -11 is pixelHeight 11).
QFont formFont(int pixelHeight, bool bold = false, bool underline = false);
