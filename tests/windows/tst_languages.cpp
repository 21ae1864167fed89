// Greek and Turkish: every text a window shows is translated and fits;
// English shows exactly the texts it always showed.
#include "testwindows.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/formImageEnterKey.h"
#include "windows/formValutor.h"
#include "windows/maskedit.h"
#include "windows/messagebox.h"
#include "windows/programWindows.h"
#include "windows/translations.h"

#include "core/links.h"
#include "core/regional.h"
#include "core/settings.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedPointer>
#include <QSet>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTest>

#include "boxrecorder.h"
#include "ownedwindows.h"
#include "today.h"

namespace {

// Where each text is shown ("window/control property") and the text.
using ShownTexts = QMap<QString, QString>;

// How much wider than the widest English line a box's line may be, in
// per cent: the boxes wrap lines at half a screen's width, 320 pixels on
// the smallest screens, and the widest English line takes 262.
constexpr int kBoxLineRoom = 115;

// A window manager's title bar: a bold sans face of about 11 pixels (8
// points), and the window's icon and three buttons in some 100 pixels of
// the window's width.
constexpr int kTitleFontPixels = 11;
constexpr int kTitleBarButtons = 100;

// Texts that read the same in every language: names, addresses, numbers.
bool languageNeutral(const QString &text)
{
    // An empty text matches too, through the last alternative, which accepts whatever holds no
    // letter: "1.708601" passes, "Rate 1.7" does not. The anchors make the whole text match, so a
    // sentence that merely contains an address still counts as one to translate. The expression is
    // static, so it is compiled once for the many calls.
    static const QRegularExpression neutral(
        QStringLiteral("^(Valutor|\\S+@\\S+|[a-z0-9.-]+\\.[a-z]{2,}|\u00A9 2007 .*|[^\\p{L}]*)$"));
    return text == QLatin1String(links::kAuthorName) || neutral.match(text).hasMatch();
}

// VALUTOR_TEST_DATA must be a string literal given by the build, because it is joined to the rest
// of the path at compile time.
QString englishTextsFile()
{
    return QStringLiteral(VALUTOR_TEST_DATA "/windows/data/english-texts.tsv");
}

// One line per text: where, a tab, the text with \n and \t written out.
QString escaped(QString text)
{
    // Backslashes are doubled first. Done last, that step would also double the backslash just
    // written for a line break, and a real line break could no longer be told from a backslash
    // followed by the letter n.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

// The texts stay in their escaped form, so callers escape what they compare with them. A file that
// cannot be opened gives an empty map, which the caller has to check for.
ShownTexts readEnglishTexts()
{
    ShownTexts texts;
    QFile file(englishTextsFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    while (!file.atEnd()) {
        // The last character is cut off unseen, so each line has to end in a line break, the last
        // one included, as englishShowsTheQuotedTexts writes them.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line without a tab (-1) or with nothing before it (0) is skipped. The first tab ends
        // the key; tabs inside a text are written as \t and cannot be mistaken for it.
        if (tab > 0)
            texts.insert(line.left(tab), line.mid(tab + 1));
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, once for each row of the matching
// _data slot, with cleanup after each run. The tests share state outside this class: the global
// window pointers, the installed language, the regional settings and the settings file. Each test
// therefore sets up the language it needs. Most of the checks rest on two helpers: collectTexts,
// which gathers what the windows say, and layoutFaults, which measures where they say it.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageFromUiLanguages_data();
    void languageFromUiLanguages();
    void englishShowsTheQuotedTexts();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void qtOwnTextsTranslated_data();
    void qtOwnTextsTranslated();
    void accessLettersAndShortcuts_data();
    void accessLettersAndShortcuts();
    void accessLetterTypedWithoutItsAccent();
    void translatedTextsFit_data();
    void translatedTextsFit();
    void oneFacePerLanguage_data();
    void oneFacePerLanguage();
    void sentenceAboveTheFieldsReadsAsOne_data();
    void sentenceAboveTheFieldsReadsAsOne();
    void captionsFitTheTitleBar_data();
    void captionsFitTheTitleBar();
    void localeRunConvertsAndKeepsTheDate();

private:
    // Builds every window in language, drives each of them to every box
    // it can show, and returns what they show; the windows are then gone.
    ShownTexts collectTexts(const QString &language);
    // What does not fit in every window built in language.
    QStringList layoutFaults(const QString &language);
    // Replaces the whole settings file with content, byte for byte, so a test can choose the
    // spelling of sections and keys.
    void writeSettings(const QByteArray &content);
    void deleteWindows();

    // Holds the configuration directory for the whole run; the directory and what is in it are
    // deleted together with the test object.
    QTemporaryDir m_config;
};

void TestLanguages::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before a window is built or a settings path is asked for, so that a path derived from
    // this variable lies in the temporary directory and not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    installApplicationFonts();
}

// Runs after a failed test as well, where a QVERIFY may have returned with windows still alive.
// The windows go first, so none of them lives through the change of language.
void TestLanguages::cleanup()
{
    deleteWindows();
    installLanguage(QString());
    // collectTexts puts a directory where the settings file belongs. Removing both kinds covers
    // either state: rmdir does nothing to a file, and remove takes the file if there is one.
    QDir().rmdir(settingsFilePath());
    QFile::remove(settingsFilePath());
}

void TestLanguages::deleteWindows()
{
    delete FrmValutor; // owns the other windows
    // Deleting a null pointer does nothing, so cleanup can call this again after a test or
    // collectTexts has already deleted the windows.
    FrmValutor = nullptr;
}

void TestLanguages::writeSettings(const QByteArray &content)
{
    QFile file(settingsFilePath());
    // A failed QVERIFY records the failure but returns from this helper only; the calling test
    // goes on to its next line.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The rows fix the rules of the choice: the list is read in order of preference, region and
// charset do not count, "-" and "_" both separate the region, and an empty result stands for
// English.
void TestLanguages::languageFromUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("Greek of Greece") << QStringList{"el-GR", "el"} << "el";
    QTest::newRow("Greek of Cyprus") << QStringList{"el-CY"} << "el";
    QTest::newRow("bare Greek") << QStringList{"el"} << "el";
    QTest::newRow("Turkish of Turkey") << QStringList{"tr-TR", "tr"} << "tr";
    QTest::newRow("Turkish of Cyprus") << QStringList{"tr_CY"} << "tr";
    QTest::newRow("bare Turkish") << QStringList{"tr"} << "tr";
    QTest::newRow("English") << QStringList{"en-GB", "en"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("no languages") << QStringList{} << "";
    // A language without a translation is passed over, so "de-DE" and "de" are skipped and "el" is
    // taken.
    QTest::newRow("German, then Greek") << QStringList{"de-DE", "de", "el"} << "el";
    // English ends the search although it has no translation to install: someone who prefers
    // English must not get Turkish because it comes later in the list.
    QTest::newRow("English before Turkish") << QStringList{"en-US", "tr-TR"} << "";
    QTest::newRow("Turkmen is not Turkish") << QStringList{"tk-TM"} << "";
    QTest::newRow("Greek with a charset") << QStringList{"el_GR.UTF-8"} << "el";
}

void TestLanguages::languageFromUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(uiLanguages), language);
}

// The language stays installed when this returns, and callers rely on that: they take fonts or
// build new windows in it straight afterwards. An empty map means that the language could not be
// installed. Keys are built from object names, not from texts, so the maps of two languages can be
// compared key by key.
ShownTexts TestLanguages::collectTexts(const QString &language)
{
    ShownTexts shown;
    if (!installLanguage(language)) {
        qWarning() << "no translation compiled in for" << language;
        return shown;
    }
    // Fixed separators and date order keep the texts the same on each machine, whatever its
    // locale. Under this order the date written below, 02/01/2007, is 2 January.
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    QFile settings(settingsFilePath());
    if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        settings.write("[Rate]\nLast=1.708601\nDate=02/01/2007\n");
    // Closing writes out what is still buffered; the windows created further down must find the
    // complete file.
    settings.close();
    // Has to exist before the windows are created, because a box already appears while they start
    // and is recorded as "start".
    BoxRecorder boxes;
    auto recordBoxes = [&](const QString &name) {
        // Taking the boxes also empties the recorder, so each call gets only those shown since the
        // call before, numbered from 0: the first box at start has the keys "box start 0 caption"
        // and "box start 0 text".
        const QList<MessageRecord> taken = boxes.take();
        for (qsizetype i = 0; i < taken.size(); ++i) {
            const QString where = QStringLiteral("box %1 %2").arg(name).arg(i);
            shown.insert(where + QStringLiteral(" caption"), taken[i].caption);
            shown.insert(where + QStringLiteral(" text"), taken[i].lines.join(QLatin1Char('\n')));
        }
    };

    createTestWindows();
    recordBoxes(QStringLiteral("start"));

    const QList<QWidget *> windows = {FrmValutor, FrmAbout,          FrmRates,     FrmEnterKeyPic,
                                      frmLink,    frmHelp,           frmRatesHelp, frmLinkHelp};
    for (QWidget *window : windows) {
        const QString name = window->objectName();
        shown.insert(name + QStringLiteral(" caption"), window->windowTitle());
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const QString control = widget->objectName();
            // The search goes through all descendants, and the other windows are descendants of
            // the main one. Without the window check their controls would be listed a second time
            // under the main window's name. Controls without a name have no stable key, and names
            // beginning with "qt_" are those Qt gives its own inner widgets.
            if (widget->window() != window || control.isEmpty() || control.startsWith(QLatin1String("qt_")))
                continue;
            const QString where = name + QLatin1Char('/') + control;
            auto add = [&](const char *property, const QString &text) {
                // An empty text gets no entry. When the English text exists and the translated one
                // is empty, the lookup in everyTextTranslated finds nothing and reports it.
                if (!text.isEmpty())
                    shown.insert(where + QLatin1Char(' ') + QLatin1String(property), text);
            };
            if (auto *label = qobject_cast<QLabel *>(widget))
                add("text", label->text());
            if (auto *button = qobject_cast<QPushButton *>(widget))
                add("text", button->text());
            if (auto *note = qobject_cast<QPlainTextEdit *>(widget))
                add("text", note->toPlainText());
            if (auto *menu = qobject_cast<QMenu *>(widget))
                add("title", menu->title());
            add("hint", widget->toolTip());
            add("accessible name", widget->accessibleName());
            add("accessible description", widget->accessibleDescription());
        }
        for (QAction *action : window->findChildren<QAction *>()) {
            auto *owner = qobject_cast<QWidget *>(action->parent());
            // An action is no widget, so its window is that of its parent. An action whose parent
            // is not a widget is left out, as are those without a name or a text.
            if (owner && owner->window() == window && !action->objectName().isEmpty() && !action->text().isEmpty())
                shown.insert(name + QLatin1Char('/') + action->objectName() + QStringLiteral(" text"), action->text());
        }
    }

    // The pictures that carry words.
    shown.insert(QStringLiteral("FrmEnterKeyPic/Image1 picture"), TFrmEnterKeyPic::pictureResource());
    // The casts give both pointers one type; a braced list in a range-for cannot be made from
    // pointers to different classes.
    for (QWidget *window : {static_cast<QWidget *>(FrmValutor), static_cast<QWidget *>(frmHelp)}) {
        // The picture's resource name stands in for the words drawn in it. everyTextTranslated
        // compares it like a text, so a translation that still uses the English picture is
        // reported.
        shown.insert(window->objectName() + QStringLiteral("/btnConvert picture"),
                     window->findChild<PictureButton *>(QStringLiteral("btnConvert"))->picture());
    }

    // The boxes each window can show.
    FrmValutor->show();
    auto *left = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIOLeft"));
    left->setFocus();
    // Nothing has been typed into the amount field yet, so this click leads to the box about the
    // input.
    QTest::mouseClick(FrmValutor->findChild<PictureButton *>(QStringLiteral("btnConvert")), Qt::LeftButton);
    recordBoxes(QStringLiteral("input"));
    const auto save = [](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<PictureButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
    };
    FrmRates->show();
    // Saved as it was opened, with no key typed, to get the box about an unchanged rate.
    save(FrmRates);
    recordBoxes(QStringLiteral("rate not changed"));
    auto *rate = FrmRates->findChild<MaskEdit *>(QStringLiteral("txtRateInput"));
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_1);
    // One digit alone is not a complete rate, so Return brings up the box about it.
    QTest::keyClick(rate, Qt::Key_Return);
    recordBoxes(QStringLiteral("rate incomplete"));
    // These six digits follow the 1 typed before, which is still in the field: together they are
    // the seven digits of 1.708601, a complete rate that can be stored.
    QTest::keyClicks(rate, QStringLiteral("708601"));
    save(FrmRates);
    recordBoxes(QStringLiteral("rate stored"));
    frmLink->show();
    save(frmLink);
    recordBoxes(QStringLiteral("link not changed"));
    auto *link = frmLink->findChild<QLineEdit *>(QStringLiteral("txtLinkInput"));
    link->setFocus();
    QTest::keyClicks(link, QStringLiteral("x"));
    // The file has to go first, because a directory cannot be made under a name that is taken.
    QFile::remove(settingsFilePath());
    QDir().mkdir(settingsFilePath()); // the file cannot be written
    save(frmLink);
    recordBoxes(QStringLiteral("link refused"));
    // With the directory gone the path can be written again, so saving the same link a second time
    // gives the box for success.
    QDir().rmdir(settingsFilePath());
    save(frmLink);
    recordBoxes(QStringLiteral("link stored"));
    // This box belongs to an error at which the program closes, so it is not provoked here; its
    // caption and lines are fetched from the functions that supply them.
    shown.insert(QStringLiteral("box drive error at start caption"), messageCaption(MessageKind::Error));
    shown.insert(QStringLiteral("box drive error at start text"),
                 driveErrorLines(AfterDriveError::ProgramCloses).join(QLatin1Char('\n')));

