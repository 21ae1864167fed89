#pragma once

#include <QDate>
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/inifile.h"
// The stored state by type (readStoredRate() and the rest), for the callers
// that name it from here.
#include "core/storedstate.h"

// The settings file: the application-data folder's path with the extension
// ".ini" put in place of its own (so $XDG_CONFIG_HOME/valutor.ini), or the
// bare name ".ini" when the folder is unknown. Derived afresh at every call.
QString settingsFilePath();

// The change-extension rule: replaces the extension of the last path
// component of path by ext (".ini"), or appends ext when it has none.
QString changeFileExt(const QString &path, const QString &ext);

// A handle on the settings file for one sequence of reads or writes. Opening
// touches no disk. The file is read once for all the reads of a sequence (a
// file read fails the read with SettingsError when the system cannot read
// it). The writes of a sequence are one transaction: each is checked when it
// is made (a value that cannot be stored fails at once), collected, and
// stored together by releaseSettings(), so that a copy killed at any point
// leaves all of them stored or none. A read after a write gives what was
// written. Writes of a handle that is never released are dropped, as when a
// failure ends the sequence.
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

private:
    friend void releaseSettings(Settings &settings);

    std::optional<QString> storedValue(const QString &section, const QString &key) const;

    // The text read for this sequence, and the path it was read from: the
    // path is derived afresh at every access, and a new one is read anew.
    struct Read
    {
        QString path;
        ini::Parsed text;
    };
    mutable std::optional<Read> m_read;

    // The writes not yet stored, each with the path derived when it was
    // made.
    struct Write
    {
        QString path;
        ini::Edit edit;
    };
    std::vector<Write> m_writes;
};

// Starts a sequence. The path is derived at each read and write, not here.
Settings openSettings();

// Ends a sequence: stores its writes, one transaction for the file (one lock,
// one write, one sync), and lets go of the text it read. Throws
// SettingsError when they cannot be stored; the file is then as it was
// (SettingsDamagedError: it may be damaged).
void releaseSettings(Settings &settings);

// Date texts in the short date pattern of regionalSettings().
QString formatShortDate(const QDate &date);
// Returns an invalid QDate when text is not a date by the reading rules.
QDate parseShortDate(const QString &text);
