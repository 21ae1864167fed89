#include "formHistory.h"
#include "ui_formHistory.h"

#include "historymodel.h"
#include "messagebox.h"
#include "statement.h"
#include "statementfile.h"
#include "statementpages.h"
#include "windowhints.h"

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

// Starting widths of the columns, in average characters.
constexpr int kColumnChars[HistoryModel::ColumnCount] = {17, 10, 20, 18, 20, 18, 17};

} // namespace

TFrmHistory::TFrmHistory(HistoryModel *model, const ConverterState *state, QWidget *parent)
    : QDialog(parent), ui(new Ui::TFrmHistory), m_model(model), m_state(state)
{
    ui->setupUi(this);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QTableView *table = ui->tblHistory;
    table->setModel(model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
    table->horizontalHeader()->setStretchLastSection(true);
    const int charWidth = fontMetrics().averageCharWidth();
    const QFontMetrics headerMetrics = table->horizontalHeader()->fontMetrics();
    for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        table->setColumnWidth(column, std::max(kColumnChars[column] * charWidth,
                                               headerMetrics.horizontalAdvance(header) + 4 * charWidth));
    }
    connect(model, &QAbstractItemModel::rowsInserted, table, &QAbstractItemView::scrollToBottom);

    // Accessible names: the captions without their access-key marks.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));

    connect(ui->btnPasteList, &QPushButton::clicked, this, &TFrmHistory::btnPasteListClick);
    connect(ui->btnCopyStatement, &QPushButton::clicked, this, &TFrmHistory::btnCopyStatementClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmHistory::btnSaveClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmHistory::btnPrintClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TFrmHistory::btnClearClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);

    // The first size holds every control of the language in use.
    layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));

    m_listTimer = new QTimer(this);
    m_listTimer->setInterval(0);
    connect(m_listTimer, &QTimer::timeout, this, &TFrmHistory::convertListPart);
}

TFrmHistory::~TFrmHistory()
{
    delete ui;
}

void TFrmHistory::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TFrmHistory::showEvent(QShowEvent *event)
{
    m_placement.place(this);
    // Unlike the designed windows, this one is resized at will.
    setResizableBorder(this);
    QDialog::showEvent(event);
}

void TFrmHistory::btnPasteListClick()
{
    convertList(QGuiApplication::clipboard()->text());
}

bool TFrmHistory::convertList(const QString &text)
{
    if (m_list)
        return false;
    m_listClock.start();
    const ConversionDirection direction =
        ui->optEuroToPounds->isChecked() ? ConversionDirection::EuroToCyp : ConversionDirection::CypToEuro;
    m_list = std::make_unique<ListConversion>(*m_state, direction, text, QDateTime::currentDateTime());
    ui->btnPasteList->setEnabled(false);
    ui->btnClear->setEnabled(false);

    m_progress = new QProgressDialog(tr("Converting the list..."), tr("Cancel"), 0, kProgressSteps, this);
    m_progress->setWindowTitle(windowTitle());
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
    if (dialog.exec() == QDialog::Accepted)
        printStatement(&printer);
}

void TFrmHistory::btnClearClick()
{
    m_model->clear();
}