    // Qt's own texts inside the windows.
    for (QMenu *menu : {static_cast<QMenu *>(left->createStandardContextMenu()),
                        frmHelp->findChild<QPlainTextEdit *>(QStringLiteral("memLead"))->createStandardContextMenu()}) {
        const QString where = QLatin1String(menu->parent()->metaObject()->className());
        for (QAction *action : menu->actions()) {
            // The number in the key is the item's place in the whole menu, separators counted:
            // with a separator at 2, the item after it is number 3.
            if (!action->isSeparator())
                shown.insert(QStringLiteral("edit menu of %1: %2").arg(where).arg(menu->actions().indexOf(action)),
                             action->text());
        }
        delete menu;
    }
    // The box is never opened. It is built only because its OK button then carries the text Qt
    // gives it in the installed language.
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    shown.insert(QStringLiteral("box button"), box.button(QMessageBox::Ok)->text());

    deleteWindows();
    return shown;
}

// Compares in both directions: a quoted text must still be shown unchanged, and a shown text must
// be among the quoted ones, so additions are noticed as well as losses.
void TestLanguages::englishShowsTheQuotedTexts()
{
    const ShownTexts shown = collectTexts(QString());
    // Guards against a run that collected next to nothing. It comes before the writing below, so
    // such a run cannot overwrite the quoted texts either.
    QVERIFY(shown.size() > 150);
    // With this variable set the test rewrites the quoted texts from what is shown now and then
    // skips, since comparing the file with its own source would prove nothing.
    if (qEnvironmentVariableIsSet("VALUTOR_WRITE_ENGLISH_TEXTS")) {
        QFile file(englishTextsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        // The map is sorted by key, so the file keeps its order from one writing to the next and
        // only changed texts differ.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            file.write((it.key() + QLatin1Char('\t') + escaped(it.value()) + QLatin1Char('\n')).toUtf8());
        QSKIP("the English texts were written");
    }
    const ShownTexts expected = readEnglishTexts();
    QVERIFY2(!expected.isEmpty(), qPrintable(englishTextsFile()));
    // The shown text is escaped to match the file's form. A key that is no longer shown yields
    // "<not shown>", which makes the failure message tell what happened.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(escaped(shown.value(it.key(), QStringLiteral("<not shown>"))), it.value());
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable(QStringLiteral("new text: %1: %2").arg(it.key(), it.value())));
}

