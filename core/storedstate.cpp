/*
 * Turns the entries of a Settings object into typed values and back, keeping no state of its own
 * between calls. readConverterState starts from builtInConverterState and lays over it only what
 * is stored and usable, taking the rate through readStoredRate, so every gap leaves a working
 * default. The write functions check nothing; a bad value is dealt with when it is read.
 */
#include "core/storedstate.h"

#include "core/conversion.h"
#include "core/links.h"
#include "core/settings.h"

#include <cmath>
#include <limits>

using namespace storedkeys;

namespace {

const QString kOfficialOn = QStringLiteral("1");
const QString kOfficialOff = QStringLiteral("0");

QString defaultOnlineRatesLink()
{
    return QString::fromLatin1(links::kDefaultOnlineRatesLink);
}

} // namespace

StoredRate readStoredRate(const Settings &settings)
{
    StoredRate stored;
    stored.rate = kBuiltInRate;
    stored.text = settings.readString(kRateSection, kLastRate, QString());
    // A missing key and a blank value both leave here with `replaced` still false; only text that
    // is present but unusable sets it.
    if (stored.text.trimmed().isEmpty())
        return stored;
    // NaN as the fallback cannot pass for a stored rate, since it fails isfinite below. A stored
    // "0" or "-5" is finite and fails the second test instead.
    const double rate = settings.readFloat(kRateSection, kLastRate, std::numeric_limits<double>::quiet_NaN());
    if (std::isfinite(rate) && rate > 0)
        stored.rate = rate;
    else
        stored.replaced = true;
    return stored;
}

ConverterState builtInConverterState()
{
    ConverterState state;
    state.rate = kBuiltInRate;
    state.rateDate = QDate::currentDate();
    state.rateDateStored = false;
    state.onlineRatesLink = defaultOnlineRatesLink();
    state.official = false;
    return state;
}

ConverterState readConverterState(const Settings &settings)
{
    ConverterState state = builtInConverterState();
    state.rate = readStoredRate(settings).rate;

    const QString link = settings.readString(kWebSection, kLink, QString());
    if (!link.isEmpty())
        state.onlineRatesLink = link;

    const QDate storedDate = settings.readDate(kRateSection, kRateDate, QDate());
    state.rateDateStored = storedDate.isValid();
    if (storedDate.isValid())
        state.rateDate = storedDate;

    // Only "1" turns the official rule on; a missing key or any other value
    // leaves it off.
    state.official = settings.readString(kRateSection, kOfficial, QString()) == kOfficialOn;
    return state;
}

QPoint readWindowPlace(const Settings &settings, QPoint current)
{
    // With `current` at (40, 60) and only Left stored, as 100, the result is (100, 60).
    return {settings.readInteger(kWindowSection, kLeft, current.x()),
            settings.readInteger(kWindowSection, kTop, current.y())};
}

void writeStoredRate(Settings &settings, const QString &rateText, const QDate &day)
{
    settings.writeString(kRateSection, kLastRate, rateText);
    settings.writeDate(kRateSection, kRateDate, day);
}

void writeOnlineRatesLink(Settings &settings, const QString &link)
{
    settings.writeString(kWebSection, kLink, link);
}

void writeOfficialRule(Settings &settings, bool on)
{
    settings.writeString(kRateSection, kOfficial, on ? kOfficialOn : kOfficialOff);
}

void writeWindowFrame(Settings &settings, const QRect &frame)
{
    // The order of the lines a first save adds to the file.
    settings.writeInteger(kWindowSection, kTop, frame.top());
    settings.writeInteger(kWindowSection, kLeft, frame.left());
    settings.writeInteger(kWindowSection, kWidth, frame.width());
    settings.writeInteger(kWindowSection, kHeight, frame.height());
}
