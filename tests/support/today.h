#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// Checks of today's date that hold across midnight. Take the day before the
// work that reads today's date; afterwards any day from it to the current
// day may be what the work saw.

// The days from first to today.
inline QList<QDate> daysSince(QDate first)
{
    QList<QDate> days;
    for (QDate day = first; day.isValid() && day <= QDate::currentDate(); day = day.addDays(1))
        days << day;
    return days;
}

// Whether day lies from first to today.
inline bool isDaySince(QDate first, QDate day)
{
    return daysSince(first).contains(day);
}

// Whether text is what makeText writes for a day from first to today.
inline bool isTextOfADaySince(QDate first, const QString &text, const std::function<QString(QDate)> &makeText)
{
    for (const QDate &day : daysSince(first)) {
        if (makeText(day) == text)
            return true;
    }
    return false;
}
