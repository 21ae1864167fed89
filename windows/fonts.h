#pragma once

#include <QFont>
#include <QString>

class QLabel;

// The character height in pixels of the forms' own text (height -11 in the
// form designer), also the program's default font.
inline constexpr int kFormFontHeight = 11;
// The character height of the amount fields, in the converter window and in
// the main help window's picture of it.
inline constexpr int kAmountFontHeight = 13;

// The forms' font family for a language ("" English, "el", "tr"): Tahoma,
// or its Tahoma-metric substitute from fonts-wine, for the Latin-script
// languages; DejaVu Sans for Greek, whose letters the Tahoma-metric face
// lacks (but for π): Greek texts, Latin letters and digits among them, are
// drawn in one face.
QString formFamily(const QString &language);

// Registers the Tahoma-metric faces when the desktop has no Tahoma and sets
// the program's default font for the language last given to
// applyLanguageFont() (English before). Call once after the application
// object exists.
void installApplicationFonts();

// Makes the form font that of a language ("" English, "el", "tr") and sets
// it as the program's default font; installLanguage() calls it for the
// language it installs.
void applyLanguageFont(const QString &language);

// The form font of the language last applied with a character height in
// pixels, as the forms give it (height -11 is pixelHeight 11).
QFont formFont(int pixelHeight, bool bold = false, bool underline = false);

// A label as high as its font clips what rises above the font's ascent: the
// dot of a Turkish İ, the breve of a Ğ. Such a label's text moves down by
// as much, and the label grows by as much below (the picture above a
// caption sits right on it).
void keepMarksAboveCapitals(QLabel *label);
