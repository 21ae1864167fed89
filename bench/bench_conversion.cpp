// convertCypToEuro against its floor: strtod in the C locale plus
// snprintf("%.2f") on the same inputs, by the default rule (at the stored
// rate, in doubles) and by the official rule (exact, 0.585274). Report the
// ratio of each to the floor per input. The last input has 25 digits, more
// than 128-bit integers take: the official rule works it out in GMP's. The
// official rule's exact value before rounding (a conversion record's
// figure) and the command line's form (every cent) run on the same inputs.
#include "core/conversion.h"
#include "core/exactvalue.h"
#include "core/regional.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

const char *const kInputs[] = {"100", "1234.56", " 12 ", "1e18", "1234567890123456789012.345"};

void convert(benchmark::State &state, bool official, bool cypToEuro)
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")});
    ConverterState converter;
    converter.rate = kBuiltInRate;
    converter.official = official;
    const QString input = QString::fromLatin1(kInputs[state.range(0)]);
    state.SetLabel(kInputs[state.range(0)]);
    for (auto _ : state) {
        QString result = cypToEuro ? converter.convertCypToEuro(input) : converter.convertEuroToCyp(input);
        benchmark::DoNotOptimize(result);
    }
}

void BM_convertCypToEuro(benchmark::State &state)
{
    convert(state, false, true);
}

void BM_officialCypToEuro(benchmark::State &state)
{
    convert(state, true, true);
}

void BM_officialEuroToCyp(benchmark::State &state)
{
    convert(state, true, false);
}

void BM_officialExactValue(benchmark::State &state)
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")});
    const QString input = QString::fromLatin1(kInputs[state.range(0)]);
    state.SetLabel(kInputs[state.range(0)]);
    for (auto _ : state) {
        QString result = officialExactValue(ConversionDirection::CypToEuro, input, u'.');
        benchmark::DoNotOptimize(result);
    }
}

void BM_officialCypToEuroCents(benchmark::State &state)
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("mm/dd/yy")});
    const QString input = QString::fromLatin1(kInputs[state.range(0)]);
    state.SetLabel(kInputs[state.range(0)]);
    for (auto _ : state) {
        QString result = officialCypToEuroCents(input);
        benchmark::DoNotOptimize(result);
    }
}

void BM_floor_strtod_snprintf(benchmark::State &state)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const char *input = kInputs[state.range(0)];
    state.SetLabel(input);
    char out[64];
    for (auto _ : state) {
        const double value = strtod_l(input, nullptr, cLocale) * kBuiltInRate;
        std::snprintf(out, sizeof out, "%.2f", value);
        benchmark::DoNotOptimize(out);
    }
}

} // namespace

BENCHMARK(BM_convertCypToEuro)->DenseRange(0, 3);
BENCHMARK(BM_officialCypToEuro)->DenseRange(0, 4);
BENCHMARK(BM_officialEuroToCyp)->DenseRange(0, 4);
BENCHMARK(BM_officialExactValue)->DenseRange(0, 4);
BENCHMARK(BM_officialCypToEuroCents)->DenseRange(0, 4);
BENCHMARK(BM_floor_strtod_snprintf)->DenseRange(0, 4);

BENCHMARK_MAIN();
