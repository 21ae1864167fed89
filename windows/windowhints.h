#pragma once

class QWidget;

// Tells an X11 window manager that a fixed-size window's border has a close
// box only: no window menu (where the border would show the icon), no
// minimise, maximise or resize. Qt's own hints always offer the window menu
// and resizing. Call once the native window exists and before it is mapped
// (from showEvent); does nothing on other platforms.
void setCloseBoxOnlyBorder(QWidget *window);
