/*
 * Picks one of two translations, Greek or Turkish, from the user's UI languages, loads it from the
 * program's resources and keeps track of which one is in force, with English as the state where
 * nothing is loaded. Control runs from the system's language list through the choice to the
 * installation, which sets the translator, the language code and the font together. The translator
 * and its code live in two function-local statics that change only during an installation, and the
 * lookups for the current language and for localized pictures read that code. Installing needs the
 * application object, since Qt's translators hang on it. The long table at the end stands apart
 * from this state: it holds English source texts of Qt's own widgets for the translation tools and
 * for callers to walk.
 */
#include "translations.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Where qt_add_translations puts the compiled translations in the
// program's resources.
constexpr char kResourceFolder[] = ":/i18n";
// The language code is appended to this, so "el" loads "valutor_el" from the folder above;
// QTranslator adds the ".qm" suffix itself. A translation built under another base name would not
// be found, and the program would stay in English.
constexpr char kFilePrefix[] = "valutor_";

// The translator now in force, or null for English. It is handed out by reference so that
// installLanguage() can replace the pointer in place. The object has no parent: installLanguage()
// owns it and deletes it when the next installation begins.
QTranslator *&installed()
{
    static QTranslator *translator = nullptr;
    return translator;
}

// The code of the language in force, empty for English. It is filled only after a translation has
// loaded, so it tells what was really installed and not what was asked for. It must change
// together with installed(): a code without its translator would give localized pictures beside
// English texts.
QString &installedLanguage()
{
    static QString language;
    return language;
}

} // namespace

// Walks the list in order of preference and stops at the first entry that is Greek, Turkish or
// English; entries in other languages are passed over. So "fr-FR", "el-GR", "en-US" gives "el",
// while "en-US", "el-GR" gives an empty string, because English ranks higher there and needs no
// translation.
QString chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // "el-GR", "el_GR", "el_GR.UTF-8", "tr@euro": the language is what
        // comes before the first separator.
        const qsizetype end = entry.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
        // With no separator indexOf() gives -1 and the whole entry is the language, as in "tr".
        // Lower case lets "EL-gr" and the "C" of "C.UTF-8" match the comparisons below. An empty
        // entry stays empty, matches none of them and is passed over.
        const QString language = (end < 0 ? entry : entry.left(end)).toLower();
        // The whole code is compared, not its beginning, so a three-letter code that merely starts
        // with "el" or "tr" is not taken for one of these languages.
        if (language == u"el" || language == u"tr")
            return language;
        // English, the program's own language, or the C locale: nothing to
        // translate. Any other language may be followed by one we speak.
        if (language == u"en" || language == u"c" || language == u"posix")
            return {};
    }
    // Reached when the list is empty or names only languages that have no translation here; the
    // result is English, as it is for an explicit "en".
    return {};
}

// Returns to plain English first and only then tries the new language. A failed load therefore
// leaves English, not the language that was installed before, and installing the same language
// again simply reloads it. Each way out sets the font as well, so that texts and typeface agree.
bool installLanguage(const QString &language)
{
    // A reference to the static pointer, not a copy: the assignments below are what the next call
    // will see.
    QTranslator *&translator = installed();
    if (translator) {
        // The application keeps its own list of translators, so this one is taken off that list
        // before it is deleted; Qt must not look texts up in a freed object.
        QCoreApplication::removeTranslator(translator);
        delete translator;
        // The load below may fail and return early; without this reset the pointer would dangle,
        // and the next call would delete it a second time.
        translator = nullptr;
    }
    // Cleared before either early return, so that both the English path and a failed load report
    // an empty language.
    installedLanguage().clear();
    // English is the language of the source texts, so it has no translation to load. Being asked
    // for it counts as success, unlike a load that fails.
    if (language.isEmpty()) {
        applyLanguageFont(QString());
        return true;
    }

    auto *loaded = new QTranslator;
    // Loaded into a local pointer first: the shared one is set only once the translation is known
    // to be usable.
    if (!loaded->load(QLatin1String(kFilePrefix) + language, QLatin1String(kResourceFolder))) {
        // Never handed to the application, so it can be deleted directly, with no removal first.
        delete loaded;
        applyLanguageFont(QString());
        return false;
    }
    // The application does not take ownership; the object has to stay alive for as long as it is
    // installed, which the static pointer below sees to.
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    installedLanguage() = language;
    // Each language is drawn in its own face.
    applyLanguageFont(language);
    return true;
}

