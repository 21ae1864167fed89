#include "fonts.h"
#include "assets.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace {

constexpr char kFormFamily[] = "Tahoma";

// The free face with Tahoma's metrics shipped by Debian's fonts-wine. Its bold
// companion (tahomabd.ttf) draws hardly heavier than the regular face at the
// forms' small sizes, so bold text is emboldened from the regular face.
constexpr const char *kSubstituteFaces[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

} // namespace

void installApplicationFonts()
{
    initAssets();
    if (!QFontDatabase::families().contains(QLatin1String(kFormFamily))) {
        for (const char *face : kSubstituteFaces) {
            if (QFile::exists(QLatin1String(face)))
                QFontDatabase::addApplicationFont(QLatin1String(face));
        }
    }
    QApplication::setFont(formFont(kFormFontHeight));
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
