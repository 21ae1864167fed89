#include "formHistory.h"
#include "ui_formHistory.h"

#include "historymodel.h"
#include "messagebox.h"
#include "palette.h"
#include "statement.h"
#include "statementfile.h"
#include "statementpages.h"
#include "windowsystem.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStyle>
#include <QTimer>

namespace {

// A list converts in slices of about this long, so that the window keeps
// answering; the progress shows once a list has taken longer than
// kProgressAfterMs.
constexpr int kSliceMs = 30;
constexpr int kLinesBetweenClockReads = 256;
constexpr int kProgressAfterMs = 500;
// Progress steps of the progress bar (lines are many more).
constexpr int kProgressSteps = 1000;
// Rows measured for the column widths at each end of what was added.
constexpr int kSampleRows = 64;
// Room in a cell beside its text, and the widest a column grows, in
// average characters.
constexpr int kCellRoomChars = 2;
constexpr int kWidestColumnChars = 48;
// Rows the first size shows.
constexpr int kFirstRows = 12;

// The progress of a list, on the history window and with its whole title.
class ListProgress : public QProgressDialog
{
public:
    ListProgress(const QString &label, const QString &cancel, int steps, QWidget *history)
        : QProgressDialog(label, cancel, 0, steps, history)
    {
        setWindowTitle(history->windowTitle());
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        applyDesignedLook(this);
        // Room for the whole title in the border, which window managers
        // write in a larger bold face than the box's, beside an icon and a
        // close box or three.
        QFont title = font();
        title.setBold(true);
        setMinimumWidth(qMax(sizeHint().width(), 2 * QFontMetrics(title).horizontalAdvance(windowTitle())
                                                     + 12 * fontMetrics().height()));
        placeWhenShown(this);
    }
};

} // namespace

TFrmHistory::TFrmHistory(HistoryModel *model, const ConverterState *state, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmHistory), m_model(model), m_state(state)
{
    ui->setupUi(this);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    applyDesignedLook(this);

    QTableView *table = ui->tblHistory;
    table->setModel(model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fitFixedTexts();
    fitColumns(0, model->rowCount() - 1);
    spanWideRows();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, table](const QModelIndex &, int first, int last) {
        fitColumns(first, last);
        if (m_model->isWideRow(last))
            table->setSpan(last, HistoryModel::Amount, 1, HistoryModel::ColumnCount - HistoryModel::Amount);
        table->scrollToBottom();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ui->tblHistory->clearSpans();
        spanWideRows();
        fitColumns(0, m_model->rowCount() - 1);
    });

    // No button is pressed by Enter: a button acts when clicked, by its
    // access key, or by Space when it has the focus.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Accessible names: the captions without their access-key marks.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    ui->cboDecimal->setAccessibleName(ui->lblDecimal->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));

    connect(ui->btnPasteList, &QPushButton::clicked, this, &TFrmHistory::btnPasteListClick);
    connect(ui->btnCopyStatement, &QPushButton::clicked, this, &TFrmHistory::btnCopyStatementClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmHistory::btnSaveClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmHistory::btnPrintClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TFrmHistory::btnClearClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);

    m_listTimer = new QTimer(this);
    m_listTimer->setInterval(0);
    connect(m_listTimer, &QTimer::timeout, this, &TFrmHistory::convertListPart);
}

// The timer and a progress box still open are children of the window and go with it; the model and
// the state are not deleted here.
TFrmHistory::~TFrmHistory()
{
    delete ui;
}

void TFrmHistory::fitFixedTexts()
{
    // The texts every row of a column may hold, whatever the history.
    QTableView *table = ui->tblHistory;
    const QString time = recordText::dateTime(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)));
    const QStringList fixed[HistoryModel::ColumnCount] = {
        {time, HistoryModel::tr("Line %1").arg(99999)},
        {recordText::direction(ConversionDirection::CypToEuro), recordText::direction(ConversionDirection::EuroToCyp)},
        {recordText::listOfLines(99999)},
        {recordText::rule({true, 0, QDate(), false}), recordText::rule(ConversionRule::of(*m_state))},
        {QStringLiteral("1708601.4413761849\u2026")},
        {recordText::failure(ConversionEntry::Failure::NotAnAmount),
         recordText::failure(ConversionEntry::Failure::OutOfRange)},
        {QStringLiteral("1708601.44")},
    };
    const QFontMetrics header = table->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = table->fontMetrics();
    const int room = kCellRoomChars * cells.averageCharWidth();
    for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
        int width = header.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString()) + 2 * room;
        for (const QString &text : fixed[column])
            width = qMax(width, cells.horizontalAdvance(text) + room);
        table->setColumnWidth(column, width);
    }
}

