#pragma once

#include <QCoreApplication>
#include <QFont>

#include <functional>

#include "statement.h"

class QPagedPaintDevice;
class QPainter;

// The statement laid out on the pages of a PDF writer or a printer, a line
// at a time with QPainter, so that time and memory grow with the pages and
// no size overflows a layout. Every page carries the running header (the
// title and when the statement was made) and "Page N of M": the lines are
// laid out once to count the pages, then laid out again and painted. The
// faces are DejaVu Sans and DejaVu Sans Bold, which hold the Latin, Greek
// and Turkish letters; text is written without ligatures, so that a search
// of the PDF finds every word as written.
class StatementPages
{
    Q_DECLARE_TR_FUNCTIONS(Statement)

public:
    enum class Outcome { Painted, Stopped, Failed };

    StatementPages(const Statement &statement, QPagedPaintDevice *device);

    // The pages the statement takes on the device.
    int pageCount();

    // Paints every page, or the pages of the device's page ranges where a
    // print dialog chose some. keepGoing, when given, is asked between pages;
    // false stops the painting (Stopped). Failed when the device would not
    // start or take a new page.
    Outcome paint(const std::function<bool()> &keepGoing = {});

    // The pages painted by the last paint().
    int pagesPainted() const { return m_painted; }

private:
    struct Fonts;
    // Walks the lines; with a painter, paints them. Returns the pages laid
    // out, or with a painter the pages painted.
    int walk(QPainter *painter, const std::function<bool()> &keepGoing, bool *stopped, bool *failed);
    void paintFrame(QPainter *painter, int page, int pages) const;

    const Statement &m_statement;
    QPagedPaintDevice *m_device;
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    QFont m_small;
    int m_pages = -1;
    int m_painted = 0;
};
