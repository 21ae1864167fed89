/*
 * Turns a statement's rows into the bytes of an xlsx file by way of a temporary folder.
 * statementSpreadsheet() opens a Workbook there, writes a header row and then the rows that
 * Statement::forEachRow() hands it, closes the book, reads the file back and lets holdsEveryRow()
 * count the rows before the bytes are returned. The order matters: the file is complete only after
 * the close, and the folder must outlive the book. PointDecimals lasts for the whole call, because
 * numbers may still be printed while the book closes.
 */
#include "spreadsheet.h"

#include "statement.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zlib.h>

#include <clocale>
#include <locale.h>

namespace {

// Column widths in characters.
constexpr double kColumnWidths[Statement::ColumnCount] = {26, 12, 6, 7, 14, 14, 9, 18, 18, 14, 9, 14, 9, 14, 9, 44};

// A number text that a spreadsheet's number (a double) holds as written:
// at most 15 significant digits.
bool fitsADouble(const QString &text)
{
    // Digits count from the first one that is not zero, and trailing zeros count too: "0.00123"
    // has 3, "1000.00" has 6. Signs and separators are passed over. A text with 16 or more is
    // written as text, since a double could change its last digits.
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++digits;
    }
    return digits <= 15;
}

QString offsetText(int seconds)
{
    // The sign is taken from the seconds and not from the hours, so that an offset under an hour
    // keeps it: -1800 gives 30 minutes and "-00:30".
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Owns the libxlsxwriter book and closes it on every way out of the caller. The path and folder
// bytes are members so that the pointers given to the library last as long as the book. Copying is
// off, as two owners would close one book twice.
class Workbook
{
public:
    Workbook(const QString &path, const QString &tmpdir)
        : m_path(QFile::encodeName(path)), m_tmpdir(QFile::encodeName(tmpdir))
    {
        lxw_workbook_options options{};
        // Rows go to the file as they are written: memory stays flat.
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(m_path.constData(), &options);
    }
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_book; }
    lxw_error close()
    {
        // workbook_close() frees the book even when it reports an error, so the pointer is cleared
        // at once and the destructor does not close it again.
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        return error;
    }

private:
    QByteArray m_path;
    QByteArray m_tmpdir;
    lxw_workbook *m_book = nullptr;
};

// Reads a little-endian number of up to 4 bytes, last byte first: 50 4B 03 04 gives 0x04034b50.
// The caller must have checked that the bytes lie inside the array.
quint32 le(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// libxlsxwriter writes the sheet through temporary files and does not
// check every write to them: a full temporary folder can leave a sheet cut
// short in a well-formed file. The sheet is read back from the file made
// and its rows counted; false when it does not end or holds fewer rows.
bool holdsEveryRow(const QByteArray &zip, qint64 rows)
{
    constexpr qsizetype kEndRecordSize = 22;
    // The zip's end record lies at the back of the file, so the search starts there; it tells
    // where the central directory begins and how many entries it has.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + kEndRecordSize > zip.size())
        return false;
    const QByteArray sheetName("xl/worksheets/sheet1.xml");
    qsizetype entry = le(zip, end + 16, 4);
    const quint32 entries = le(zip, end + 10, 2);
    for (quint32 i = 0; i < entries; ++i) {
        if (entry + 46 > zip.size() || le(zip, entry, 4) != 0x02014b50)
            return false;
        const quint32 method = le(zip, entry + 10, 2);
        const qsizetype packed = le(zip, entry + 20, 4);
        const qsizetype nameSize = le(zip, entry + 28, 2);
        // A directory entry is 46 fixed bytes followed by a name, an extra field and a comment of
        // the lengths it states.
        const qsizetype next = entry + 46 + nameSize + le(zip, entry + 30, 2) + le(zip, entry + 32, 2);
        if (zip.mid(entry + 46, nameSize) != sheetName) {
            entry = next;
            continue;
        }
        const qsizetype local = le(zip, entry + 42, 4);
        if (method != Z_DEFLATED || local + 30 > zip.size() || le(zip, local, 4) != 0x04034b50)
            return false;
        // The lengths are read again from the local header, because its extra field may differ in
        // size from the one in the directory.
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        if (data + packed > zip.size())
            return false;
        z_stream stream{};
        // Negative window bits mean raw deflate data, as zip entries hold it, without a zlib
        // header.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return false;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zip.constData() + data));
        stream.avail_in = uInt(packed);
        static const QByteArray kRow("<row ");
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        QByteArray carry;
        qint64 found = 0;
        int result = Z_OK;
        while (result == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            result = inflate(&stream, Z_NO_FLUSH);
            const QByteArray window = carry + chunk.left(chunk.size() - qsizetype(stream.avail_out));
            // The tail of the last chunk is put in front of the new one, so that a tag cut as
            // "<ro" and "w " is found. Tags lying wholly within that tail were counted before and
            // are taken off again. The 16 bytes also have room for the closing "</worksheet>"
            // tested at the end.
            found += window.count(kRow) - carry.count(kRow);
            carry = window.right(16);
        }
        inflateEnd(&stream);
        // Input that runs out early ends the loop with a result other than Z_STREAM_END, so a cut
        // stream fails here even if its rows add up.
        return result == Z_STREAM_END && found == rows && carry.trimmed().endsWith("</worksheet>");
    }
    return false;
}

// The C locale's numbers for this thread while it lives: the workbook
// writes its numbers with printf, which would otherwise put the decimal
// comma of a Greek or Turkish LC_NUMERIC into the file, and no spreadsheet
// would read it.
class PointDecimals
{
public:
    // uselocale() changes the calling thread only, so the object must be made and destroyed on the
    // same thread. If no locale could be made, nothing is switched and nothing is restored.
    PointDecimals()
        : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), m_before(m_c ? uselocale(m_c) : nullptr)
    {
    }
    ~PointDecimals()
    {
        if (m_c) {
            // The former locale goes back first: a locale still in use must not be freed.
            uselocale(m_before);
            freelocale(m_c);
        }
    }
    PointDecimals(const PointDecimals &) = delete;
    PointDecimals &operator=(const PointDecimals &) = delete;

private:
    // Declared before m_before, whose initializer reads it.
    locale_t m_c;
    locale_t m_before;
};

} // namespace