void TFrmHistory::fitColumns(int first, int last)
{
    // A sample at each end of the rows added: the heads, lines and totals
    // of a list, without measuring every line of a long one.
    QTableView *table = ui->tblHistory;
    if (last < first)
        return;
    const QFontMetrics cells = table->fontMetrics();
    const int room = kCellRoomChars * cells.averageCharWidth();
    const int widest = kWidestColumnChars * cells.averageCharWidth();
    int widths[HistoryModel::ColumnCount];
    for (int column = 0; column < HistoryModel::ColumnCount; ++column)
        widths[column] = table->columnWidth(column);
    const auto measure = [&](int row) {
        if (m_model->isWideRow(row))
            return;
        for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
            const QString text = m_model->index(row, column).data().toString();
            if (!text.isEmpty())
                widths[column] = qMax(widths[column], qMin(widest, cells.horizontalAdvance(text) + room));
        }
    };
    for (int row = first; row <= qMin(last, first + kSampleRows - 1); ++row)
        measure(row);
    for (int row = qMax(first + kSampleRows, last - kSampleRows + 1); row <= last; ++row)
        measure(row);
    for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
        if (widths[column] > table->columnWidth(column))
            table->setColumnWidth(column, widths[column]);
    }
}

void TFrmHistory::spanWideRows()
{
    for (int row : m_model->wideRows())
        ui->tblHistory->setSpan(row, HistoryModel::Amount, 1, HistoryModel::ColumnCount - HistoryModel::Amount);
}

QSize TFrmHistory::firstSize(const QRect &available, const QMargins &border) const
{
    // Every column and about a dozen rows, within the screen it opens on.
    const QTableView *table = ui->tblHistory;
    int columns = 0;
    for (int column = 0; column < HistoryModel::ColumnCount; ++column)
        columns += table->columnWidth(column);
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const QMargins margins = layout()->contentsMargins();
    const int width = columns + scrollBar + 2 * table->frameWidth() + margins.left() + margins.right();
    const int rows = table->verticalHeader()->defaultSectionSize() * kFirstRows
                     + table->horizontalHeader()->sizeHint().height();
    const int height = minimumSizeHint().height() - table->minimumSizeHint().height() + rows;
    QSize size = QSize(width, height).expandedTo(minimumSize());
    if (available.isValid()) {
        size = size.boundedTo(QSize(available.width() - border.left() - border.right(),
                                    available.height() - border.top() - border.bottom()));
    }
    return size;
}

QSize TFrmHistory::besideSize(const QSize &size, const QRect &ownerFrame, const QRect &available,
                              const QMargins &border) const
{
    // The room on each side of the converter, in the order the window
    // takes them; where the whole size fits in none, the first where a
    // smaller one still holds every control.
    const QSize frame = size.grownBy(border);
    const QSize rooms[] = {
        {available.right() - ownerFrame.right(), available.height()},
        {ownerFrame.left() - available.left(), available.height()},
        {available.width(), available.bottom() - ownerFrame.bottom()},
        {available.width(), ownerFrame.top() - available.top()},
    };
    for (const QSize &room : rooms) {
        if (frame.width() <= room.width() && frame.height() <= room.height())
            return size;
    }
    const QSize least = minimumSize().grownBy(border);
    for (const QSize &room : rooms) {
        if (least.width() <= room.width() && least.height() <= room.height())
            return frame.boundedTo(room).shrunkBy(border);
    }
    return size;
}

