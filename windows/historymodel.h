#pragma once

#include <QAbstractTableModel>

#include "core/record.h"

// The conversion history of the run as a table: a row for each single
// conversion; for a list a row naming it, a row for each of its lines, one
// for each of its two totals (none where no line converted) and one that
// tells what the totals leave out (a wide row: its text runs from the
// Amount column to the last). The converter window owns it and adds
// every conversion it makes; the history window shows it.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Time, Direction, Amount, Rule, Exact, Result, Other, ColumnCount };

    explicit HistoryModel(QObject *parent = nullptr, qsizetype maxItems = ConversionHistory::kMaxItems);

    // A conversion the converter window made and showed.
    void record(const ConverterState &state, ConversionDirection direction, const QString &amount,
                const QString &result);
    void add(HistoryItem item);
    void clear();

    const ConversionHistory &history() const { return m_history; }

    // The wide rows: the last row of each list.
    bool isWideRow(int row) const;
    QList<int> wideRows() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static int rowsOf(const HistoryItem &item);
    void recount();
    QString cellText(int row, int column) const;

    ConversionHistory m_history;
    // The first row of each item.
    QList<int> m_firstRows;
    int m_rowCount = 0;
};
