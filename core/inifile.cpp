#include "core/inifile.h"
