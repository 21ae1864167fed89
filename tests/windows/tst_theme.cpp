// Under a dark desktop theme every window keeps its designed colours as a
// whole: each visible text reads against the background it is drawn on with
// a contrast ratio of at least 4.5:1 (WCAG formula). The windows are drawn
// for real and the pixels measured; glyphs are drawn without antialiasing so
// that every text pixel carries the text's own colour.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "testwindows.h"
#include "windows/fonts.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/maskedit.h"
#include "windows/messagebox.h"
#include "windows/programWindows.h"
#include "boxrecorder.h"

namespace {

// The unrounded ratio is compared with this limit, so 4.499 fails although describe() prints it as
// 4.50.
constexpr double kMinimumContrast = 4.5;

// Relative luminance from 0 for black to 1 for white: each channel is scaled to 0..1, made linear
// and weighted. The three weights add up to 1, and alpha plays no part.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Values 0 to 10 take the straight branch (10 / 255 = 0.0392), 11 and above the power
        // curve. A channel of 128 gives 0.502 and comes out at about 0.216.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Results
// run from 1 for equal colours to 21 for black and white (1.05 / 0.05); the added 0.05 also keeps
// the divisor above zero.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text as drawn: the background is the commonest colour of the text's
// box, the text colour the one that stands out most from it.
struct Sample
{
    QString where;
    QRgb text = 0;
    QRgb background = 0;
    // Equal colours have ratio 1, so a box drawn in a single colour keeps this value and counts as
    // unreadable.
    double ratio = 1;
};

QString describe(const Sample &s)
{
    return QStringLiteral("%1: %2 on %3 = %4:1")
        .arg(s.where, QColor(s.text).name(), QColor(s.background).name())
        .arg(s.ratio, 0, 'f', 2);
}

// Where each control's glyphs lie, in the control's own coordinates.
QList<QPair<QString, QRect>> textBoxes(QWidget *widget)
{
    QList<QPair<QString, QRect>> boxes;
    const QFontMetrics fm = widget->fontMetrics();
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Font metrics would measure the markup of rich text as if it were plain characters.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return boxes;
        const QRect contents = label->contentsRect();
        // The flags repeat how the label lays out its text. TextShowMnemonic keeps the & of a
        // shortcut letter from adding width.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        boxes << qMakePair(name, fm.boundingRect(contents, flags, label->text()) & contents);
    } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (field->displayText().isEmpty())
            return boxes;
        // The inset keeps the field's frame out of the box; measure() could otherwise take a frame
        // colour for the text colour.
        const QRect inner = field->rect().adjusted(3, 3, -3, -3);
        boxes << qMakePair(name, fm.boundingRect(inner, int(field->alignment()), field->displayText()) & inner);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (!button->text().isEmpty())
            boxes << qMakePair(name, fm.boundingRect(button->rect(), Qt::AlignCenter | Qt::TextShowMnemonic,
                                                     button->text()));
    } else if (auto *note = qobject_cast<QPlainTextEdit *>(widget)) {
        // The whole viewport is taken, not the lines of text. Its geometry is relative to the edit
        // field, as the other boxes are to their widgets.
        if (!note->toPlainText().trimmed().isEmpty())
            boxes << qMakePair(name, note->viewport()->geometry().adjusted(1, 1, -1, -1));
    } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        for (QAction *action : bar->actions()) {
            const QRect item = bar->actionGeometry(action);
            boxes << qMakePair(name + u'/' + action->text(),
                               fm.boundingRect(item, Qt::AlignCenter | Qt::TextShowMnemonic, action->text()) & item);
        }
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        // Past the picture column: the caption and the shortcut.
        const int pictures = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu) + 8;
        for (QAction *action : menu->actions()) {
            // With small icons of 16 pixels the box starts 24 pixels in, so that the colours of a
            // picture are not taken for text.
            const QRect item = menu->actionGeometry(action).adjusted(pictures, 1, -2, -1);
            boxes << qMakePair(name + u'/' + action->text(), item);
        }
    }
    return boxes;
}

