/*
 * Puts the history model into a table and turns it into statements. A pasted list goes through
 * convertList(), which sets up the conversion, its progress box and a timer; convertListPart()
 * then advances it slice by slice, and either that method or cancelList() tears it down. While
 * m_list is set a list is under way, and the paste and clear buttons stay disabled. Copying,
 * saving and printing each build a new Statement from the model's current history, stamped with
 * the current time.
 */
#include "formHistory.h"
#include "ui_formHistory.h"

#include "historymodel.h"
#include "messagebox.h"
#include "statement.h"
#include "windowhints.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>

namespace {

// A list converts in slices of about this long, so that the window keeps
// answering; the progress shows once a list has taken longer than
// kProgressAfterMs.
constexpr int kSliceMs = 30;
// The clock is read only between batches of this size, so a slice can run past kSliceMs by the
// time one batch takes.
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
    // A row is one and a half font heights: 16 pixels of font give 16 + 8 = 24.
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
    table->horizontalHeader()->setStretchLastSection(true);
    const int charWidth = fontMetrics().averageCharWidth();
    const QFontMetrics headerMetrics = table->horizontalHeader()->fontMetrics();
    for (int column = 0; column < HistoryModel::ColumnCount; ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        // The wider of the two wins. With 6-pixel characters the first column starts at 17 * 6 =
        // 102, and a 90-pixel header raises that to 90 + 24 = 114.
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
    // An interval of 0 fires once the pending events are handled, so slices alternate with input
    // and painting.
    m_listTimer->setInterval(0);
    connect(m_listTimer, &QTimer::timeout, this, &TFrmHistory::convertListPart);
}

// The timer and a progress box still open are children of the window and go with it; the model and
// the state are not deleted here.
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
    // The direction is read once, at the start, and holds for the whole list.
    const ConversionDirection direction =
        ui->optEuroToPounds->isChecked() ? ConversionDirection::EuroToCyp : ConversionDirection::CypToEuro;
    m_list = std::make_unique<ListConversion>(*m_state, direction, text, QDateTime::currentDateTime());
    ui->btnPasteList->setEnabled(false);
    ui->btnClear->setEnabled(false);

    m_progress = new QProgressDialog(tr("Converting the list..."), tr("Cancel"), 0, kProgressSteps, this);
    m_progress->setWindowTitle(windowTitle());
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(kProgressAfterMs);
    // With closing and resetting switched off, the box ends only through convertListPart() or
    // cancelList(), whatever value it reaches.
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
        // Multiplying first keeps the integer division from giving 0: 512 of 2048 lines make
        // 512000 / 2048 = 250 steps.
        const auto done = m_list->convertedCount() * kProgressSteps / m_list->lineCount();
        // On a visible modal box setValue() also processes events, so a cancel can arrive inside
        // this call and clear m_list and m_progress. Neither may be used between here and the
        // return.
        m_progress->setValue(int(done));
        return;
    }
    m_listTimer->stop();
    // The result is taken out before the conversion is destroyed, and m_list is empty before the
    // model changes, so listUnderWay() is already false for whoever reacts to the new row or to
    // listAdded().
    HistoryItem item = m_list->take();
    m_list.reset();
    m_model->add(std::move(item));
    // deleteLater() waits for the event loop, so the box still exists for hide().
    m_progress->deleteLater();
    m_progress->hide();
    m_progress = nullptr;
    ui->btnPasteList->setEnabled(true);
    ui->btnClear->setEnabled(true);
    emit listAdded(m_listClock.elapsed());
}

// Runs from the box's own canceled() signal, so the box must not be deleted at once; it hides
// itself on a cancel.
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
    QString filter = pdf;
    QString path = QFileDialog::getSaveFileName(this, tr("Save Statement"),
                                                QDir::home().filePath(tr("statement") + QStringLiteral(".pdf")),
                                                pdf + QStringLiteral(";;") + csv, &filter);
    if (path.isEmpty())
        return;
    // The dialog writes the chosen filter back into filter, and that choice, not the typed suffix,
    // decides the format.
    const StatementFormat format = filter == csv ? StatementFormat::Csv : StatementFormat::Pdf;
    const QString suffix = format == StatementFormat::Csv ? QStringLiteral("csv") : QStringLiteral("pdf");
    // With the PDF filter "list.txt" becomes "list.txt.pdf", while "LIST.PDF" stays as typed.
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + suffix;
    saveStatement(path, format);
}

bool TFrmHistory::saveStatement(const QString &path, StatementFormat format)
{
    const Statement statement(m_model->history(), QDateTime::currentDateTime());
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // leaves an earlier statement at path untouched.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        if (format == StatementFormat::Csv) {
            const QByteArray bytes = statement.csv();
            written = file.write(bytes) == bytes.size();
        } else {
            QPdfWriter writer(&file);
            writer.setTitle(tr("Conversion Statement"));
            writer.setCreator(QStringLiteral("Valutor"));
            writer.setPageSize(QPageSize(QPageSize::A4));
            // paint() reports nothing back here; a failed PDF write shows only in the file's error
            // state, checked below.
            statement.paint(&writer);
        }
        // A full disk may only show once the buffer is flushed.
        written = written && file.flush() && file.error() == QFileDevice::NoError;
    }
    // Kept from before commit() and cancelWriting(), for the message to fall back on if the file
    // has no error text afterwards.
    const QString reason = file.errorString();
    if (written && file.commit())
        return true;
    file.cancelWriting();
    showMessage(MessageKind::Error,
                {tr("The statement could not be saved to:"), QDir::toNativeSeparators(path), QString(),
                 file.errorString().isEmpty() ? reason : file.errorString()},
                this);
    return false;
}

void TFrmHistory::printStatement(QPrinter *printer) const
{
    Statement(m_model->history(), QDateTime::currentDateTime()).paint(printer);
}

void TFrmHistory::btnPrintClick()
{
    QPrinter printer;
    printer.setDocName(tr("Conversion Statement"));
    QPrintDialog dialog(&printer, this);
    // The dialog puts the user's choices into printer, so painting waits until it is accepted.
    if (dialog.exec() == QDialog::Accepted)
        printStatement(&printer);
}

// Empties the history without asking. The button is disabled during a list, so this cannot come
// between a list's start and its adding.
void TFrmHistory::btnClearClick()
{
    m_model->clear();
}
