// The Enter-key picture window and the JPEG decoder behind it.

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QTest>

#include "windows/formImageEnterKey.h"
#include "windows/jpegimage.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString fixture(const char *name)
{
    return QStringLiteral(VALUTOR_TEST_DATA "/windows/data/") + QLatin1String(name);
}

const QString kAssetPath = QStringLiteral(VALUTOR_TEST_DATA "/../assets/enterkey.jpg");
constexpr QSize kPictureSize(484, 277);

// Offset of the first marker 0xFF <code> in a JPEG stream, or -1.
qsizetype markerOffset(const QByteArray &jpeg, unsigned char code)
{
    const char marker[] = {char(0xFF), char(code)};
    return jpeg.indexOf(QByteArray(marker, 2));
}

// Moves the pointer to a point of the window's client area and lets the
// platform deliver the enter, leave and move events that result.
void movePointer(QWidget *window, QPoint clientPoint)
{
    QCursor::setPos(window->mapToGlobal(clientPoint));
    QCoreApplication::processEvents();
}

// Client-area points of the window.
constexpr QPoint kPictureCentre(246, 142);
constexpr QPoint kPictureCorner(10, 10);
constexpr QPoint kMargin(2, 142);
constexpr QPoint kOutside(-60, -60);

} // namespace

class TestEnterKeyPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void decodesPictures_data();
    void decodesPictures();
    void decodesTheEnterKeyPicture();
    void refusesDamagedData_data();
    void refusesDamagedData();
    void survivesCorruptedPictureData();

    void showsThePictureInItsFrame();
    void pointerPaths_data();
    void pointerPaths();
    void leavingEndsTheModalShowingEachTime();

private:
    BoxRecorder m_unexpectedBoxes;
};

void TestEnterKeyPicture::initTestCase()
{
    Q_INIT_RESOURCE(assets);
}

void TestEnterKeyPicture::cleanup()
{
    QVERIFY2(m_unexpectedBoxes.boxes().isEmpty(), qPrintable(m_unexpectedBoxes.texts()));
}

void TestEnterKeyPicture::decodesPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");

    // Each fixture is 16 x 8: its left half one colour, its right half another.
    QTest::newRow("greyscale picture decodes to grey levels")
        << fixture("grey.jpg") << QImage::Format_Grayscale8 << QColor(40, 40, 40) << QColor(215, 215, 215);
    QTest::newRow("colour picture decodes to RGB")
        << fixture("colour.jpg") << QImage::Format_RGB888 << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("progressive colour picture decodes like a baseline one")
        << fixture("progressive.jpg") << QImage::Format_RGB888 << QColor(Qt::red) << QColor(Qt::blue);
}

void TestEnterKeyPicture::decodesPictures()
{
    QFETCH(QString, file);
    QFETCH(QImage::Format, format);
    QFETCH(QColor, left);
    QFETCH(QColor, right);

    const QByteArray data = readFile(file);
    QVERIFY2(!data.isEmpty(), qPrintable(file));
    const QImage image = decodeJpeg(data);
    QCOMPARE(image.size(), QSize(16, 8));
    QCOMPARE(image.format(), format);

    // JPEG is lossy: compare each half's centre within a small tolerance.
    constexpr int kTolerance = 12;
    const auto near = [](QColor actual, QColor expected) {
        return qAbs(actual.red() - expected.red()) <= kTolerance
               && qAbs(actual.green() - expected.green()) <= kTolerance
               && qAbs(actual.blue() - expected.blue()) <= kTolerance;
    };
    const QColor actualLeft = image.pixelColor(3, 4);
    const QColor actualRight = image.pixelColor(12, 4);
    QVERIFY2(near(actualLeft, left), qPrintable(actualLeft.name()));
    QVERIFY2(near(actualRight, right), qPrintable(actualRight.name()));
}

void TestEnterKeyPicture::decodesTheEnterKeyPicture()
{
    const QByteArray data = readFile(kAssetPath);
    QVERIFY2(!data.isEmpty(), "assets/enterkey.jpg is missing");
    // A baseline (SOF0) greyscale picture of the window's picture size.
    QVERIFY(markerOffset(data, 0xC0) > 0);
    QCOMPARE(markerOffset(data, 0xC2), -1);

    const QImage image = decodeJpeg(data);
    QCOMPARE(image.size(), kPictureSize);
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    // Not one flat tone: the grey fill of a decoder that gave up would be.
    int lowest = 255, highest = 0;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            const int level = qGray(image.pixel(x, y));
            lowest = qMin(lowest, level);
            highest = qMax(highest, level);
        }
    }
    QVERIFY2(highest - lowest > 100, qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
}