void TestLanguages::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Greek") << "el";
    QTest::newRow("Turkish") << "tr";
}

// Looks twice, first at whole texts and then at single lines, because a text of several lines
// already differs from the English when just one of its lines is translated.
void TestLanguages::everyTextTranslated()
{
    QFETCH(QString, language);
    const ShownTexts english = collectTexts(QString());
    const ShownTexts translated = collectTexts(language);
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString text = translated.value(it.key());
        // An empty text means the key is missing in the translation. A text equal to the English
        // is accepted only if it reads the same in both languages, such as a number or an address.
        if (text.isEmpty() || (text == it.value() && !languageNeutral(text)))
            untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // English texts leave no trace: nothing translated keeps an English line.
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        if (!it.key().contains(QLatin1String(" text")) || languageNeutral(it.value()))
            continue;
        // If the English is "A\nB" and the translation "X\nB", the whole texts differ and pass the
        // loop above; the line "B" is found here. Lines are compared with those of the same key
        // only.
        const QStringList lines = english.value(it.key()).split(QLatin1Char('\n'));
        for (const QString &line : it.value().split(QLatin1Char('\n')))
            QVERIFY2(line.isEmpty() || languageNeutral(line) || !lines.contains(line),
                     qPrintable(it.key() + QStringLiteral(": ") + line));
    }
}

