/*
 * Creates the converter window, then has it create those it owns.
 */
#include "programWindows.h"

#include "formValutor.h"

TFrmValutor *createProgramWindows()
{
    auto *converter = new TFrmValutor;
    converter->createOwnedWindows();
    return converter;
}
