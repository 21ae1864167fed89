// The window icon and the menu pictures are SVG files that Qt draws through
// its SVG icon-engine and image-format plugins, which are loaded at run time
// and ship apart from the SVG library on newer Debian releases. Without them
// the program still starts, but its icons stay empty. Checked without a
// display, so that the package build catches a missing plugin too.

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "boxrecorder.h"

#include "testwindows.h"
#include "windows/formValutor.h"

class TestSvgPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void svgImageFormatIsAvailable();
    void windowIconRenders();
    void menuPicturesRender_data();
    void menuPicturesRender();

private:
    QTemporaryDir m_config;
    BoxRecorder m_boxes;
    TFrmValutor *m_window = nullptr;
};

namespace {

constexpr int kIconSize = 32;

// Something was drawn: a pixmap of the asked size with at least one pixel
// that is not fully transparent.
bool hasPicture(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return false;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

void TestSvgPictures::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    m_window = new TFrmValutor;
    FrmValutor = m_window;
}

void TestSvgPictures::cleanupTestCase()
{
    delete m_window;
    FrmValutor = nullptr;
}

void TestSvgPictures::svgImageFormatIsAvailable()
{
    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
             "Qt's SVG image-format plugin is not installed (Debian: qt6-svg-plugins)");
    const QImage image(QStringLiteral(":/pictures/appicon.svg"));
    QVERIFY(!image.isNull());
}

void TestSvgPictures::windowIconRenders()
{
    const QPixmap pixmap = m_window->windowIcon().pixmap(kIconSize);
    QVERIFY2(hasPicture(pixmap), "the window icon draws nothing: is Qt's SVG icon plugin installed?");
    QCOMPARE(pixmap.size(), QSize(kIconSize, kIconSize));
}

void TestSvgPictures::menuPicturesRender_data()
{
    QTest::addColumn<QString>("action");

    for (const char *name : {"mnuFileExit", "mnuToolsRates", "ChangeLink1", "OnlineRates1", "popConvert", "popReset",
                             "popExit"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSvgPictures::menuPicturesRender()
{
    QFETCH(QString, action);

    const QAction *item = m_window->findChild<QAction *>(action);
    QVERIFY(item);
    QVERIFY2(hasPicture(item->icon().pixmap(kIconSize)), "the menu picture draws nothing");
}

QTEST_MAIN(TestSvgPictures)
#include "tst_svgPictures.moc"
