#pragma once

// The program's command-line mode: converting amounts given as arguments,
// read line by line from standard input, or in a column of CSV files, with
// no display and no write to the settings file. QtCore only.

// True when the arguments ask for the command-line mode: --help, or one of
// its options (--to-eur, --to-cyp, --csv=..., ...).
bool wantsCommandLine(int argc, char *argv[]);

// Runs the command-line mode on standard input, output and error and
// returns the exit status: 0 done, 1 an amount or an input that could not be
// converted, 2 a usage error. Messages are taken in the language installed
// in the QCoreApplication, which must exist; results never are.
int runCommandLine(int argc, char *argv[]);
