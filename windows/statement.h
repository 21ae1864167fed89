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
// The other rule's result, marked where it gives another cent.
QString otherResult(const ConversionEntry &entry);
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