// Draws the window once into an image, then counts the colours inside each text box of the window
// and its visible descendants. The window must already be shown, because the visible regions of
// its children are used for clipping.
QList<Sample> measure(QWidget *window)
{
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QList<Sample> samples;
    for (QWidget *widget : widgets) {
        // Hidden children have no pixels in the grabbed image; whatever lies at their place would
        // be measured instead.
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        const QRect shown = widget == window ? window->rect() : widget->visibleRegion().boundingRect();
        for (const auto &[where, box] : textBoxes(widget)) {
            // Clipping happens in the widget's own coordinates, before the move to window
            // coordinates, since both rectangles are relative to the widget.
            const QRect inWindow((box & shown).translated(widget->mapTo(window, QPoint(0, 0))));
            // The image is in device pixels. At ratio 2 a box at 10,5 of 40x12 becomes 20,10 of
            // 80x24. Cutting it to the image keeps the pixel reads below in range.
            const QRect pixels = QRect(inWindow.topLeft() * ratio, inWindow.size() * ratio) & image.rect();
            if (pixels.isEmpty())
                continue;
            // Keys are colours without the alpha byte, which the mask 0xFFFFFF removes.
            QHash<QRgb, int> counts;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    ++counts[image.pixel(x, y) & 0xFFFFFF];
            }
            Sample sample{window->windowTitle() + u'/' + where};
            int most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > most) {
                    most = it.value();
                    sample.background = it.key();
                }
            }
            sample.text = sample.background;
            // One pixel is enough to set the text colour, however rare it is. With 900 white and
            // 100 black pixels the background is white, the text black and the ratio 21. This is
            // why textBoxes() trims frames and pictures away.
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                const double r = contrast(it.key(), sample.background);
                if (r > sample.ratio) {
                    sample.ratio = r;
                    sample.text = it.key();
                }
            }
            samples << sample;
        }
    }
    return samples;
}

// A dark desktop palette, as dark themes set it on the application.
QPalette darkPalette()
{
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window:
    // 0xEE text on 0x2D windows and 0x1E fields.
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                  QColor(0x20, 0x20, 0x20), QColor(0x2A, 0x2A, 0x2A), QColor(0xEE, 0xEE, 0xEE), Qt::white,
                  QColor(0x1E, 0x1E, 0x1E), QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    // Only the disabled group turns grey; the active and inactive groups keep the light text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The order must match the names in textsReadOnTheirBackgrounds_data(), which indexes them by
// these values and loops from Converter to Box.
enum Which { Converter, About, ChangeRate, EnterKey, ChangeLink, MainHelp, RateHelp, LinkHelp, Box };

} // namespace

// Each row names a style and a window. The row makes sure that the windows were built under that
// style, measures one window or the message box, and compares every ratio with the limit.
class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsReadOnTheirBackgrounds_data();
    void textsReadOnTheirBackgrounds();

private:
    void useStyle(const QString &style);
    void createWindows(const QString &style);
    QWidget *window(int which) const;
    QList<Sample> measureWindow(int which);
    QList<Sample> measureMessageBox();

    QTemporaryDir m_config;
    // The style under which the present windows were made; createWindows() compares it to decide
    // whether they can be kept.
    QString m_style;
};

void TestTheme::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any window is made, so that settings looked up through this variable come from
    // the empty temporary directory and not from the user's own.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    installApplicationFonts();
}

void TestTheme::createWindows(const QString &style)
{
    // Rows are grouped by style, so the windows are rebuilt only when the style changes.
    if (FrmValutor && style == m_style)
        return;
    delete FrmValutor;
    m_style = style;
    // The windows are made while the desktop is dark, as on a dark desktop.
    useStyle(style);
    // It is gone when this function returns, before measureMessageBox() waits for a real box.
    const BoxRecorder startBox; // only while the windows are made
    createTestWindows();
}

void TestTheme::cleanupTestCase()
{
    delete FrmValutor;
    FrmValutor = nullptr;
}

void TestTheme::useStyle(const QString &style)
{
    // The style comes before the palette, because the standard palette is read from the style now
    // in force. The application takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create(style));
    // Fusion takes a dark palette from the desktop; a dark style brings its own.
    QApplication::setPalette(style == QLatin1String("Fusion") ? darkPalette() : QApplication::style()->standardPalette());
}

// The globals are read at each call, since createWindows() replaces the windows. Box has no
// lasting window and gives null.
QWidget *TestTheme::window(int which) const
{
    switch (which) {
    case Converter:
        return FrmValutor;
    case About:
        return FrmAbout;
    case ChangeRate:
        return FrmRates;
    case EnterKey:
        return FrmEnterKeyPic;
    case ChangeLink:
        return frmLink;
    case MainHelp:
        return frmHelp;
    case RateHelp:
        return frmRatesHelp;
    case LinkHelp:
        return frmLinkHelp;
    }
    return nullptr;
}

