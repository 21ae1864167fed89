#pragma once

class TFrmValutor;

// Creates the program's eight windows, hidden, in their fixed order: the
// converter window first, so that its start-up load runs before any other
// window exists, then the seven windows that belong to it (they stay above it
// and share its taskbar button). Returns the converter window, which owns
// the others and hands each what it needs.
TFrmValutor *createProgramWindows();
