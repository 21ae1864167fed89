#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "core/record.h"

// The words of the conversion record, shared by the history window's table
// and the statement (translated in context "Statement").
namespace recordText {
// "CYP → EUR" or "EUR → CYP".
QString direction(ConversionDirection direction);
// "Official EU rules" or "Rate 1.708601".
QString rule(const ConversionRule &rule);
// "not an amount" or "out of range".
QString failure(ConversionEntry::Failure failure);
// Why an entry converted nothing, in full: "not an amount", "out of range",
// "ambiguous: 15 or 15000 pounds", "marked in euro".
QString failure(const ConversionEntry &entry, ConversionDirection direction);
// The amount as typed or pasted and, where it reads otherwise, as read:
// "ΛΚ1.000,00 (read as 1000.00)".
QString amount(const ConversionEntry &entry);
// The other rule's result and, where it gives another cent, by how much:
// "21.25 (differs by 0.01)".
QString otherResult(const ConversionEntry &entry);
// What a list's totals leave out: "Converted 3 of 5 lines; lines 2, 4 did
// not.", or "None of the 2 lines converted: no totals."; the first lines not
// converted named and the rest counted, or with everyLine every one, runs
// joined ("2, 5–9").
QString listCount(const HistoryItem &item, bool everyLine = false);
// "List of 3 lines", "List of 1 line".
QString listOfLines(qsizetype count);
// The date and time as the statement writes them.
QString dateTime(const QDateTime &time);
} // namespace recordText

// A statement of the conversion history: as plain text for the clipboard,
// as pages for a PDF file or a printer (statementpages.h), and as rows for
// a CSV file or a spreadsheet. Every date and time is written in ISO 8601
// with its UTC offset, every amount with its currency. The statement keeps
// its own copy of the history (shared, not copied), so that a history that
// grows while the statement is written leaves it as it was.
class Statement
{
    Q_DECLARE_TR_FUNCTIONS(Statement)

public:
    Statement(const ConversionHistory &history, const QDateTime &made);

    // One line of the statement.
    struct Line
    {
        enum class Kind { Title, Heading, Body };
        Kind kind = Kind::Body;
        int depth = 0; // indent steps
        QString text;
    };
    // Hands every line in order to visit, until visit returns false.
    // Returns false when visit stopped it.
    bool forEachLine(const std::function<bool(const Line &)> &visit) const;

    // The columns of the statement's table (CSV and spreadsheet).
    enum Column {
        Time, Direction, List, LineNumber, Amount, ReadAs, AmountCurrency, Rule, Exact, Result, ResultCurrency,
        OtherResult, AnotherCent, Total, TotalCurrency, Note, ColumnCount
    };
    static QString columnTitle(int column);
    // One row of the table: numbers with point decimals and no grouping.
    // Amount is the text as typed or pasted, a number (amountIsNumber) where
    // it is the plain amount converted; ReadAs the amount converted, in every
    // row that converted ("ΛΚ1.000,00": 1000.00). A line that did not convert
    // gives its reason in Note. A list's totals are rows of their own, with
    // their figures in Total, never in Result.
    struct Row
    {
        QDateTime time;
        bool amountIsNumber = false;
        bool totalIsCount = false;
        std::array<QString, ColumnCount> cells;
    };
    void forEachRow(const std::function<void(const Row &)> &visit) const;

    QString plainText() const;
    // One header line and one row per entry and per total, RFC 4180, UTF-8,
    // point decimals.
    QByteArray csv() const;

    // The running header of every page.
    QString title() const;
    QString madeLine() const;
    const QDateTime &made() const { return m_made; }
    // The number of entries (single conversions and list lines).
    qsizetype entryCount() const;

    // ISO 8601 with the UTC offset: "2027-01-04 04:18:36 +02:00".
    static QString isoDateTime(const QDateTime &time);
    // "CYP 1,234.56": a number text of regionalSettings() grouped by the
    // locale, after its currency; any other text as it stands.
    static QString money(const QString &currency, const QString &number);
    // "2, 5-9, 12": line numbers in order, runs joined.
    static QString lineRanges(const QList<int> &numbers);

private:
    // A list line's amount with its currency and, where the text pasted
    // reads otherwise, that text: "ΛΚ1.000,00 (read as CYP 1,000.00)".
    static QString listAmount(const QString &currency, const ConversionEntry &entry);

    ConversionHistory m_history;
    QDateTime m_made;
};
