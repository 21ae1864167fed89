#pragma once

#include <QtTest>

#include "testwindows.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"

// One row per window that belongs to the converter window, in a "window"
// column of QWidget *, named by what a user calls the window.
inline void addOwnedWindowRows()
{
    QTest::newRow("About") << static_cast<QWidget *>(FrmAbout);
    QTest::newRow("Change Rate") << static_cast<QWidget *>(FrmRates);
    QTest::newRow("Enter-key picture") << static_cast<QWidget *>(FrmEnterKeyPic);
    QTest::newRow("Change Link") << static_cast<QWidget *>(frmLink);
    QTest::newRow("main help") << static_cast<QWidget *>(frmHelp);
    QTest::newRow("rate help") << static_cast<QWidget *>(frmRatesHelp);
    QTest::newRow("link help") << static_cast<QWidget *>(frmLinkHelp);
}
