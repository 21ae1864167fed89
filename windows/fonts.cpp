#include "fonts.h"
#include "assets.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr char kFormFamily[] = "Tahoma";
// A face with the whole Greek alphabet, shipped by fonts-dejavu-core.
constexpr char kGreekFamily[] = "DejaVu Sans";

// The free face with Tahoma's metrics shipped by Debian's fonts-wine. Its bold
// companion (tahomabd.ttf) draws hardly heavier than the regular face at the
// forms' small sizes, so bold text is emboldened from the regular face.
constexpr const char *kSubstituteFaces[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

// The language whose face the forms are drawn in.
QString &fontLanguage()
{
    static QString language;
    return language;
}

} // namespace

QString formFamily(const QString &language)
{
    return QString::fromLatin1(language == u"el" ? kGreekFamily : kFormFamily);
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
    applyLanguageFont(fontLanguage());
}

void applyLanguageFont(const QString &language)
{
    fontLanguage() = language;
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(formFont(kFormFontHeight));
}

QFont formFont(int pixelHeight, bool bold, bool underline)
{
    QFont font{formFamily(fontLanguage())};
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void keepMarksAboveCapitals(QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int rise = -metrics.boundingRect(label->text()).top() - metrics.ascent();
    if (rise <= 0)
        return;
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(margins.left(), margins.top() + rise, margins.right(), margins.bottom());
    label->resize(label->width(), label->height() + rise);
}
