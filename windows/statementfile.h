#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class Statement;

// The statement written to a file: whole or not at all, through QSaveFile,
// so that a failed or stopped write leaves the old file as it was.
namespace statementFile {

enum class Format { Pdf, Csv, Spreadsheet };

// The file name suffix of a format ("pdf", "csv", "xlsx").
QString suffix(Format format);
// The format a path's suffix names (in any case), or nothing.
std::optional<Format> formatOfPath(const QString &path);
// What a Save dialog's answer means: a typed suffix of a known format
// chooses the format ("case.csv" with the type left at PDF is a CSV file);
// otherwise the type chosen in the dialog, its suffix added to a name that
// has none ("case" as CSV gives "case.csv"; "case.txt" stays as typed).
struct Choice
{
    QString path;
    Format format;
};
Choice chosen(const QString &typedPath, Format chosenType);

struct Outcome
{
    enum Status { Written, Stopped, Failed };
    Status status = Failed;
    QString reason; // why it failed, in the user's language where the program words it
};

// Writes the statement to path in format. keepGoing, when given, is asked
// now and then during a long write (between pages); false stops it, leaving
// the old file. A path whose symbolic links a protected shared folder would
// not let the kernel follow is refused. A PDF is checked once written: a
// file that does not hold every page laid out is a failure.
Outcome write(const Statement &statement, const QString &path, Format format,
              const std::function<bool()> &keepGoing = {});

} // namespace statementFile
