#pragma once

#include <QDate>
#include <QString>

#include "core/errors.h"

// The settings file: the application-data folder's path with the extension
// ".ini" put in place of its own (so $XDG_CONFIG_HOME/valutor.ini), or the
// bare name ".ini" when the folder is unknown. Derived afresh at every call.
QString settingsFilePath();

// The change-extension rule: replaces the extension of the last path
// component of path by ext (".ini"), or appends ext when it has none.
QString changeFileExt(const QString &path, const QString &ext);

// A handle on the settings file for one sequence of reads or writes. Opening
// touches no disk; every write reaches the disk at once and atomically.
class Settings
{
public:
    QString readString(const QString &section, const QString &key, const QString &def) const;
    double readFloat(const QString &section, const QString &key, double def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    QDate readDate(const QString &section, const QString &key, const QDate &def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeDate(const QString &section, const QString &key, const QDate &value);
};

Settings openSettings();

// Ends a sequence. Every write has already reached the file.
void releaseSettings(Settings &settings);

// Date texts in the short date pattern of regionalSettings().
QString formatShortDate(const QDate &date);
// Returns an invalid QDate when text is not a date by the reading rules.
QDate parseShortDate(const QString &text);