void TFrmHistory::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TFrmHistory::showEvent(QShowEvent *event)
{
    if (!m_sized) {
        // Sized to the screen the window opens on (the converter's), then
        // placed beside the converter where there is room.
        m_sized = true;
        layout()->activate();
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect available = DialogPlacement::availableFor(this);
        const QMargins border = DialogPlacement::borderOf(this, owner);
        // On a screen smaller than its controls the window still fits, its
        // controls pressed together.
        const QSize room(available.width() - border.left() - border.right(),
                         available.height() - border.top() - border.bottom());
        if (available.isValid() && !room.isEmpty() && minimumSizeHint().boundedTo(room) != minimumSizeHint())
            setMinimumSize(minimumSizeHint().boundedTo(room));
        QSize size = firstSize(available, border);
        if (owner && available.isValid())
            size = besideSize(size, DialogPlacement::outerFrame(owner), available, border);
        resize(size);
        // No base size in the size hints: one that a scale makes negative
        // (-2x-2 at 1.5) Fluxbox takes for the largest size.
        setBaseSize(0, 0);
    }
    m_placement.place(this, &DialogPlacement::besideOwner);
    // Unlike the designed windows, this one is resized at will.
    setWindowBorder(this, WindowBorder::Resizable);
    QDialog::showEvent(event);
}

void TFrmHistory::btnPasteListClick()
{
    convertList(QGuiApplication::clipboard()->text());
}

DecimalHint TFrmHistory::decimalHint() const
{
    switch (ui->cboDecimal->currentIndex()) {
    case 1:
        return DecimalHint::Point;
    case 2:
        return DecimalHint::Comma;
    default:
        return DecimalHint::Unknown;
    }
}

bool TFrmHistory::convertList(const QString &text)
{
    if (m_list)
        return false;
    m_listClock.start();
    const ConversionDirection direction =
        ui->optEuroToPounds->isChecked() ? ConversionDirection::EuroToCyp : ConversionDirection::CypToEuro;
    auto list = std::make_unique<ListConversion>(*m_state, direction, text, QDateTime::currentDateTime(),
                                                 decimalHint());
    if (list->lineCount() == 0) {
        ui->lblStatus->setText(text.isEmpty() ? tr("The clipboard holds no text: nothing was recorded.")
                                              : tr("The clipboard holds no amounts, only blank lines: nothing "
                                                   "was recorded."));
        return false;
    }
    m_list = std::move(list);
    ui->lblStatus->setText(tr("Converting the list..."));
    ui->btnPasteList->setEnabled(false);
    ui->btnClear->setEnabled(false);

    m_progress = new ListProgress(tr("Converting the list..."), tr("Cancel"), kProgressSteps, this);
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(kProgressAfterMs);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    connect(m_progress, &QProgressDialog::canceled, this, &TFrmHistory::cancelList);
    m_progress->setValue(0);
    m_listTimer->start();
    return true;
}

void TFrmHistory::convertListPart()
{
    if (!m_list)
        return;
    QElapsedTimer slice;
    slice.start();
    while (!m_list->finished() && slice.elapsed() < kSliceMs)
        m_list->convertSome(kLinesBetweenClockReads);
    if (!m_list->finished()) {
        const auto done = m_list->convertedCount() * kProgressSteps / m_list->lineCount();
        m_progress->setValue(int(done));
        return;
    }
    m_listTimer->stop();
    HistoryItem item = m_list->take();
    m_list.reset();
    //: %1 names the list ("List of 16 lines"), %2 tells what its totals leave out.
    ui->lblStatus->setText(tr("%1: %2").arg(recordText::listOfLines(item.entries.size()),
                                            recordText::listCount(item)));
    m_model->add(std::move(item));
    m_progress->deleteLater();
    m_progress->hide();
    m_progress = nullptr;
    ui->btnPasteList->setEnabled(true);
    ui->btnClear->setEnabled(true);
    emit listAdded(m_listClock.elapsed());
}