void TestLanguages::qtOwnTextsTranslated_data()
{
    everyTextTranslated_data();
}

void TestLanguages::qtOwnTextsTranslated()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    QCOMPARE(programLanguage(), language);
    for (const QtOwnText &text : qtOwnTexts()) {
        const QString translated = QCoreApplication::translate(text.context, text.source);
        // translate() returns the source text itself when it finds no translation, so equality
        // means that the text is missing from the catalogue.
        QVERIFY2(translated != QLatin1String(text.source), text.source);
        // An access letter stays an access letter.
        QCOMPARE(translated.count(QLatin1Char('&')), QString::fromLatin1(text.source).count(QLatin1Char('&')));
    }
}

void TestLanguages::accessLettersAndShortcuts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("Greek") << "el";
    QTest::newRow("Turkish") << "tr";
}

// Two items of one menu with the same letter would compete for it, so letters must differ within a
// menu, while different menus may use the same one.
void TestLanguages::accessLettersAndShortcuts()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    BoxRecorder boxes;
    createTestWindows();

    // Within each menu, and along the menu bar, every item has its own
    // access letter.
    QList<QList<QAction *>> menus = {FrmValutor->menuBar()->actions()};
    for (QMenu *menu : FrmValutor->findChildren<QMenu *>())
        menus << menu->actions();
    auto *left = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIOLeft"));
    // These menus are also children of their fields. The scoped pointers delete them when the test
    // returns, before cleanup deletes the windows; the other way round they would be deleted
    // twice.
    QScopedPointer<QMenu> editMenu(left->createStandardContextMenu());
    QScopedPointer<QMenu> noteMenu(frmHelp->findChild<QPlainTextEdit *>(QStringLiteral("memLead"))->createStandardContextMenu());
    menus << editMenu->actions() << noteMenu->actions();
    for (const QList<QAction *> &actions : std::as_const(menus)) {
        QSet<int> letters;
        for (QAction *action : actions) {
            // Qt's edit menus write the shortcut into the text after a tab; only the part before
            // it is the item's name.
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            const QKeySequence letter = QKeySequence::mnemonic(text);
            // A separator or an item without "&" has no access letter and cannot clash.
            if (letter.isEmpty())
                continue;
            // mnemonic() gives Alt together with the letter; key() drops the Alt, so the set holds
            // bare letters.
            const int key = letter[0].key();
            QVERIFY2(!letters.contains(key), qPrintable(QStringLiteral("access letter clash at ") + text));
            letters.insert(key);
        }
    }

    // Every item that has an access letter in English has one here, and
    // the shortcuts stay as they are.
    const struct
    {
        const char *action;
        // An empty sequence means that the item must have no shortcut, which the comparison below
        // checks as strictly as the others.
        QKeySequence shortcut;
    } items[] = {
        {"mnuFileExit", {}},
        {"mnuToolsRates", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"ChangeLink1", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"OnlineRates1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuHelpAbout", {}},
        {"popConvert", {}},
        {"popReset", {}},
        {"popExit", {}},
    };
    for (const auto &item : items) {
        QAction *action = FrmValutor->findChild<QAction *>(QLatin1String(item.action));
        QVERIFY2(action, item.action);
        QVERIFY2(!QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        QCOMPARE(action->shortcut(), item.shortcut);
    }
    // Exit has the same access letter in both menus.
    QCOMPARE(QKeySequence::mnemonic(FrmValutor->findChild<QAction *>(QStringLiteral("mnuFileExit"))->text()),
             QKeySequence::mnemonic(FrmValutor->findChild<QAction *>(QStringLiteral("popExit"))->text()));
}

