#pragma once

// Registers the compiled-in artwork (":/pictures/..."). The windows live in
// a static library, so its resources are brought in explicitly; safe to call
// more than once.
void initAssets();
