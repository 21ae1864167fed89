#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/conversion.h"
#include "core/documentamount.h"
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
    // Ambiguous: a point or a comma that may group or mark the decimals
    // ("£15.000", "1,250"); OtherCurrency: marked in the currency converted
    // to ("€5" among pounds).
    enum class Failure { None, NotAnAmount, OutOfRange, Ambiguous, OtherCurrency };

    QString amount;      // as typed, or the line's first cell as pasted (cut where too long)
    QString readAs;      // a list line's amount as read and converted ("ΛΚ1.000,00": "1000.00")
    QStringList readings; // Ambiguous: the decimal reading, then the grouped one ("15", "15000")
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
    // Nothing converted: no totals to give.
    bool none() const { return convertedLines == 0; }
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

// The longest cell read as an amount; a longer one is not an amount and is
// kept cut to kCutCellChars characters and "…".
inline constexpr qsizetype kLongestAmountChars = 1024;
inline constexpr qsizetype kCutCellChars = 40;

// A line of a pasted list: its amount read as documents write it
// (readDocumentAmount(), the hint settling a point or comma that may group
// or mark the decimals), and else as the amount fields read it (exponents:
// "1e3"). An amount marked in the other currency than the direction's
// source, or an ambiguous one, converts nothing.
ConversionEntry listEntry(const ConverterState &state, ConversionDirection direction, QStringView cell,
                          DecimalHint hint = DecimalHint::Unknown);

// A list converted a part at a time, so that a window can stay responsive:
// the pasted text, one amount a line, counted from 1; blank lines (nothing
// but white space) skipped; of a tab-separated line, the first cell. Line
// ends may be "\n", "\r\n" or "\r". The text is split as it is converted.
class ListConversion
{
public:
    ListConversion(const ConverterState &state, ConversionDirection direction, const QString &text,
                   const QDateTime &time, DecimalHint hint = DecimalHint::Unknown);
    ~ListConversion();
    ListConversion(const ListConversion &) = delete;
    ListConversion &operator=(const ListConversion &) = delete;

    // Lines that are not blank.
    qsizetype lineCount() const { return m_lineCount; }
    qsizetype convertedCount() const { return m_next; }
    bool finished() const { return m_next == m_lineCount; }

    // Converts up to count more lines.
    void convertSome(qsizetype count);
    // Converts what is left and gives the list with its totals.
    HistoryItem take();

private:
    struct Sums;
    ConverterState m_state;
    DecimalHint m_hint;
    QString m_text;
    qsizetype m_position = 0; // where the next line starts
    int m_lineNumber = 0;     // of the line before it
    qsizetype m_lineCount = 0;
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

// How far apart two results are, written with two decimals or more and
// the separator of regionalSettings(): "21.26" and "21.11" are 0.15 apart.
// Empty where either is not a plain decimal.
QString resultDifference(const QString &a, const QString &b);

// One CSV record by RFC 4180: fields separated by commas, a field quoted
// (with its quotes doubled) where it holds a comma, a quote, a line break or
// a leading or trailing blank (csv::quoteField); UTF-8; ended by CR LF.
//   {"a", "b,c", "say \"hi\""} -> a,"b,c","say ""hi"""\r\n
QByteArray csvRecord(const QStringList &fields);

// A number text of regionalSettings() with a point for its decimal separator
// (CSV files carry point decimals).
QString withPointDecimals(const QString &number);
