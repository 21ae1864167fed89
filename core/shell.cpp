#include "core/shell.h"
