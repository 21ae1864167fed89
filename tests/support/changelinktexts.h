#pragma once

#include <QStringList>

// The lines of the Change Link dialog's boxes after Save.
inline const QStringList kNotChangedLines = {
    "Value not changed! To change the current link,", "type, edit or paste a new link and then click",
    "the save button.", "", "Click OK to return..."};
inline const QStringList kNextStartLines = {
    "The changes will take effect, the next time", "you will start the program.", "",
    "Click OK to return to main window..."};
