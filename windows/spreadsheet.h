#pragma once

#include <QByteArray>
#include <QString>

class Statement;

// The statement's table as an xlsx workbook, written by libxlsxwriter: one
// sheet, a header row, one row per entry and per total. Amounts, results and
// totals are numeric cells with two-decimal formats, the exact value a text,
// the currencies columns of their own, the time a date-time cell that shows
// its UTC offset; a list's totals are rows of their own, in the Total column,
// so that a SUM of the Result column adds the rounded results. Returns the
// file's bytes, or nothing with *error saying why.
QByteArray statementSpreadsheet(const Statement &statement, QString *error);
