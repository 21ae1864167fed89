#include "statementfile.h"

#include "spreadsheet.h"
#include "statement.h"
#include "statementpages.h"

#include "core/filesystem.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace statementFile {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Statement)
};

// Passes what the PDF writer writes on to the file, and counts the page
// objects in it ("/Type /Page", not "/Type /Pages") and the bytes.
class CheckedOutput : public QIODevice
{
public:
    explicit CheckedOutput(QIODevice *target) : m_target(target) {}

    qint64 pageObjects() const { return m_pages; }
    qint64 bytes() const { return m_bytes; }
    // The target's error where a write to it failed; empty otherwise.
    const QString &failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!m_failure.isEmpty())
            return -1;
        scan(data, size);
        if (m_target->write(data, size) != size) {
            m_failure = m_target->errorString();
            return -1;
        }
        m_bytes += size;
        return size;
    }

private:
    void scan(const char *data, qint64 size)
    {
        static const QByteArray kPage("/Type /Page");
        const QByteArray window = m_tail + QByteArray::fromRawData(data, size);
        for (qsizetype at = window.indexOf(kPage); at >= 0; at = window.indexOf(kPage, at + 1)) {
            const qsizetype next = at + kPage.size();
            if (next < window.size() && window[next] != 's')
                ++m_pages;
        }
        m_tail = window.right(kPage.size());
    }

    QIODevice *m_target;
    QByteArray m_tail;
    qint64 m_pages = 0;
    qint64 m_bytes = 0;
    QString m_failure;
};

// The system's own reason for a failed write. Where the file system took a
// part of the last write and refused the rest (a full disk, the file size
// limit), Qt has no error number to name; one more byte, written to the
// temporary file that is thrown away anyway, gets it.
QString systemReason(QSaveFile &file, const QString &reason)
{
    const int descriptor = file.handle();
    if (descriptor < 0)
        return reason;
    errno = 0;
    const char byte = 0;
    if (::write(descriptor, &byte, 1) < 0 && errno != 0)
        return qt_error_string(errno);
    return reason;
}

// Paints the statement into file as PDF; an empty text when every page
// laid out reached the file.
Outcome writePdf(const Statement &statement, QSaveFile &file, const std::function<bool()> &keepGoing)
{
    CheckedOutput output(&file);
    output.open(QIODevice::WriteOnly);
    int laidOut = 0;
    StatementPages::Outcome painted = StatementPages::Outcome::Failed;
    int pagesPainted = 0;
    {
        QPdfWriter writer(&output);
        writer.setTitle(statement.title());
        writer.setCreator(QStringLiteral("Valutor"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
        StatementPages pages(statement, &writer);
        laidOut = pages.pageCount();
        painted = pages.paint(keepGoing);
        pagesPainted = pages.pagesPainted();
    }
    if (!output.failure().isEmpty())
        return {Outcome::Failed, systemReason(file, output.failure())};
    if (painted == StatementPages::Outcome::Stopped)
        return {Outcome::Stopped, {}};
    if (painted == StatementPages::Outcome::Failed || pagesPainted != laidOut || output.pageObjects() != laidOut) {
        //: %1 pages of the %2 laid out reached the PDF file.
        return {Outcome::Failed, Texts::tr("The PDF file holds %1 of the statement's %2 pages.")
                                     .arg(output.pageObjects())
                                     .arg(laidOut)};
    }
    return {Outcome::Written, {}};
}

} // namespace

QString suffix(Format format)
{
    switch (format) {
    case Format::Csv:
        return QStringLiteral("csv");
    case Format::Spreadsheet:
        return QStringLiteral("xlsx");
    case Format::Pdf:
        break;
    }
    return QStringLiteral("pdf");
}

std::optional<Format> formatOfPath(const QString &path)
{
    const QString typed = QFileInfo(path).suffix();
    for (const Format format : {Format::Pdf, Format::Csv, Format::Spreadsheet}) {
        if (typed.compare(suffix(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

Choice chosen(const QString &typedPath, Format chosenType)
{
    if (const std::optional<Format> typed = formatOfPath(typedPath))
        return {typedPath, *typed};
    if (!QFileInfo(typedPath).suffix().isEmpty())
        return {typedPath, chosenType};
    return {typedPath + QLatin1Char('.') + suffix(chosenType), chosenType};
}

Outcome write(const Statement &statement, const QString &path, Format format,
              const std::function<bool()> &keepGoing)
{
    if (filesystem::resolveLinks(path).path.isEmpty())
        return {Outcome::Failed,
                Texts::tr("A symbolic link on the way to the file is not followed: in a folder that everyone may "
                          "write to, only your links and those of the folder's owner are.")};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Outcome::Failed, file.errorString()};
    Outcome outcome{Outcome::Written, {}};
    switch (format) {
    case Format::Csv: {
        const QByteArray bytes = statement.csv();
        if (file.write(bytes) != bytes.size())
            outcome = {Outcome::Failed, systemReason(file, file.errorString())};
        break;
    }
    case Format::Spreadsheet: {
        QString error;
        const QByteArray bytes = statementSpreadsheet(statement, &error);
        if (bytes.isEmpty())
            outcome = {Outcome::Failed, error};
        else if (file.write(bytes) != bytes.size())
            outcome = {Outcome::Failed, systemReason(file, file.errorString())};
        break;
    }
    case Format::Pdf:
        outcome = writePdf(statement, file, keepGoing);
        break;
    }
    // A full disk may only show once the buffer is flushed, and the last
    // blocks when the file is committed: the reason is taken before the
    // write is cancelled, which would put its own words in its place.
    if (outcome.status == Outcome::Written && !file.flush())
        outcome = {Outcome::Failed, systemReason(file, file.errorString())};
    if (outcome.status == Outcome::Written && !file.commit())
        outcome = {Outcome::Failed, file.errorString()};
    if (outcome.status != Outcome::Written)
        file.cancelWriting();
    return outcome;
}

} // namespace statementFile