void TestLanguages::accessLetterTypedWithoutItsAccent()
{
    // A Greek keyboard types "ε" where Exit's access letter is "Έ": the
    // pop-up menu still chooses Exit by it, as the File menu does.
    QVERIFY(installLanguage(QStringLiteral("el")));
    BoxRecorder boxes;
    createTestWindows();
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
    auto *exit = FrmValutor->findChild<QAction *>(QStringLiteral("popExit"));
    // Makes sure that the translation still uses the accented letter. With a plain Ε the rest of
    // the test would pass without showing anything about accents.
    QCOMPARE(QKeySequence::mnemonic(exit->text()), QKeySequence(Qt::ALT | Qt::Key(u'Έ')));
    auto *menu = FrmValutor->findChild<QMenu *>(QStringLiteral("popuMenu"));
    QVERIFY(menu);
    QSignalSpy chosen(exit, &QAction::triggered);
    // popup() returns at once, where exec() would wait for a choice and the key could never be
    // sent.
    menu->popup(FrmValutor->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The key code is the capital Ε without accent and the text the small letter, as a keyboard
    // reports the key when typed without Shift.
    QKeyEvent epsilon(QEvent::KeyPress, Qt::Key(u'Ε'), Qt::NoModifier, QStringLiteral("ε"));
    // sendEvent delivers the key before it returns, so the count can be read on the next line
    // without waiting.
    QApplication::sendEvent(menu, &epsilon);
    QCOMPARE(chosen.count(), 1);
}

// Shows each window in turn and measures its visible, named controls. The list also holds a "needs
// N lines" entry for each note, which is a measurement and no fault by itself; translatedTextsFit
// picks these out by their wording, so the two must change together. Unlike collectTexts, this
// puts English back before it returns.
QStringList TestLanguages::layoutFaults(const QString &language)
{
    QStringList faults;
    // The missing translation is returned as a fault, so that the calling test fails rather than
    // finding nothing to complain about.
    if (!installLanguage(language))
        return {QStringLiteral("no translation for ") + language};
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    BoxRecorder boxes;
    createTestWindows();
    const QList<QWidget *> windows = {FrmValutor, FrmAbout,          FrmRates,     FrmEnterKeyPic,
                                      frmLink,    frmHelp,           frmRatesHelp, frmLinkHelp};
    for (QWidget *window : windows) {
        const QString name = window->objectName();
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            faults << name + QStringLiteral(" was not shown");
        // The longest status text in its panel.
        if (window == FrmValutor) {
            auto *left = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIOLeft"));
            QTest::keyClick(left, Qt::Key_A);
        }
        const QList<QWidget *> children = window->findChildren<QWidget *>();
        for (QWidget *widget : children) {
            if (widget->window() != window || !widget->isVisible() || widget->objectName().isEmpty()
                || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString where = name + QLatin1Char('/') + widget->objectName();
            QWidget *parent = widget->parentWidget();
            // geometry() is given in the parent's coordinates, so it is held against the parent's
            // rect(), which starts at 0,0. Pop-up windows are placed on the screen and are not
            // compared.
            if (!widget->isWindow() && !parent->rect().contains(widget->geometry()))
                faults << where + QStringLiteral(" leaves its parent");
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap()
                && label->sizeHint().width() > label->width())
                faults << where + QStringLiteral(" clips its text");
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && !label->text().isEmpty()
                && label->textFormat() != Qt::RichText) {
                // Where the label draws its line, and the marks above its
                // capitals (the dot of İ): they stay inside the label.
                const QFontMetrics metrics = label->fontMetrics();
                const QRect contents = label->contentsRect();
                int lineTop = contents.top() + (contents.height() - metrics.height()) / 2;
                if (label->alignment() & Qt::AlignTop)
                    lineTop = contents.top();
                else if (label->alignment() & Qt::AlignBottom)
                    lineTop = contents.bottom() + 1 - metrics.height();
                // boundingRect() counts from the baseline, upwards being negative. With the line
                // at -1, an ascent of 12 and a mark reaching to -12, the mark starts at -1, above
                // the label's edge, and is reported; a mark reaching to -11 would just fit.
                if (lineTop + metrics.ascent() + metrics.boundingRect(label->text()).top() < 0)
                    faults << where + QStringLiteral(" cuts the marks above its text");
            }
            if (auto *button = qobject_cast<QPushButton *>(widget);
                button && button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 8 > button->width())
                faults << where + QStringLiteral(" clips its text");
            if (auto *note = qobject_cast<QPlainTextEdit *>(widget)) {
                // The lines each paragraph wraps into at the note's width,
                // in the faces that draw them.
                const qreal margin = note->document()->documentMargin();
                const qreal width = note->viewport()->width() - 2 * margin;
                int lines = 0;
                qreal height = margin;
                qreal written = margin; // down to the last line with text: empty ones show nothing
                for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next()) {
                    QTextLayout layout(block.text(), note->font());
                    QTextOption option;
                    option.setWrapMode(note->wordWrapMode());
                    layout.setTextOption(option);
                    layout.beginLayout();
                    // createLine() gives an invalid line once the paragraph is used up. An empty
                    // paragraph still yields one line, so blank lines count in both the height and
                    // the number of lines.
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                        line.setLineWidth(width);
                        height += line.height();
                        ++lines;
                    }
                    layout.endLayout();
                    if (!block.text().isEmpty())
                        written = height;
                }
                // Added even if the note fits, because the comparison with English needs the
                // number for both languages.
                faults << where + QStringLiteral(" needs %1 lines").arg(lines);
                // Line heights are fractions and the viewport is whole pixels, so one pixel of
                // excess is allowed.
                if (written > note->viewport()->height() + 1)
                    faults << where + QStringLiteral(" is cut off");
            }
            if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                || qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)) {
                for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (sibling != widget && sibling->isVisible() && !sibling->objectName().isEmpty()
                        && widget->objectName() < sibling->objectName() && widget->geometry().intersects(sibling->geometry()))
                        faults << where + QStringLiteral(" overlaps ") + sibling->objectName();
                }
            }
        }
        if (auto *main = qobject_cast<QMainWindow *>(window); main
            && main->menuBar()->sizeHint().width() > main->width())
            faults << name + QStringLiteral(" menu bar is wider than the window");
        // Hidden again so that the next window is measured with this one out of the way.
        window->hide();
    }
    deleteWindows();
    installLanguage(QString());
    return faults;
}

