#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/record.h"

class QPagedPaintDevice;
class QTextDocument;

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
// What a list's totals leave out: "Converted 3 of 5 lines; not converted:
// lines 2 and 4", or "None of the 2 lines converted: no totals".
QString listCount(const HistoryItem &item);
// "List of 3 lines", "List of 1 line".
QString listOfLines(qsizetype count);
// The date and time as the statement writes them.
QString dateTime(const QDateTime &time);
} // namespace recordText

// A statement of the conversion history: as plain text for the clipboard,
// as a laid-out document for a PDF file or a printer, and as CSV.
class Statement
{
    Q_DECLARE_TR_FUNCTIONS(Statement)

public:
    Statement(const ConversionHistory &history, const QDateTime &made);

    QString plainText() const;
    // The document laid out for pages (HTML subset of QTextDocument).
    QString html() const;
    // One header line and one row per entry (a list's lines and its two
    // totals are rows of their own), UTF-8, point decimals.
    QByteArray csv() const;

    // Lays the statement out on the device's pages (a QPdfWriter or a
    // QPrinter) and paints it there.
    void paint(QPagedPaintDevice *device) const;

private:
    // One line of the statement: its text and its depth (0 for headings).
    struct Line
    {
        int depth;
        QString text;
        bool heading = false;
    };
    QList<Line> lines() const;

    const ConversionHistory &m_history;
    QDateTime m_made;
};
