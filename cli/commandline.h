#pragma once

// The program's command-line mode: converting amounts given as arguments,
// read line by line from standard input, or in a column of CSV files, with
// no display and no write to the settings file. QtCore only.
//
// Its units: options (the option table and the parser), help (--help and
// --version), streams (standard streams and files), converter (one amount),
// linemode and csvmode (the two ways to read the input), streamreader (the
// input in chunks).

// True when the arguments are for the command line: any argument that
// starts with "-" (--help, --version, --to-eur, a mistyped option, -h) but
// for the Qt toolkit's own options, which the window takes.
bool wantsCommandLine(int argc, char *argv[]);

// Runs the command-line mode on standard input, output and error and
// returns the exit status: 0 done, 1 an amount or an input that could not be
// converted, 2 a usage error. Messages are taken in the language installed
// in the QCoreApplication, which must exist; results never are.
int runCommandLine(int argc, char *argv[]);