void TestLanguages::translatedTextsFit_data()
{
    everyTextTranslated_data();
}

void TestLanguages::translatedTextsFit()
{
    QFETCH(QString, language);
    // What English does by design (a note whose second line is out of
    // sight, a caption over the line below) is no fault of a translation;
    // a note that needs more lines than the English one is.
    const QStringList english = layoutFaults(QString());
    QStringList faults;
    static const QRegularExpression needs(QStringLiteral("^(.*) needs (\\d+) lines$"));
    for (const QString &fault : layoutFaults(language)) {
        const QRegularExpressionMatch match = needs.match(fault);
        if (!match.hasMatch()) {
            // Faults are compared by their exact wording, so an English fault excuses only the
            // same fault at the same control. For an overlap the other control must be the same
            // too.
            if (!english.contains(fault))
                faults << fault;
            continue;
        }
        // A note cut off in English too: no more lines than the English.
        const QString note = match.captured(1);
        // A note that fits in English needs no count of lines: if the translation is cut off, its
        // "is cut off" entry has already been reported above.
        if (!english.contains(note + QStringLiteral(" is cut off")))
            continue;
        for (const QString &known : english) {
            const QRegularExpressionMatch other = needs.match(known);
            // If a note is cut off in English at 2 lines, a translation with 2 passes and one with
            // 3 is reported as "needs 3 lines (English: 2)".
            if (other.hasMatch() && other.captured(1) == note && other.captured(2).toInt() < match.captured(2).toInt())
                faults << fault + QStringLiteral(" (English: %1)").arg(other.captured(2));
        }
    }

    // A box wraps lines wider than about half a small screen: a translated
    // line, in its language's face, stays within the room of the widest
    // English line.
    const auto widest = [](const ShownTexts &texts) {
        // The metrics are made when the function is called, after its argument has been collected.
        // As collectTexts leaves its language installed, English lines are measured in the English
        // face.
        const QFontMetrics box(formFont(kFormFontHeight));
        int widest = 0;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("box ")) && it.key().endsWith(QLatin1String(" text"))) {
                for (const QString &line : it.value().split(QLatin1Char('\n')))
                    widest = std::max(widest, box.horizontalAdvance(line));
            }
        }
        return widest;
    };
    // The multiplication comes first because this is whole-number arithmetic, in which 115 / 100
    // would be 1. The widest English line of 262 pixels gives 262 * 115 / 100 = 301, still below
    // the 320 at which boxes wrap.
    const int room = widest(collectTexts(QString())) * kBoxLineRoom / 100;
    const ShownTexts translated = collectTexts(language);
    // Has to follow collectTexts(language): taken earlier, the form font would be that of English,
    // which is another face than the Greek one.
    const QFontMetrics box(formFont(kFormFontHeight));
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("box ")) || !it.key().endsWith(QLatin1String(" text")))
            continue;
        for (const QString &line : it.value().split(QLatin1Char('\n'))) {
            if (box.horizontalAdvance(line) > room)
                faults << it.key() + QStringLiteral(": line too wide: ") + line;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::oneFacePerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::newRow("English in Tahoma") << "" << "Tahoma";
    QTest::newRow("Greek in DejaVu Sans") << "el" << "DejaVu Sans";
    QTest::newRow("Turkish in Tahoma") << "tr" << "Tahoma";
}

