// The start-up load's reads and one locked write, side by side with their
// floors:
// - eight typed reads through one Settings handle (the file read once for
//   the sequence) against eight IniFile::value() calls, each reading the
//   file afresh (how the load read before);
// - one IniFile::setValue() (lock, read, write to a temporary file, sync,
//   rename, sync the folder) against a bare QSaveFile write with fsync of
//   the same bytes.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "core/inifile.h"
#include "core/settings.h"

#include <unistd.h>

namespace {

const QByteArray kFile = "[Rate]\nLast=2.500000\nDate=01/02/25\n[Web]\nLink=https://rates.example.org/\n"
                         "[Window]\nTop=200\nLeft=300\nWidth=384\nHeight=243\n";

struct Folder
{
    QTemporaryDir dir;
    Folder()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QFile file(settingsFilePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(kFile);
    }
};

void readEightKeysOnce(benchmark::State &state)
{
    const Folder folder;
    for (auto _ : state) {
        Settings settings = openSettings();
        benchmark::DoNotOptimize(settings.readFloat(QStringLiteral("Rate"), QStringLiteral("Last"), 1));
        benchmark::DoNotOptimize(settings.readString(QStringLiteral("Web"), QStringLiteral("Link"), {}));
        benchmark::DoNotOptimize(settings.readDate(QStringLiteral("Rate"), QStringLiteral("Date"), {}));
        for (const char *key : {"Top", "Left", "Width", "Height"})
            benchmark::DoNotOptimize(settings.readInteger(QStringLiteral("Window"), QLatin1String(key), 0));
        benchmark::DoNotOptimize(settings.readString(QStringLiteral("Rate"), QStringLiteral("Last"), {}));
        releaseSettings(settings);
    }
}
BENCHMARK(readEightKeysOnce);

void floorReadEightKeysEachAfresh(benchmark::State &state)
{
    const Folder folder;
    const QString path = settingsFilePath();
    const std::pair<const char *, const char *> keys[] = {{"Rate", "Last"},   {"Web", "Link"},     {"Rate", "Date"},
                                                          {"Window", "Top"},  {"Window", "Left"},  {"Window", "Width"},
                                                          {"Window", "Height"}, {"Rate", "Last"}};
    for (auto _ : state) {
        for (const auto &[section, key] : keys)
            benchmark::DoNotOptimize(IniFile(path).value(QLatin1String(section), QLatin1String(key)));
    }
}
BENCHMARK(floorReadEightKeysEachAfresh);

void lockedWrite(benchmark::State &state)
{
    const Folder folder;
    IniFile file(settingsFilePath());
    int top = 0;
    for (auto _ : state)
        file.setValue(QStringLiteral("Window"), QStringLiteral("Top"), QString::number(++top % 1000));
}
BENCHMARK(lockedWrite)->UseRealTime();

void floorSavedWrite(benchmark::State &state)
{
    const Folder folder;
    const QString path = settingsFilePath();
    for (auto _ : state) {
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(kFile);
        out.flush();
        ::fsync(out.handle());
        out.commit();
    }
}
BENCHMARK(floorSavedWrite)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