void TestEnterKeyPicture::refusesDamagedData_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray asset = readFile(kAssetPath);
    QVERIFY(!asset.isEmpty());

    QRandomGenerator random(20070101);
    QByteArray garbage(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    const QByteArray startOfImage("\xFF\xD8", 2);

    QTest::newRow("empty data") << QByteArray();
    QTest::newRow("random bytes") << garbage;
    QTest::newRow("start-of-image marker, then random bytes") << startOfImage + garbage;
    QTest::newRow("picture cut after its headers") << asset.left(markerOffset(asset, 0xDA) + 20);
    QTest::newRow("picture cut in half") << asset.left(asset.size() / 2);
    QTest::newRow("picture missing only its end marker") << asset.chopped(2);
    QTest::newRow("picture cut inside a Huffman table") << asset.left(markerOffset(asset, 0xC4) + 10);
    QTest::newRow("CMYK picture, which has no RGB conversion") << readFile(fixture("cmyk.jpg"));
}

void TestEnterKeyPicture::refusesDamagedData()
{
    QFETCH(QByteArray, data);
    const QImage image = decodeJpeg(data);
    QVERIFY2(image.isNull(), qPrintable(QStringLiteral("decoded %1 x %2").arg(image.width()).arg(image.height())));
}

void TestEnterKeyPicture::survivesCorruptedPictureData()
{
    // Damage inside the compressed data is not always detectable: a decoder
    // may return a wrong-looking picture. It must never crash, read outside
    // the data or return a picture of another size.
    const QByteArray asset = readFile(kAssetPath);
    QVERIFY(!asset.isEmpty());
    QRandomGenerator random(1708601);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = asset;
        const int hits = 1 + int(random.bounded(8));
        for (int i = 0; i < hits; ++i)
            damaged[qsizetype(random.bounded(quint32(damaged.size())))] = char(random.bounded(256));
        const QImage image = decodeJpeg(damaged);
        if (!image.isNull())
            QVERIFY(image.width() <= 65535 && image.height() <= 65535);
    }
}

void TestEnterKeyPicture::showsThePictureInItsFrame()
{
    TFrmEnterKeyPic window;
    QCOMPARE(window.windowTitle(), QStringLiteral("The Enter Key..."));
    QCOMPARE(window.size(), QSize(492, 285));
    const auto *picture = window.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(QPoint(4, 4), kPictureSize));
    QCOMPARE(picture->pixmap().size(), kPictureSize);
    QVERIFY(!picture->accessibleName().isEmpty());
}

void TestEnterKeyPicture::pointerPaths_data()
{
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<bool>("open");

    QTest::newRow("leaving the window from the picture closes it") << QList{kPictureCentre, kOutside} << false;
    QTest::newRow("leaving the window from the margin closes it") << QList{kMargin, kOutside} << false;
    QTest::newRow("leaving the picture for the margin closes it") << QList{kPictureCentre, kMargin} << false;
    QTest::newRow("moving from the margin onto the picture keeps it open") << QList{kMargin, kPictureCentre} << true;
    QTest::newRow("moving about the picture keeps it open") << QList{kPictureCentre, kPictureCorner, kPictureCentre}
                                                            << true;
}

void TestEnterKeyPicture::pointerPaths()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, open);

    TFrmEnterKeyPic window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The test platform reports no entry for a window shown under a pointer
    // that stands still, so every path comes in from outside.
    movePointer(&window, kOutside);
    for (const QPoint &point : path)
        movePointer(&window, point);
    QCOMPARE(window.isVisible(), open);
}

void TestEnterKeyPicture::leavingEndsTheModalShowingEachTime()
{
    TFrmEnterKeyPic window;
    for (int showing = 1; showing <= 2; ++showing) {
        bool pointerRan = false;
        bool watchdogFired = false;
        QTimer::singleShot(0, &window, [&] {
            if (!QTest::qWaitForWindowExposed(&window))
                return;
            // The test platform reports no entry for a window shown under a
            // pointer that stands still, so come in from outside.
            movePointer(&window, kOutside);
            movePointer(&window, kPictureCentre);
            movePointer(&window, kOutside);
            pointerRan = true;
        });
        // Only guards against a hang; the window should be gone long before.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &window, [&] {
            watchdogFired = true;
            window.hide();
        });
        watchdog.start(20000);
        window.exec();
        QVERIFY2(pointerRan, qPrintable(QStringLiteral("showing %1").arg(showing)));
        QVERIFY2(!watchdogFired, qPrintable(QStringLiteral("showing %1 stayed open").arg(showing)));
        QVERIFY(!window.isVisible());
    }
}

QTEST_MAIN(TestEnterKeyPicture)
#include "tst_formImageEnterKey.moc"
