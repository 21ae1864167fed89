// The statement as PDF against a bare QPainter writer of the same lines,
// side by side in one run: each round runs both, one after the other, each
// in a process of its own, so that each peak of memory is its own. Prints
// the medians of the time and of the peak memory added, and their ratios.
//
//   bench_statement [rounds]              the whole comparison
//   bench_statement --one program|floor history|list   one run (internal)
#include "windows/statement.h"
#include "windows/statementfile.h"

#include "core/record.h"
#include "core/regional.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The resident peak of this process, in KiB (VmHWM).
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

ConversionHistory makeHistory(const QString &kind)
{
    ConverterState state;
    state.rate = kBuiltInRate;
    state.rateDate = QDate(2026, 12, 31);
    state.rateDateStored = true;
    const QDateTime time = QDateTime::currentDateTime();
    ConversionHistory history;
    if (kind == u"history") {
        // The fullest history: 10,000 single conversions, both rules.
        for (int i = 0; i < ConversionHistory::kMaxItems; ++i) {
            state.official = i % 2 == 0;
            HistoryItem item;
            item.time = time;
            item.rule = ConversionRule::of(state);
            item.entries.append(
                convertedEntry(state, ConversionDirection::CypToEuro, QString::number(i * 7 % 100003 / 100.0, 'f', 2)));
            history.add(std::move(item));
        }
        return history;
    }
    QStringList lines;
    for (int i = 1; i <= 100000; ++i)
        lines << QString::number(i * 7 % 100003 / 100.0, 'f', 2);
    state.official = true;
    ListConversion list(state, ConversionDirection::CypToEuro, lines.join(u'\n'), time);
    history.add(list.take());
    return history;
}

// The floor: the same lines, drawn one under the other with QPainter in one
// face, a new page when one is full; no header, no wrapping, no check.
void bareWriter(const QStringList &lines, const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), &writer);
    qreal y = 0;
    for (const QString &line : lines) {
        if (y + metrics.lineSpacing() > writer.height()) {
            writer.newPage();
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
}

int runOne(const QString &who, const QString &kind)
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    const ConversionHistory history = makeHistory(kind);
    const Statement statement(history, QDateTime::currentDateTime());
    // The floor draws lines it is given; making them is not timed, nor is
    // the statement's own making of them (it makes them as it paints).
    const QStringList lines = who == u"floor" ? statement.plainText().split(u'\n') : QStringList();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.pdf"));
    // The peak from here on: the history made above is not counted.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long before = peakKiB();
    QElapsedTimer clock;
    clock.start();
    if (who == u"floor")
        bareWriter(lines, path);
    else if (statementFile::write(statement, path, statementFile::Format::Pdf).status != statementFile::Outcome::Written)
        return 1;
    const qint64 ms = clock.elapsed();
    std::printf("%lld %ld %lld\n", ms, peakKiB() - before, QFileInfo(path).size());
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"--one")
        return runOne(args[2], args[3]);

    const int rounds = args.size() > 1 ? args[1].toInt() : 5;
    std::printf("%-28s %10s %10s %8s %11s %11s %9s\n", "case", "Valutor", "floor", "ratio", "Valutor +MiB",
                "floor +MiB", "+MiB diff");
    for (const QString &kind : {QStringLiteral("history"), QStringLiteral("list")}) {
        std::vector<double> times[2], memory[2];
        for (int round = 0; round < rounds; ++round) {
            int index = 0;
            for (const QString &who : {QStringLiteral("program"), QStringLiteral("floor")}) {
                QProcess child;
                child.start(args[0], {QStringLiteral("--one"), who, kind});
                child.waitForFinished(600000);
                const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
                if (child.exitCode() != 0 || figures.size() != 3) {
                    std::fprintf(stderr, "%s %s failed\n", qPrintable(who), qPrintable(kind));
                    return 1;
                }
                times[index].push_back(figures[0].toDouble());
                memory[index].push_back(figures[1].toDouble() / 1024);
                ++index;
            }
        }
        const char *name = kind == u"history" ? "10,000 entries (history)" : "100,000-line list";
        const double t0 = median(times[0]), t1 = median(times[1]);
        const double m0 = median(memory[0]), m1 = median(memory[1]);
        std::printf("%-28s %8.0fms %8.0fms %7.2fx %11.1f %11.1f %9.1f\n", name, t0, t1, t0 / t1, m0, m1, m0 - m1);
    }
    return 0;
}
