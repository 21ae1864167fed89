// A pasted list of 100,000 amounts as the history window converts it
// (ListConversion: the text split as it goes, each amount read as documents
// write it and worked out once, the sums added exactly), against its floor:
// the same lines split with a regular expression and each converted the
// plain way, three conversions a line (the rule in force, the exact value,
// the other rule), the sums read back from the texts. By both rules. Report
// the ratio of each to its floor, and the peak memory of a list with one
// 50 MB line printed at the end.
#include "core/exactvalue.h"
#include "core/record.h"
#include "core/regional.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <sys/resource.h>

namespace {

QString listText()
{
    QStringList lines;
    for (int i = 1; i <= 100000; ++i)
        lines << QString::number(static_cast<qint64>(i) * 7919 % 1000003 / 100.0, 'f', 2);
    return lines.join(u'\n');
}

ConverterState converter(bool official)
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")});
    ConverterState state;
    state.rate = kBuiltInRate;
    state.official = official;
    return state;
}

void BM_listConversion(benchmark::State &state)
{
    const ConverterState rule = converter(state.range(0) != 0);
    const QString text = listText();
    state.SetLabel(state.range(0) ? "official" : "rate");
    for (auto _ : state) {
        ListConversion list(rule, ConversionDirection::CypToEuro, text, QDateTime());
        HistoryItem item = list.take();
        benchmark::DoNotOptimize(item);
    }
}

void BM_floor_regexSplitThreeConversions(benchmark::State &state)
{
    const ConverterState rule = converter(state.range(0) != 0);
    const QString text = listText();
    state.SetLabel(state.range(0) ? "official" : "rate");
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    for (auto _ : state) {
        QList<ConversionEntry> entries;
        for (const QString &line : text.split(lineEnd)) {
            if (line.trimmed().isEmpty())
                continue;
            entries.append(convertedEntry(rule, ConversionDirection::CypToEuro, line));
            benchmark::DoNotOptimize(exact::readDecimal(entries.last().amount, u'.'));
            benchmark::DoNotOptimize(exact::readDecimal(entries.last().result, u'.'));
        }
        benchmark::DoNotOptimize(entries);
    }
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

BENCHMARK(BM_listConversion)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_floor_regexSplitThreeConversions)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // One pasted line of 50 MB: not read beyond its first kilobyte.
    const long before = peakKiB();
    const QString line(25 * 1024 * 1024, u'7');
    const long withText = peakKiB();
    ListConversion list(converter(true), ConversionDirection::CypToEuro, line, QDateTime());
    HistoryItem item = list.take();
    benchmark::DoNotOptimize(item);
    std::printf("one 50 MB line: peak %ld KiB before, %ld KiB with the text, %ld KiB after the list\n", before,
                withText, peakKiB());
    return 0;
}
