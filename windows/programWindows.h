#pragma once

class TFrmValutor;

// Creates the program's eight windows, hidden, in their fixed order and sets
// their global references: the converter window first, so that its start-up
// load runs before any other window exists, then the seven windows that
// belong to it (they stay above it and share its taskbar button). The Change
// dialogs are attached to the converter window. Returns the converter
// window, which owns the others.
TFrmValutor *createProgramWindows();
