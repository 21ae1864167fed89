#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

#include "placement.h"

#include "core/record.h"

class HistoryModel;
class ListConversion;
class QPrinter;
class QProgressDialog;
class QTimer;

namespace Ui {
class TFrmHistory;
}

// The Conversion History window: the conversions of the run in a table,
// lists of amounts pasted from the clipboard, and the statement of it all
// (copied as text, saved as PDF, CSV or spreadsheet, printed). Never modal, resizable;
// Esc closes it. It shows the converter window's history model and reads
// the running converter state for the lists.
class TFrmHistory : public QDialog
{
    Q_OBJECT

public:
    enum class StatementFormat { Pdf, Csv, Spreadsheet };

    TFrmHistory(HistoryModel *model, const ConverterState *state, QWidget *parent = nullptr);
    ~TFrmHistory() override;

    // Shows the window, or brings it to the front when it is up.
    void showAndRaise();

    // Converts the text as a list in the direction chosen, a part at a time,
    // and adds it to the history when done. False while a list is under way,
    // and for a text without a line that is not blank (nothing is recorded;
    // the window's status says so).
    bool convertList(const QString &text);
    bool listUnderWay() const { return m_list != nullptr; }

    // Writes the statement whole or not at all; a refused write is told in
    // an error box naming the file and why. True when it was written.
    bool saveStatement(const QString &path, StatementFormat format);

    // The statement as the buttons give it.
    QString statementText() const;
    void printStatement(QPrinter *printer) const;

signals:
    // A list was converted and added, with the time it took.
    void listAdded(qint64 milliseconds);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnPasteListClick();
    void btnCopyStatementClick();
    void btnSaveClick();
    void btnPrintClick();
    void btnClearClick();
    void convertListPart();
    void cancelList();
    DecimalHint decimalHint() const;
    // Column widths: the header and the texts any row may hold; the rows
    // first..last, a sample of them (only ever wider).
    void fitFixedTexts();
    void fitColumns(int first, int last);
    void spanWideRows();
    QSize firstSize(const QRect &available, const QMargins &border) const;
    QSize besideSize(const QSize &size, const QRect &ownerFrame, const QRect &available, const QMargins &border) const;

    Ui::TFrmHistory *ui;
    HistoryModel *m_model;
    const ConverterState *m_state;
    DialogPlacement m_placement;
    bool m_sized = false;
    std::unique_ptr<ListConversion> m_list;
    QTimer *m_listTimer = nullptr;
    QProgressDialog *m_progress = nullptr;
    QElapsedTimer m_listClock;
};