void TFrmHistory::cancelList()
{
    // Nothing of a cancelled list is added.
    m_listTimer->stop();
    m_list.reset();
    if (m_progress) {
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    ui->lblStatus->setText(tr("The list was cancelled: nothing was recorded."));
    ui->btnPasteList->setEnabled(true);
    ui->btnClear->setEnabled(true);
}

QString TFrmHistory::statementText() const
{
    return Statement(m_model->history(), QDateTime::currentDateTime()).plainText();
}

void TFrmHistory::btnCopyStatementClick()
{
    QGuiApplication::clipboard()->setText(statementText());
}

void TFrmHistory::btnSaveClick()
{
    const QString pdf = tr("PDF document (*.pdf)");
    const QString csv = tr("CSV file (*.csv)");
    const QString xlsx = tr("Spreadsheet (*.xlsx)");
    const auto typeOf = [&](const QString &filter) {
        return filter == csv ? statementFile::Format::Csv
               : filter == xlsx ? statementFile::Format::Spreadsheet : statementFile::Format::Pdf;
    };
    QFileDialog dialog(this, tr("Save Statement"), QDir::home().filePath(tr("statement") + QStringLiteral(".pdf")),
                       pdf + QStringLiteral(";;") + csv + QStringLiteral(";;") + xlsx);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    placeWhenShown(&dialog);
    // A name typed without a suffix gets the chosen type's before the
    // dialog asks about replacing a file, so it asks about the file written.
    dialog.setDefaultSuffix(statementFile::suffix(statementFile::Format::Pdf));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString &filter) { dialog.setDefaultSuffix(statementFile::suffix(typeOf(filter))); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const statementFile::Choice choice =
        statementFile::chosen(dialog.selectedFiles().first(), typeOf(dialog.selectedNameFilter()));
    const StatementFormat format = choice.format == statementFile::Format::Csv ? StatementFormat::Csv
                                   : choice.format == statementFile::Format::Spreadsheet
                                       ? StatementFormat::Spreadsheet
                                       : StatementFormat::Pdf;
    saveStatement(choice.path, format);
}

namespace {

// Stops a long save when the program is closing: a close of the window or
// of any window above it (a closing signal closes the converter window)
// while the save lets the events in between its pages.
class StopOnClose : public QObject
{
public:
    explicit StopOnClose(const QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~StopOnClose() override { qApp->removeEventFilter(this); }
    StopOnClose(const StopOnClose &) = delete;
    StopOnClose &operator=(const StopOnClose &) = delete;

    // Between pages: events in at most every kEventsEveryMs, and whether to
    // go on.
    bool keepGoing()
    {
        constexpr int kEventsEveryMs = 50;
        if (!m_clock.isValid() || m_clock.elapsed() >= kEventsEveryMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            m_clock.start();
        }
        return !m_closing;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close || event->type() == QEvent::Quit) {
            for (const QWidget *window = m_window; window; window = window->parentWidget()) {
                if (watched == window || watched == qApp)
                    m_closing = true;
            }
        }
        return false;
    }

private:
    const QWidget *m_window;
    QElapsedTimer m_clock;
    bool m_closing = false;
};

} // namespace

bool TFrmHistory::saveStatement(const QString &path, StatementFormat format)
{
    const Statement statement(m_model->history(), QDateTime::currentDateTime());
    const statementFile::Format as = format == StatementFormat::Csv           ? statementFile::Format::Csv
                                     : format == StatementFormat::Spreadsheet ? statementFile::Format::Spreadsheet
                                                                              : statementFile::Format::Pdf;
    StopOnClose stop(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const statementFile::Outcome outcome = statementFile::write(statement, path, as, [&stop] { return stop.keepGoing(); });
    QGuiApplication::restoreOverrideCursor();
    if (outcome.status == statementFile::Outcome::Written)
        return true;
    // A save stopped because the program is closing leaves the old file and
    // says nothing.
    if (outcome.status == statementFile::Outcome::Stopped)
        return false;
    showMessage(MessageKind::Error,
                {tr("The statement could not be saved to:"), QDir::toNativeSeparators(path), QString(),
                 outcome.reason},
                this);
    return false;
}

void TFrmHistory::printStatement(QPrinter *printer) const
{
    const Statement statement(m_model->history(), QDateTime::currentDateTime());
    StatementPages pages(statement, printer);
    // A closing signal stops a long print job as it stops a save.
    StopOnClose stop(this);
    pages.paint([&stop] { return stop.keepGoing(); });
}

void TFrmHistory::btnPrintClick()
{
    QPrinter printer;
    printer.setDocName(tr("Conversion Statement"));
    QPrintDialog dialog(&printer, this);
    placeWhenShown(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        printStatement(&printer);
}

void TFrmHistory::btnClearClick()
{
    m_model->clear();
    ui->lblStatus->clear();
}