// On failure the result is empty and *error is set, so error must point to a string.
QByteArray statementSpreadsheet(const Statement &statement, QString *error)
{
    // Destruction runs backwards: the book closes first, then the folder is removed, and the
    // thread's locale returns last. Keep these three declarations in this order.
    const PointDecimals pointDecimals;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = folder.errorString();
        return {};
    }
    const QString path = folder.filePath(QStringLiteral("statement.xlsx"));
    Workbook book(path, folder.path());
    if (!book.get()) {
        *error = QStringLiteral("cannot start the workbook");
        return {};
    }
    lxw_workbook *workbook = book.get();
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, Statement::tr("Statement").toUtf8().constData());
    lxw_format *header = workbook_add_format(workbook);
    format_set_bold(header);
    lxw_format *amount = workbook_add_format(workbook);
    // At least two decimals and at most ten: 1000.5 shows as 1,000.50, while 0.585274 keeps all
    // six.
    format_set_num_format(amount, "#,##0.00########");
    lxw_format *cents = workbook_add_format(workbook);
    format_set_num_format(cents, "#,##0.00");
    lxw_format *count = workbook_add_format(workbook);
    format_set_num_format(count, "0");
    // A date-time format for each UTC offset met: the cell shows its offset.
    QHash<int, lxw_format *> timeFormats;
    const auto timeFormat = [&](int offset) {
        lxw_format *&format = timeFormats[offset];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_num_format(
                format, QStringLiteral("yyyy-mm-dd hh:mm:ss \"%1\"").arg(offsetText(offset)).toUtf8().constData());
        }
        return format;
    };

    for (int column = 0; column < Statement::ColumnCount; ++column)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), kColumnWidths[column], nullptr);
    for (int column = 0; column < Statement::ColumnCount; ++column)
        worksheet_write_string(sheet, 0, lxw_col_t(column), Statement::columnTitle(column).toUtf8().constData(),
                               header);
    worksheet_freeze_panes(sheet, 1, 0);

    // Row 0 is the header, so the counter goes up before each write. With constant_memory rows
    // must be written in rising order. After three rows it stands at 3, and the file should hold
    // 4.
    lxw_row_t row = 0;
    lxw_error failure = LXW_NO_ERROR;
    // Keeps the first error only; the walk over the rows cannot be stopped, so later calls must
    // not replace it.
    const auto keep = [&failure](lxw_error result) {
        if (failure == LXW_NO_ERROR && result != LXW_NO_ERROR)
            failure = result;
    };
    statement.forEachRow([&](const Statement::Row &line) {
        ++row;
        const QDate date = line.time.date();
        const QTime time = line.time.time();
        lxw_datetime when{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                double(time.second())};
        keep(worksheet_write_datetime(sheet, row, Statement::Time, &when, timeFormat(line.time.offsetFromUtc())));
        for (int column = Statement::Direction; column < Statement::ColumnCount; ++column) {
            const QString &text = line.cells[size_t(column)];
            if (text.isEmpty())
                continue;
            const auto col = lxw_col_t(column);
            lxw_format *numberFormat = nullptr;
            // Columns that get no number format here are written as text, among them the exact
            // value.
            switch (column) {
            case Statement::List:
            case Statement::LineNumber:
                numberFormat = count;
                break;
            case Statement::Amount:
                numberFormat = line.amountIsNumber ? amount : nullptr;
                break;
            case Statement::ReadAs:
                numberFormat = amount;
                break;
            case Statement::Result:
            case Statement::OtherResult:
                numberFormat = cents;
                break;
            case Statement::Total:
                numberFormat = line.totalIsCount ? count : cents;
                break;
            default:
                break;
            }
            bool isNumber = false;
            const double value = numberFormat && fitsADouble(text) ? text.toDouble(&isNumber) : 0;
            if (isNumber)
                keep(worksheet_write_number(sheet, row, col, value, numberFormat));
            else
                keep(worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr));
        }
    });
    // The file must be closed before it is read; an earlier write error takes precedence over one
    // from closing.
    const lxw_error closed = book.close();
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(failure));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (!holdsEveryRow(bytes, qint64(row) + 1)) {
        *error = Statement::tr("The spreadsheet came out short: the folder for temporary files may be full.");
        return {};
    }
    return bytes;
}
