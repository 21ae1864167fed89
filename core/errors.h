#pragma once

#include <stdexcept>

// The failures that the converter core raises. The windows catch them in
// their guarded blocks and show a message box; nothing else reports them.

// Raised when a text is not an amount, or a result leaves the double range.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text does not follow the amount grammar ("abc", "1,5" with a point
// separator, "1e5000", "").
class AmountSyntaxError : public ConversionError
{
public:
    using ConversionError::ConversionError;
};

// The text is an amount, or the operation was valid, but the value lies
// beyond the double range ("2e308", a division by a zero rate).
class AmountRangeError : public ConversionError
{
public:
    using ConversionError::ConversionError;
};

// Raised by the settings file when a write does not reach the disk whole:
// - the file or its folder cannot be read, created or written (a full disk,
//   a folder in the file's place, a read-only file system), or another copy
//   of the program holds the file's lock for too long;
// - the file is not a regular file (a FIFO, a device, a folder) or is larger
//   than the size the program reads, so it is never written over;
// - the value cannot be stored as one key line (a line break, a name that
//   would change the file's layout, text that is not valid Unicode), or would
//   make the file larger than the program reads;
// - a date outside the years 1 to 9999, which would never read back.
// A refused write leaves the file byte for byte as it was (but see
// SettingsDamagedError).
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A write over the settings file in place that failed midway, and whose old
// text could not be put back either: the file may hold neither text.
class SettingsDamagedError : public SettingsError
{
public:
    using SettingsError::SettingsError;
};
