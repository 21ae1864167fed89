/*
 * Presents a conversion history as a flat table in which one item may span several rows. New
 * conversions enter through record() or add(), which hand the item to m_history and keep
 * m_firstRows and m_rowCount in step with it. Reading goes the other way: data() checks the index,
 * then cellText() searches m_firstRows for the item that owns the row and picks the text from the
 * row's offset within that item. rowsOf() sets the size of an item's block, so it and the offsets
 * tested in cellText() must change together.
 */
#include "historymodel.h"

#include "statement.h"

#include <QFont>

#include <algorithm>

namespace {

// Rows of a list besides its lines: the one naming it, its two totals and
// the one telling what they leave out.
constexpr int kListHeadRows = 1;
constexpr int kListTotalRows = 2;
constexpr int kListCountRows = 1;

int totalRowsOf(const HistoryItem &item)
{
    return item.totals.none() ? 0 : kListTotalRows;
}

} // namespace

HistoryModel::HistoryModel(QObject *parent, qsizetype maxItems) : QAbstractTableModel(parent), m_history(maxItems)
{
}

// A list of 3 lines takes 1 + 3 + 2 + 1 = 7 rows, or 5 when it has no totals.
int HistoryModel::rowsOf(const HistoryItem &item)
{
    return item.isList ? kListHeadRows + int(item.entries.size()) + totalRowsOf(item) + kListCountRows : 1;
}

bool HistoryModel::isWideRow(int row) const
{
    // A negative row, or any row of an empty table, would give an item index of -1 below.
    if (row < 0 || row >= m_rowCount)
        return false;
    // The owner is the item before the first one that starts after row. With first rows 0, 1 and
    // 8, row 5 finds the 8 at index 2, so item 1 owns it.
    const auto next = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row);
    const qsizetype itemIndex = (next - m_firstRows.cbegin()) - 1;
    const HistoryItem &item = m_history.items()[itemIndex];
    return item.isList && row == m_firstRows[itemIndex] + rowsOf(item) - 1;
}

QList<int> HistoryModel::wideRows() const
{
    QList<int> rows;
    for (qsizetype i = 0; i < m_history.items().size(); ++i) {
        const HistoryItem &item = m_history.items()[i];
        if (item.isList)
            rows.append(m_firstRows[i] + rowsOf(item) - 1);
    }
    return rows;
}

// Rebuilds both from the items alone. Since an item has at least one row, the first rows strictly
// ascend, which the binary searches need.
void HistoryModel::recount()
{
    m_firstRows.clear();
    m_firstRows.reserve(m_history.items().size());
    m_rowCount = 0;
    for (const HistoryItem &item : m_history.items()) {
        m_firstRows.append(m_rowCount);
        m_rowCount += rowsOf(item);
    }
}

void HistoryModel::record(const ConverterState &state, ConversionDirection direction, const QString &amount,
                          const QString &result)
{
    HistoryItem item;
    item.time = QDateTime::currentDateTime();
    item.direction = direction;
    item.rule = ConversionRule::of(state);
    item.entries.append(recordedEntry(state, direction, amount, result));
    add(std::move(item));
}

void HistoryModel::add(HistoryItem item)
{
    // Taken before the item is moved from.
    const int rows = rowsOf(item);
    if (m_history.items().size() < m_history.maxItems()) {
        // The last row is inclusive: 7 rows added to a table of 8 are rows 8 to 14.
        beginInsertRows(QModelIndex(), m_rowCount, m_rowCount + rows - 1);
        m_history.add(std::move(item));
        m_firstRows.append(m_rowCount);
        m_rowCount += rows;
        endInsertRows();
        return;
    }
    // The oldest items make room.
    beginResetModel();
    // Dropping old items shifts the first rows of those that stay, so views are told to reread the
    // whole table.
    m_history.add(std::move(item));
    recount();
    endResetModel();
}

void HistoryModel::clear()
{
    beginResetModel();
    m_history.clear();
    recount();
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rowCount;
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("Time");
    case Direction:
        return tr("Direction");
    case Amount:
        return tr("Amount");
    case Rule:
        return tr("Rule");
    case Exact:
        return tr("Exact value");
    case Result:
        return tr("Result");
    case Other:
        return tr("Other rule");
    default:
        return QVariant();
    }
}

// Expects a row within the table; data() checks that before calling.
QString HistoryModel::cellText(int row, int column) const
{
    const auto next = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row);
    const qsizetype itemIndex = (next - m_firstRows.cbegin()) - 1;
    const HistoryItem &item = m_history.items()[itemIndex];
    const int sub = row - m_firstRows[itemIndex];

    // A single conversion has only offset 0 and goes on to the entry below for its remaining
    // columns, while a list's first row ends here.
    if (!item.isList || sub == 0) {
        switch (column) {
        case Time:
            return recordText::dateTime(item.time);
        case Direction:
            return recordText::direction(item.direction);
        case Rule:
            return recordText::rule(item.rule);
        default:
            break;
        }
        if (item.isList) {
            //: A row naming a list of amounts pasted into the history.
            return column == Amount ? recordText::listOfLines(item.entries.size()) : QString();
        }
    }
    if (!item.isList || (sub >= kListHeadRows && sub < kListHeadRows + item.entries.size())) {
        // Offset 1 of a list is its entry 0; a single conversion keeps its only entry at 0.
        const ConversionEntry &entry = item.entries[item.isList ? sub - kListHeadRows : 0];
        switch (column) {
        case Time:
            return item.isList ? tr("Line %1").arg(entry.line) : QString();
        case Amount:
            return recordText::amount(entry);
        case Exact:
            return entry.exact;
        case Result:
            return entry.converted() ? entry.result : recordText::failure(entry, item.direction);
        case Other:
            return recordText::otherResult(entry);
        default:
            return QString();
        }
    }
    const ListTotals &totals = item.totals;
    // Must be tested before the sum row: in a list of 3 lines without totals, offset 4 is both the
    // last row and the place where the sum would stand.
    if (sub == rowsOf(item) - 1)
        return column == Amount ? recordText::listCount(item) : QString();
    const bool sumRow = sub == kListHeadRows + item.entries.size();
    if (column == Amount)
        return sumRow ? tr("Sum of the rounded results") : tr("Total %1 converted once").arg(totals.amountTotal);
    if (column == Result) {
        if (sumRow)
            return totals.sumOfResults;
        // An empty text for the total converted once is shown as an out-of-range failure.
        const QString once = totals.convertedOnce.isEmpty() ? recordText::failure(ConversionEntry::Failure::OutOfRange)
                                                            : totals.convertedOnce;
        //: %1 is a list's total converted once, where it is not the sum of the rounded results.
        return totals.differ() ? tr("%1 (not the sum)").arg(once) : once;
    }
    return QString();
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the current count because cellText() would take a row past the
    // end for part of the last item.
    if (!index.isValid() || index.row() >= m_rowCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == Exact || index.column() == Result || index.column() == Other)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}
