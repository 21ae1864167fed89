#pragma once

// The texts of --help and --version.

#include <QString>

namespace cli {

// The usage text, its options listed from the option table, in the
// language installed.
QString helpText();

// "Valutor 1.1\n".
QString versionText();

} // namespace cli