// The outcome of the installation is not checked here; it shows in the returned code. If Greek was
// chosen but its translation did not load, the result is empty and not "el".
QString installSystemLanguage()
{
    installLanguage(chooseLanguage(QLocale::system().uiLanguages()));
    return programLanguage();
}

QString programLanguage()
{
    return installedLanguage();
}

// Puts the language code in as the first folder of a resource path and uses the result only if
// such a resource exists. A picture without a localized form thus falls back to the common one,
// and callers can pass any path without knowing which pictures have variants.
QString localizedResource(const QString &resourcePath)
{
    const QString language = installedLanguage();
    // Only paths in the ":/" form are rewritten; a path on disk or a "qrc:" URL comes back
    // unchanged, as does everything in English.
    if (language.isEmpty() || !resourcePath.startsWith(QLatin1String(":/")))
        return resourcePath;
    // mid(1) drops the colon but keeps the slash: ":/pictures/convert.svg" becomes
    // "/pictures/convert.svg", and with ":/" and "el" before it the path is
    // ":/el/pictures/convert.svg".
    const QString localized = QStringLiteral(":/") + language + resourcePath.mid(1);
    // Looked up at each call and not remembered, so the answer follows a later change of language.
    return QFile::exists(localized) ? localized : resourcePath;
}

// Each entry pairs a Qt context with an English source text. QT_TRANSLATE_NOOP yields the text
// untranslated and marks it for lupdate, which is why the context stands twice: once as data, once
// for the tool, and the two must agree. Qt finds a translation by context and exact source
// together, so "&Undo" is listed under both edit menus, and ampersands, colons and the space that
// ends "Show " must stay as they are.
const QList<QtOwnText> &qtOwnTexts()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid; the entries point to string literals and own nothing.
    static const QList<QtOwnText> texts = {
        // The edit menu of a line field (amount fields, link field).
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
        // The edit menu of a note (help windows, About).
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
        // The message boxes' one button, as the desktop's theme names it.
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
        {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")},
        // The Save Statement dialog (Qt's own, where the desktop offers none).
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Look in:")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Back")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go back")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Forward")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go forward")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List View")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Detail View")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Sidebar")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files of type:")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "File &name:")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Open")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Save")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show ")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Rename")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Delete")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&New Folder")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "New Folder")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Recent Places")},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Directory:")},
        // Its list of files.
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Computer")},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Name")},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Size")},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Type")},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified")},
        // The kinds of file in that list.
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "%1 File")},
        // The dialogs' buttons, and the box that asks before a file is replaced.
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
        // The print dialog.
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Print")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Print")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Options >>")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Options <<")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Local file")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Write PDF file")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Print to File (PDF)")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "All Pages")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Odd Pages")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Even Pages")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Left to Right, Top to Bottom")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Left to Right, Bottom to Top")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Right to Left, Bottom to Top")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Right to Left, Top to Bottom")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Bottom to Top, Left to Right")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Bottom to Top, Right to Left")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Top to Bottom, Left to Right")},
        {"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Top to Bottom, Right to Left")},
        // Its Options part.
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Copies")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Copies:")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Collate")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Reverse")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Print range")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Print all")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages from")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "to")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Current Page")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Selection")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Page Set:")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Output Settings")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Options")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color Mode")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Grayscale")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding")},
        // Its printer part.
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Printer")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "&Name:")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "P&roperties")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Location:")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Preview")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Type:")},
        {"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Output &file:")},
        // The printer's properties.
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Printer Properties")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Job Options")},
        // The printer's properties.
        {"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Page")},
        {"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Advanced")},
        {"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.")},
        // The page set-up of the printer's properties.
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Paper")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Page size:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Width:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Height:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Paper source:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Orientation")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Portrait")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Landscape")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Reverse landscape")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Reverse portrait")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Margins")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "top margin")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "left margin")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "right margin")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "bottom margin")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Page Layout")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Page order:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Pages per sheet:")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Custom")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Millimeters (mm)")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Inches (in)")},
        {"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Points (pt)")},
    };
    return texts;
}
