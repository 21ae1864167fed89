#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/conversion.h"
#include "core/exactvalue.h"

// The record of the conversions of one run: single conversions and lists of
// amounts, each with the rule it was made by, the exact value before the
// rounding and the other rule's result; a list with its two totals. Texts of
// numbers use the decimal separator of regionalSettings(), as the converter
// window shows them. QtCore only.

// The rule a conversion was made by, as it stood then.
struct ConversionRule
{
    bool official = false;
    // The stored rate and the day it was set (the rule in force when not
    // official).
    double rate = 0;
    QDate rateDate;
    // False where no date was stored: rateDate is then no day the rate was set.
    bool rateDateStored = false;

    static ConversionRule of(const ConverterState &state)
    {
        return {state.official, state.rate, state.rateDate, state.rateDateStored};
    }
};

// One conversion, alone or a line of a list.
struct ConversionEntry
{
    enum class Failure { None, NotAnAmount, OutOfRange };

    QString amount;      // as typed, or the line's first cell
    QString exact;       // the value before the rounding (exactValue())
    QString result;      // as shown, by the rule used
    QString otherResult; // by the other rule; empty where that one fails
    int line = 0;        // a list's line number, from 1; 0 alone
    Failure failure = Failure::None;

    bool converted() const { return failure == Failure::None; }
    // The other rule gives another cent.
    bool otherDiffers() const { return converted() && !otherResult.isEmpty() && otherResult != result; }
};

// The two figures below a list: the rounded results added up, and the
// amounts added up exactly and converted once.
struct ListTotals
{
    int convertedLines = 0;
    int failedLines = 0;
    QString amountTotal;   // the exact sum of the amounts converted
    QString sumOfResults;  // the exact sum of the rounded results, two decimals
    QString convertedOnce; // amountTotal converted; empty beyond the range

    bool differ() const { return sumOfResults != convertedOnce; }
};

// A single conversion or a list, as the history holds it.
struct HistoryItem
{
    QDateTime time;
    ConversionDirection direction = ConversionDirection::CypToEuro;
    ConversionRule rule;
    bool isList = false;
    QList<ConversionEntry> entries; // one for a single conversion
    ListTotals totals;              // lists only
};

// A conversion the converter window made and showed: its result as shown,
// the exact value and the other rule's result worked out beside it.
ConversionEntry recordedEntry(const ConverterState &state, ConversionDirection direction, const QString &amount,
                              const QString &result);

// One amount converted by the rule in force; a failure is kept in the entry
// (NotAnAmount for a text that does not read, OutOfRange beyond the range).
ConversionEntry convertedEntry(const ConverterState &state, ConversionDirection direction, const QString &amount);

// The amounts of a pasted text: one a line, counted from 1; blank lines
// (nothing but white space) skipped; of a tab-separated line, the first cell.
// Line ends may be "\n", "\r\n" or "\r".
struct ListLine
{
    int number = 0;
    QString cell;
};
QList<ListLine> listLines(const QString &text);

// A list converted a part at a time, so that a window can stay responsive.
class ListConversion
{
public:
    ListConversion(const ConverterState &state, ConversionDirection direction, const QString &text,
                   const QDateTime &time);
    ~ListConversion();
    ListConversion(const ListConversion &) = delete;
    ListConversion &operator=(const ListConversion &) = delete;

    qsizetype lineCount() const { return m_lines.size(); }
    qsizetype convertedCount() const { return m_next; }
    bool finished() const { return m_next == m_lines.size(); }

    // Converts up to count more lines.
    void convertSome(qsizetype count);
    // Converts what is left and gives the list with its totals.
    HistoryItem take();

private:
    struct Sums;
    ConverterState m_state;
    QList<ListLine> m_lines;
    qsizetype m_next = 0;
    HistoryItem m_item;
    std::unique_ptr<Sums> m_sums;
};

// The history of one run: the newest items, at most a fixed number (a list
// counts as one item and is never cut).
class ConversionHistory
{
public:
    static constexpr qsizetype kMaxItems = 10000;

    explicit ConversionHistory(qsizetype maxItems = kMaxItems) : m_maxItems(maxItems) {}

    // Adds an item; returns how many of the oldest were dropped to make room.
    qsizetype add(HistoryItem item);
    void clear() { m_items.clear(); }

    const QList<HistoryItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    qsizetype maxItems() const { return m_maxItems; }

private:
    qsizetype m_maxItems;
    QList<HistoryItem> m_items;
};

// One CSV record by RFC 4180: fields separated by commas, a field quoted
// (with its quotes doubled) where it holds a comma, a quote, a line break or
// a leading or trailing blank (csv::quoteField); UTF-8; ended by CR LF.
//   {"a", "b,c", "say \"hi\""} -> a,"b,c","say ""hi"""\r\n
QByteArray csvRecord(const QStringList &fields);

// A number text of regionalSettings() with a point for its decimal separator
// (CSV files carry point decimals).
QString withPointDecimals(const QString &number);