void TestLanguages::oneFacePerLanguage()
{
    // Every text of a language is drawn in one face: each control's font is
    // that face, and the face holds every character shown, so that no
    // letter (a Greek one in a Latin face) comes from another font.
    QFETCH(QString, language);
    QFETCH(QString, family);
    // The language stays installed afterwards, so the application font below and the windows built
    // again further down belong to it.
    const ShownTexts shown = collectTexts(language);
    QCOMPARE(programLanguage(), language);
    // QFontInfo names the font that is really used, while QFont would repeat the family asked for
    // even if it were not installed.
    QCOMPARE(QFontInfo(QApplication::font()).family(), family);

    BoxRecorder boxes;
    createTestWindows();
    QStringList faults;
    const QList<QWidget *> windows = {FrmValutor, FrmAbout,          FrmRates,     FrmEnterKeyPic,
                                      frmLink,    frmHelp,           frmRatesHelp, frmLinkHelp};
    for (QWidget *window : windows) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() does not include the window itself, whose own font counts as well.
        widgets << window;
        for (QWidget *widget : std::as_const(widgets)) {
            const QString drawnIn = QFontInfo(widget->font()).family();
            if (drawnIn != family)
                faults << QStringLiteral("%1/%2 (%3) in %4").arg(window->objectName(), widget->objectName(),
                                                                 QLatin1String(widget->metaObject()->className()), drawnIn);
        }
    }
    deleteWindows();

    // The bold face is a font of its own and may lack letters that the regular one has, so both
    // are searched.
    for (const bool bold : {false, true}) {
        QFont face = formFont(kFormFontHeight, bold);
        const QFontMetrics metrics(face);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            // These entries are resource names, which are not drawn as text.
            if (it.key().endsWith(QLatin1String(" picture")))
                continue;
            for (const char32_t character : it.value().toUcs4()) {
                // Line breaks and other control characters below 0x20 have no glyph of their own.
                // The text is taken as whole code points, so that a character stored as two UTF-16
                // units is looked up as one.
                if (character >= 0x20 && !metrics.inFontUcs4(character))
                    faults << QStringLiteral("%1: %2 not in %3").arg(it.key(), QString::fromUcs4(&character, 1), family);
            }
        }
    }
    // A letter that is missing comes up each time it occurs in a text, and again for the bold
    // face, with the same message.
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::sentenceAboveTheFieldsReadsAsOne_data()
{
    everyTextTranslated_data();
}

void TestLanguages::sentenceAboveTheFieldsReadsAsOne()
{
    // The three labels above the fields are one sentence: in a translation
    // the words of one part follow the last word of the part before a
    // space apart, wherever the English parts were placed.
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    BoxRecorder boxes;
    createTestWindows();
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
    const QList<QLabel *> parts = {FrmValutor->findChild<QLabel *>(QStringLiteral("lblTitleDescription1")),
                                   FrmValutor->findChild<QLabel *>(QStringLiteral("lblTitleEnterKey")),
                                   FrmValutor->findChild<QLabel *>(QStringLiteral("lblTitleDescription2"))};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QLabel *before = parts[i - 1];
        const QLabel *part = parts[i];
        QCOMPARE(part->y(), before->y());
        // Measured from the end of the words, not from the label's right edge, since a label may
        // be wider than its text. With the part before at 10, its words 50 wide and this part at
        // 64, the hole is 4 pixels, and that has to be exactly the width of a space.
        const int hole = part->x() - (before->x() + before->fontMetrics().horizontalAdvance(before->text()));
        QCOMPARE(hole, before->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    }
    // right() is the last column inside the label, so the sentence may reach the parent's edge but
    // not pass it.
    QVERIFY(parts.last()->geometry().right() < parts.last()->parentWidget()->width());
}

void TestLanguages::captionsFitTheTitleBar_data()
{
    accessLettersAndShortcuts_data();
}

