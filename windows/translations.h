#pragma once

#include <QString>
#include <QList>
#include <QStringList>


// The languages the program speaks besides English, chosen from the user's
// UI languages. The translations, Qt's own texts in the windows included,
// are compiled into the program; nothing is looked up at run time.

// The language for a list of UI languages in order of preference
// (QLocale::uiLanguages() form, "el-GR" or "el_GR"): "el" for Greek, "tr"
// for Turkish, or empty for English, the program's own language. The first
// entry that names a language decides; "el"/"el_CY"/"el_GR" is Greek,
// "tr"/"tr_CY"/"tr_TR" Turkish, and any other language (English included)
// means English.
QString chooseLanguage(const QStringList &uiLanguages);

// Installs the application's translator for language ("el", "tr"), or
// removes it for "" (English), and sets the program's default font for it.
// Returns false when the language has no translation compiled in, which
// leaves English. Call before any window is created: a window takes its
// texts and fonts when it is built.
bool installLanguage(const QString &language);

// Chooses the language from QLocale::system().uiLanguages() (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) and installs it. Returns the language installed.
QString installSystemLanguage();

// The language installed, "" for English.
QString programLanguage();

// The picture for a resource path (":/pictures/convert.svg") in the
// language installed: ":/el/pictures/convert.svg" where the picture has a
// form of its own in that language, otherwise the path itself.
QString localizedResource(const QString &resourcePath);

// Qt's own texts that show inside the program's windows: the edit menus of
// the fields and notes, the message boxes' button, and the statement's Save
// and Print dialogs (Qt's own file dialog, where the desktop offers none,
// and print dialog). They are translated with the program's texts, under
// Qt's own contexts.
struct QtOwnText
{
    const char *context;
    const char *source;
};
const QList<QtOwnText> &qtOwnTexts();
