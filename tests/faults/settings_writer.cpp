// Stores section/key/value triples in one settings file, in one
// transaction, as a sequence of the program does: the subject of
// fault_injection.py. Exit status: 0 stored, 1 refused (file as it was),
// 2 refused and the file may be damaged, 3 wrong use.

#include "core/errors.h"
#include "core/inifile.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <vector>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fputs("usage: settings_writer FILE SECTION KEY VALUE...\n", stderr);
        return 3;
    }
    std::signal(SIGXFSZ, SIG_IGN); // as the program's entry does
    std::vector<ini::Edit> edits;
    for (int i = 2; i + 2 < argc; i += 3)
        edits.push_back({QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]),
                         QString::fromLocal8Bit(argv[i + 2])});
    IniFile file(QString::fromLocal8Bit(argv[1]));
    // Marks where the write begins for whoever counts system calls.
    ::getppid();
    try {
        file.setValues(edits);
    } catch (const SettingsDamagedError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    } catch (const SettingsError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
