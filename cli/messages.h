#pragma once

// The translation context of every message of the command line.

#include <QCoreApplication>

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
