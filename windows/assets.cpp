/*
 * Registers the artwork through a once-only static initialiser.
 */
#include "assets.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerAssets()
{
    Q_INIT_RESOURCE(assets);
}

void initAssets()
{
    static const bool registered = (registerAssets(), true);
    Q_UNUSED(registered);
}
