/*
 * Lays the statement's lines out on the pages of a paint device, a PDF writer or printer alike,
 * and draws them. One routine, walk(), does both jobs: without a painter it moves down the pages
 * and returns how many the text needs, with one it also draws. pageCount() keeps the result of the
 * first kind of pass, and paint() makes sure of it before it draws, since each page's foot names
 * the total. Both passes must take the same page breaks, so positions depend on the device's
 * metrics and never on whether a page is drawn.
 */
#include "statementpages.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace {

// Type sizes in points.
constexpr qreal kBodyPoints = 9;
constexpr qreal kTitlePoints = 14;
constexpr qreal kSmallPoints = 7.5;
// The indent of one depth and the space above a heading, in body lines.
constexpr qreal kIndentLines = 1.8;
constexpr qreal kHeadingSpaceLines = 0.5;

// The font is bound to the device, so that its point size is resolved at the device's resolution
// and agrees with the metrics used for the layout.
QFont statementFont(qreal points, bool bold, QPaintDevice *device)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // No shaping for text that needs none: no "fi" ligature, so that the
    // text of the PDF reads back as written.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferQuality));
    font.setKerning(false);
    return QFont(font, device);
}

// A text wider than width, broken into lines.
void breakLines(QTextLayout &layout, qreal width)
{
    // A word wider than the line is split inside the word, so no text runs past the right edge.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

} // namespace

StatementPages::StatementPages(const Statement &statement, QPagedPaintDevice *device)
    : m_statement(statement), m_device(device), m_body(statementFont(kBodyPoints, false, device)),
      m_bold(statementFont(kBodyPoints, true, device)), m_title(statementFont(kTitlePoints, true, device)),
      m_small(statementFont(kSmallPoints, false, device))
{
}

// A negative m_pages means not counted yet; later calls return the stored number without another
// pass.
int StatementPages::pageCount()
{
    if (m_pages < 0) {
        bool stopped = false;
        bool failed = false;
        m_pages = walk(nullptr, {}, &stopped, &failed);
    }
    return m_pages;
}

StatementPages::Outcome StatementPages::paint(const std::function<bool()> &keepGoing)
{
    // Reset first, so that a painter that fails to begin leaves a count of 0 and not that of an
    // earlier run.
    m_painted = 0;
    pageCount();
    QPainter painter;
    if (!painter.begin(m_device))
        return Outcome::Failed;
    bool stopped = false;
    bool failed = false;
    m_painted = walk(&painter, keepGoing, &stopped, &failed);
    // A print job stopped half-way is withdrawn, not sent as it stands.
    if (auto *printer = dynamic_cast<QPrinter *>(m_device); printer && stopped)
        printer->abort();
    painter.end();
    if (failed)
        return Outcome::Failed;
    return stopped ? Outcome::Stopped : Outcome::Painted;
}

// Draws above and below the band that walk() leaves for the text. With a small line spacing of 100
// units the rule lies at 130 and the text starts at 250.
void StatementPages::paintFrame(QPainter *painter, int page, int pages) const
{
    const QRectF area(0, 0, m_device->width(), m_device->height());
    const QFontMetricsF small(m_small, m_device);
    painter->setFont(m_small);
    painter->setPen(Qt::black);
    const qreal base = small.ascent();
    painter->drawText(QPointF(0, base), m_statement.title());
    const QString made = m_statement.madeLine();
    painter->drawText(QPointF(area.width() - small.horizontalAdvance(made), base), made);
    const qreal rule = small.lineSpacing() * 1.3;
    painter->setPen(QPen(Qt::gray, small.height() / 12));
    painter->drawLine(QPointF(0, rule), QPointF(area.width(), rule));
    painter->setPen(Qt::black);
    //: The foot of every page of the statement: %1 this page's number, %2 the number of pages.
    const QString foot = tr("Page %1 of %2").arg(page).arg(pages);
    painter->drawText(QPointF(area.width() - small.horizontalAdvance(foot), area.height() - small.descent()), foot);
}

// Returns the pages drawn when given a painter, otherwise the pages laid out. A page range makes
// these differ: with pages 2 to 3 of 5 chosen, 2 against 5.
int StatementPages::walk(QPainter *painter, const std::function<bool()> &keepGoing, bool *stopped, bool *failed)
{
    const qreal width = m_device->width();
    const qreal height = m_device->height();
    const QFontMetricsF small(m_small, m_device);
    const QFontMetricsF body(m_body, m_device);
    const QFontMetricsF bold(m_bold, m_device);
    const QFontMetricsF title(m_title, m_device);
    const qreal top = small.lineSpacing() * 2.5;
    const qreal bottom = height - small.lineSpacing() * 2;
    const qreal indent = body.height() * kIndentLines;
    const int pages = m_pages;

    // The pages a print dialog chose, or all.
    const QPageRanges ranges = m_device->pageRanges();
    const auto wanted = [&ranges](int page) { return ranges.isEmpty() || ranges.contains(page); };
    int page = 1;
    int painted = 0;
    qreal y = top;
    // Lines are drawn on the pages wanted only.
    QPainter *onPage = painter && wanted(page) ? painter : nullptr;
    if (onPage) {
        paintFrame(painter, page, pages);
        ++painted;
    }
    const auto newPage = [&]() {
        ++page;
        y = top;
        onPage = painter && wanted(page) ? painter : nullptr;
        if (onPage) {
            // Asked before the device gets its new page, so that stopping adds no blank one.
            if (keepGoing && !keepGoing()) {
                *stopped = true;
                return false;
            }
            // The device starts out with a page of its own, so the first page drawn needs no
            // newPage(), even where the range begins at page 4.
            if (painted > 0 && !m_device->newPage()) {
                *failed = true;
                return false;
            }
            paintFrame(painter, page, pages);
            ++painted;
        }
        return true;
    };

    m_statement.forEachLine([&](const Statement::Line &line) {
        const bool heading = line.kind == Statement::Line::Kind::Heading;
        const QFont &font = line.kind == Statement::Line::Kind::Title ? m_title : heading ? m_bold : m_body;
        const QFontMetricsF &metrics = line.kind == Statement::Line::Kind::Title ? title : heading ? bold : body;
        const qreal x = indent * line.depth;
        const qreal room = width - x;
        const qreal space = heading && y > top ? body.lineSpacing() * kHeadingSpaceLines : 0;
        // A heading stays with the line under it.
        const qreal needed = space + metrics.lineSpacing() + (heading ? body.lineSpacing() : 0);
        // The test y > top keeps a line too tall for a page from turning pages without end; it is
        // drawn at the top regardless.
        if (y + needed > bottom && y > top && !newPage())
            return false;
        // After a page turn y equals top, and the space above the heading is dropped.
        if (y > top)
            y += space;
        if (metrics.horizontalAdvance(line.text) <= room) {
            if (onPage) {
                onPage->setFont(font);
                onPage->drawText(QPointF(x, y + metrics.ascent()), line.text);
            }
            y += metrics.lineSpacing();
            return true;
        }
        // A long line breaks into lines, over pages where it must.
        QTextLayout layout(line.text, font, m_device);
        breakLines(layout, room);
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (y + metrics.lineSpacing() > bottom && y > top && !newPage())
                return false;
            if (onPage) {
                const QTextLine text = layout.lineAt(i);
                // Takes the line's own offset within the layout back out, because y already holds
                // its place on the page.
                text.draw(onPage, QPointF(x, y - text.y()));
            }
            y += metrics.lineSpacing();
        }
        return true;
    });
    return painter ? painted : page;
}
