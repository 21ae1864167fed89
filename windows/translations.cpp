#include "translations.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Where qt_add_translations puts the compiled translations in the
// program's resources.
constexpr char kResourceFolder[] = ":/i18n";
constexpr char kFilePrefix[] = "valutor_";

QTranslator *&installed()
{
    static QTranslator *translator = nullptr;
    return translator;
}

QString &installedLanguage()
{
    static QString language;
    return language;
}

// A letter without its accents, in capitals: "Έ" and "ε" give "Ε".
QChar bareCapital(QChar letter)
{
    return QString(letter).normalized(QString::NormalizationForm_D).front().toUpper();
}

// The access letter of a menu item's text, or a null character.
QChar accessLetter(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key()));
}

class UnaccentedAccessLetters : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *menu = qobject_cast<QMenu *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!menu || key->text().size() != 1 || !key->text().front().isLetter()
            || (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier && modifiers != Qt::ShiftModifier))
            return false;
        const QChar typed = key->text().front().toUpper();
        QChar accented;
        for (const QAction *action : menu->actions()) {
            const QChar letter = accessLetter(action->text());
            if (letter == typed)
                return false; // the menu chooses it itself
            if (accented.isNull() && !letter.isNull() && action->isVisible() && action->isEnabled()
                && bareCapital(letter) == bareCapital(typed))
                accented = letter;
        }
        if (accented.isNull())
            return false;
        QKeyEvent asTheLetter(QEvent::KeyPress, key->key(), key->modifiers(), QString(accented));
        QCoreApplication::sendEvent(menu, &asTheLetter);
        return true;
    }
};

} // namespace

void acceptUnaccentedAccessLetters(QMenu *menu)
{
    menu->installEventFilter(new UnaccentedAccessLetters(menu));
}

QString chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // "el-GR", "el_GR", "el_GR.UTF-8", "tr@euro": the language is what
        // comes before the first separator.
        const qsizetype end = entry.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
        const QString language = (end < 0 ? entry : entry.left(end)).toLower();
        if (language == u"el" || language == u"tr")
            return language;
        // English, the program's own language, or the C locale: nothing to
        // translate. Any other language may be followed by one we speak.
        if (language == u"en" || language == u"c" || language == u"posix")
            return {};
    }
    return {};
}

bool installLanguage(const QString &language)
{
    QTranslator *&translator = installed();
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    installedLanguage().clear();
    if (language.isEmpty()) {
        applyLanguageFont();
        return true;
    }

    auto *loaded = new QTranslator;
    if (!loaded->load(QLatin1String(kFilePrefix) + language, QLatin1String(kResourceFolder))) {
        delete loaded;
        applyLanguageFont();
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    installedLanguage() = language;
    // Each language is drawn in its own face.
    applyLanguageFont();
    return true;
}

QString installSystemLanguage()
{
    installLanguage(chooseLanguage(QLocale::system().uiLanguages()));
    return programLanguage();
}

QString programLanguage()
{
    return installedLanguage();
}

QString localizedResource(const QString &resourcePath)
{
    const QString language = installedLanguage();
    if (language.isEmpty() || !resourcePath.startsWith(QLatin1String(":/")))
        return resourcePath;
    const QString localized = QStringLiteral(":/") + language + resourcePath.mid(1);
    return QFile::exists(localized) ? localized : resourcePath;
}

const QList<QtOwnText> &qtOwnTexts()
{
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
    };
    return texts;
}
