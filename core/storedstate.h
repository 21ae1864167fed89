#pragma once

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>

class ConverterState;
class Settings;

// The state the program keeps in the settings file between runs, read and
// written by type. Every key name is here; nothing else spells one.
//
//   [Rate]   Last      the rate a Change Rate save stored, as its field wrote it
//            Date      the day of that save, in the short date pattern
//            Official  "1" while the official rule is on, else "0"
//   [Web]    Link      the on-line rates link
//   [Window] Top, Left, Width, Height   the converter window's outer frame at
//                                       the last shutdown
//
// Each function works inside the caller's sequence (openSettings() ...
// releaseSettings()) and throws what the Settings reads and writes throw.
namespace storedkeys {
inline const QString kRateSection = QStringLiteral("Rate");
inline const QString kLastRate = QStringLiteral("Last");
inline const QString kRateDate = QStringLiteral("Date");
inline const QString kOfficial = QStringLiteral("Official");
inline const QString kWebSection = QStringLiteral("Web");
inline const QString kLink = QStringLiteral("Link");
inline const QString kWindowSection = QStringLiteral("Window");
inline const QString kTop = QStringLiteral("Top");
inline const QString kLeft = QStringLiteral("Left");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
} // namespace storedkeys

// The rate stored under [Rate] Last, in EURO per Cyprus pound: the built-in
// rate where none is stored, and where what is stored is not a positive
// number (zero, "-5", "nan", not a number at all), which `replaced` then
// tells, with the stored text. Nothing is written. Throws AmountRangeError
// for a number beyond the double range, as Settings::readFloat does.
struct StoredRate
{
    double rate = 0;
    bool replaced = false;
    QString text;
};
StoredRate readStoredRate(const Settings &settings);

// The converter state with the built-in values: the built-in rate, set on
// the day of the call (not stored), the default on-line rates link, the
// official rule off. What the program runs with where nothing can be read.
ConverterState builtInConverterState();

// The converter state as stored: the stored rate (above); the stored day,
// else today with rateDateStored false; the stored link, else (missing or
// empty) the default one; the official rule on only where [Rate] Official is
// exactly "1". The file keeps whatever it holds.
ConverterState readConverterState(const Settings &settings);

// The converter window's stored place, Top and Left each on its own: a key
// that is missing or not an integer keeps that coordinate of `current`.
// The stored Width and Height are not read: the window's size is fixed.
QPoint readWindowPlace(const Settings &settings, QPoint current);

// Change Rate's save: the rate as the field wrote it, and the day.
void writeStoredRate(Settings &settings, const QString &rateText, const QDate &day);
// Change Link's save.
void writeOnlineRatesLink(Settings &settings, const QString &link);
// The Official EU Rules item.
void writeOfficialRule(Settings &settings, bool on);
// The shutdown save: the converter window's outer frame.
void writeWindowFrame(Settings &settings, const QRect &frame);