void TestTheme::textsReadOnTheirBackgrounds_data()
{
    // Rows hold a number for the window rather than a pointer, because the windows are not made
    // until the test function runs.
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("which");
    // False for the Enter-key picture alone, where finding any text is a failure.
    QTest::addColumn<bool>("showsText");
    QStringList styles{QStringLiteral("Fusion")};
    // The dark style of the Adwaita theme, where the desktop has it.
    for (const QString &key : QStyleFactory::keys()) {
        if (key.compare(QLatin1String("Adwaita-Dark"), Qt::CaseInsensitive) == 0)
            styles << key;
    }
    const char *names[] = {"converter window", "About", "Change Rate", "Enter-key picture", "Change Link",
                           "main help", "rate help", "link help", "message box"};
    for (const QString &style : styles) {
        for (int which = Converter; which <= Box; ++which)
            QTest::addRow("%s, %s", qPrintable(style), names[which]) << style << which << (which != EnterKey);
    }
}

QList<Sample> TestTheme::measureWindow(int which)
{
    QWidget *shown = window(which);
    // Every field shows an amount, so that its text colour is measured too.
    QList<QLineEdit *> filled;
    for (QLineEdit *field : shown->findChildren<QLineEdit *>()) {
        // Fields filled here are remembered and emptied again at the end, because later rows of
        // the same style reuse the windows. MaskEdit fields are left as they are.
        if (field->text().isEmpty() && !qobject_cast<MaskEdit *>(field)) {
            field->setText(QStringLiteral("170.86"));
            filled << field;
        }
        // Selected text is drawn in the highlight colours, which would be measured in place of the
        // field's own. It is done again after showing, as a field that gains focus may select its
        // text.
        field->deselect();
    }
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown))
        return {};
    for (QLineEdit *field : shown->findChildren<QLineEdit *>())
        field->deselect();
    QList<Sample> samples = measure(shown);

    if (which == Converter) {
        // The menus as they open.
        QList<QMenu *> menus = FrmValutor->menuBar()->findChildren<QMenu *>();
        menus << FrmValutor->popupMenu();
        for (QMenu *menu : menus) {
            // popup() returns at once, unlike exec(), so the loop can go on to measure the open
            // menu and hide it.
            menu->popup(FrmValutor->geometry().topLeft());
            if (QTest::qWaitForWindowExposed(menu))
                samples << measure(menu);
            menu->hide();
        }
    }
    shown->hide();
    for (QLineEdit *field : filled)
        field->clear();
    return samples;
}

QList<Sample> TestTheme::measureMessageBox()
{
    QList<Sample> samples;
    // The timer is set before showMessage(), which does not return while the box is open; it fires
    // in the event loop of the box. Without a box the samples stay empty and the caller's check
    // fails.
    QTimer::singleShot(0, [&samples] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box))
            samples = measure(box);
        // Accepted even when the box was never exposed, or showMessage() would go on waiting.
        box->accept();
    });
    showMessage(MessageKind::Information, FrmValutor->inputMessage(), FrmValutor);
    return samples;
}

void TestTheme::textsReadOnTheirBackgrounds()
{
    QFETCH(QString, style);
    QFETCH(int, which);
    QFETCH(bool, showsText);
    createWindows(style);

    const QList<Sample> samples = which == Box ? measureMessageBox() : measureWindow(which);
    // Checks both ways: a window with texts must yield samples, and the picture window must yield
    // none.
    QCOMPARE(!samples.isEmpty(), showsText);
    if (samples.isEmpty())
        return;
    // All failing texts are gathered first, so that one run reports every one of them.
    QStringList unreadable;
    const Sample *lowest = &samples.first();
    for (const Sample &sample : samples) {
        if (sample.ratio < lowest->ratio)
            lowest = &sample;
        if (sample.ratio < kMinimumContrast)
            unreadable << describe(sample);
    }
    qInfo("%d texts, lowest %s", int(samples.size()), qPrintable(describe(*lowest)));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

// QTEST_MAIN would create the application straight away; the font settings must be in the
// environment before that. The directory is declared first and so outlives the application.
int main(int argc, char *argv[])
{
    // Glyphs without antialiasing: a text's every pixel has its colour.
    QTemporaryDir fonts;
    const QString config = fonts.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        // The system's font settings are included first, then antialiasing is switched off for
        // every font matched.
        file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                   "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                   "  <match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>"
                   "</match>\n</fontconfig>\n");
        file.close();
        qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestTheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_theme.moc"
