#include "maskedit.h"