void TestLanguages::captionsFitTheTitleBar()
{
    // A window manager draws the caption in its own title font beside the
    // window's icon and up to three buttons, and cuts what does not fit
    // ("Αλλαγή συνδ…"). Every caption keeps within that room.
    QFETCH(QString, language);
    const ShownTexts shown = collectTexts(language);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    // A size in pixels gives the same widths at any screen resolution, so the result does not
    // depend on where the test runs.
    titleFont.setPixelSize(kTitleFontPixels);
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    QVERIFY(installLanguage(language));
    BoxRecorder boxes;
    // collectTexts has deleted its windows. They are built again only for their widths, while the
    // captions come from the collected texts.
    createTestWindows();
    QStringList faults;
    for (QWidget *window : {static_cast<QWidget *>(FrmValutor), static_cast<QWidget *>(FrmAbout),
                            static_cast<QWidget *>(FrmRates), static_cast<QWidget *>(FrmEnterKeyPic),
                            static_cast<QWidget *>(frmLink), static_cast<QWidget *>(frmHelp),
                            static_cast<QWidget *>(frmRatesHelp), static_cast<QWidget *>(frmLinkHelp)}) {
        const QString caption = shown.value(window->objectName() + QStringLiteral(" caption"));
        QVERIFY(!caption.isEmpty());
        // A window 300 pixels wide leaves 200 for its caption.
        const int room = window->width() - kTitleBarButtons;
        if (title.horizontalAdvance(caption) > room)
            faults << QStringLiteral("%1: \"%2\" takes %3 of %4 pixels")
                          .arg(window->objectName(), caption)
                          .arg(title.horizontalAdvance(caption))
                          .arg(room);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::localeRunConvertsAndKeepsTheDate()
{
    // Run by CTest under el_GR.UTF-8 and tr_TR.UTF-8, as the program would
    // be started there: the language, the comma and the short date come
    // from the environment.
    const QString expected = qEnvironmentVariable("VALUTOR_EXPECT_LANGUAGE");
    // An ordinary run does not set the variable and skips here, because the expected values below
    // hold only under those locales.
    if (expected.isEmpty())
        QSKIP("run under a Greek or Turkish locale only");
    QCOMPARE(installSystemLanguage(), expected);
    // Here the separators and the date form are loaded and not set by hand as in the other tests;
    // the rest of the test depends on them.
    loadRegionalSettings();
    BoxRecorder boxes;

    // Section and key names in capitals ("LINK", "DATE" hold an I) are found
    // whatever the locale's case rules.
    const QDate stored(2007, 1, 2);
    writeSettings("[RATE]\nDATE=" + formatShortDate(stored).toUtf8() + "\n[WEB]\nLINK=https://example.org/\n");
    createTestWindows();
    QList<MessageRecord> shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, messageCaption(MessageKind::Information));
    // The comparison above would also pass if both sides were still English; this line rules that
    // out. The status text further down is checked in the same two steps.
    QVERIFY(shown[0].caption != QLatin1String("Information"));
    QCOMPARE(FrmValutor->converterState().rateDate, stored);
    QCOMPARE(FrmValutor->converterState().onlineRatesLink, QStringLiteral("https://example.org/"));
    QVERIFY2(shown[0].lines.last().contains(formatShortDate(stored)), qPrintable(shown[0].lines.last()));
    QVERIFY(shown[0].lines.last().contains(QStringLiteral("1,708601")));

    auto *left = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIOLeft"));
    auto *right = FrmValutor->findChild<AmountEdit *>(QStringLiteral("txtIORight"));
    FrmValutor->show();
    left->setFocus();
    QTest::keyClicks(left, QStringLiteral("12,44"));
    QTest::keyClick(left, Qt::Key_Return);
    // 12,44 * 1,708601 = 21,25499..., which is 21,25 with two decimals. The comma has to be
    // understood when typed and used again in the result.
    QCOMPARE(right->text(), QStringLiteral("21,25"));
    QCOMPARE(FrmValutor->statusText(0), TFrmValutor::tr("Status: Converted!"));
    QVERIFY(FrmValutor->statusText(0) != QLatin1String("Status: Converted!"));
    QVERIFY(boxes.take().isEmpty());

    // Change Rate stores today's date in the locale's short form, and the
    // next start reads it back.
    FrmRates->show();
    auto *rate = FrmRates->findChild<MaskEdit *>(QStringLiteral("txtRateInput"));
    rate->setFocus();
    QTest::keyClicks(rate, QStringLiteral("2000000"));
    // The day is noted before saving, and the days from then on are tried below, so a run that
    // passes midnight between the two still finds the date that was written.
    const QDate savedFrom = QDate::currentDate();
    QTest::mouseClick(FrmRates->findChild<PictureButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
    shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, messageCaption(MessageKind::Warning));
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QDate saved;
    for (const QDate &day : daysSince(savedFrom)) {
        if (content.contains("DATE=" + formatShortDate(day).toUtf8()))
            saved = day;
    }
    // saved stays an invalid date if no day matched; the file's content is then shown as the
    // message.
    QVERIFY2(saved.isValid(), content.constData());
    file.close();
    deleteWindows();

    // Deleting the windows and creating them again stands for leaving and restarting the program:
    // the date can now come only from the settings file.
    createTestWindows();
    QCOMPARE(FrmValutor->converterState().rateDate, saved);
    shown = boxes.take();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].lines.last().contains(formatShortDate(saved)));
}

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included after it, at the end.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
