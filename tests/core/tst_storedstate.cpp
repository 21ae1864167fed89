// The stored state by type: what each key reads as, what the built-in
// values replace, and the lines each save writes.

#include "core/conversion.h"
#include "core/links.h"
#include "core/regional.h"
#include "core/settings.h"
#include "core/storedstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files.h"

#include <memory>

namespace {

// The values travel through the data table as plain ints, so the test switches on an int against
// these unscoped names.
enum Save { ChangeRate, ChangeLink, OfficialOn, OfficialOff, Shutdown };

} // namespace

// The tests share no stored state: they reach the settings through the environment and the folder
// that init() sets up, and Qt Test runs init() again before each data row.
class TestStoredState : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void storedRate_data();
    void storedRate();
    void rateBeyondTheDoubleRangeIsAnError();
    void converterState_data();
    void converterState();
    void windowPlaceKeepsWhatIsNotStored_data();
    void windowPlaceKeepsWhatIsNotStored();
    void savesWriteTheirLines_data();
    void savesWriteTheirLines();

private:
    // Only names the folder. It does not exist after init(), so a row that skips putFile() starts
    // with neither folder nor file.
    QString configHome() const { return m_dir->path() + QStringLiteral("/config"); }
    void putFile(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStoredState::init()
{
    // Replacing the pointer deletes the previous row's folder with its contents; the last one goes
    // with the test object.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
#ifdef _WIN32
    qputenv("APPDATA", QFile::encodeName(configHome())); // the configuration folder there
#endif
    // Process-wide, and the expected values depend on it: with this pattern 03/04/2021 is 3 April,
    // and the point is the decimal separator.
    setRegionalSettings(RegionalSettings{u'.', u'/', QStringLiteral("dd/mm/yyyy")});
}

void TestStoredState::putFile(const QByteArray &bytes)
{
    // QFile creates no folders, so opening the file would fail without this.
    QVERIFY(QDir().mkpath(configHome()));
    // Closed on return, so the bytes are on disk before the caller opens the settings. Opened
    // without the Text flag, so LF stays LF on Windows too.
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "replaced" is true only where some text is stored but gives no usable rate. A missing file, a
// missing key and an empty value also give the built-in rate, but count as nothing stored. "text"
// is the stored value without its quotes, blanks included.
void TestStoredState::storedRate_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("text");

    QTest::newRow("no settings file") << QByteArray() << kBuiltInRate << false << "";
    QTest::newRow("key missing") << QByteArray("[Rate]\nDate=01/02/2026\n") << kBuiltInRate << false << "";
    QTest::newRow("empty") << QByteArray("[Rate]\nLast=\n") << kBuiltInRate << false << "";
    // Eight characters: a blank, the point and six blanks. The quotes keep the outer blanks, which
    // the expected text must show.
    QTest::newRow("the field's empty places are replaced")
        << QByteArray("[Rate]\nLast=\" .      \"\n") << kBuiltInRate << true << " .      ";
    QTest::newRow("stored by the field") << QByteArray("[Rate]\nLast=2.500000\n") << 2.5 << false << "2.500000";
    QTest::newRow("stored by the field, places left empty")
        << QByteArray("[Rate]\nLast=\"2.5     \"\n") << 2.5 << false << "2.5     ";
    // Zero and -5 read as numbers, yet a rate has to be above zero.
    QTest::newRow("zero is replaced") << QByteArray("[Rate]\nLast=0\n") << kBuiltInRate << true << "0";
    QTest::newRow("negative is replaced") << QByteArray("[Rate]\nLast=-5\n") << kBuiltInRate << true << "-5";
    QTest::newRow("nan is replaced") << QByteArray("[Rate]\nLast=nan\n") << kBuiltInRate << true << "nan";
    QTest::newRow("a word is replaced") << QByteArray("[Rate]\nLast=abc\n") << kBuiltInRate << true << "abc";
    QTest::newRow("keys in other case") << QByteArray("[rate]\nlast=3\n") << 3.0 << false << "3";
}

void TestStoredState::storedRate()
{
    QFETCH(QByteArray, content);
    QFETCH(double, rate);
    QFETCH(bool, replaced);
    QFETCH(QString, text);
    if (!content.isEmpty())
        putFile(content);

    Settings settings = openSettings();
    const StoredRate stored = readStoredRate(settings);
    QCOMPARE(stored.rate, rate);
    QCOMPARE(stored.replaced, replaced);
    QCOMPARE(stored.text, text);
    // Released before the file is compared, so that a write held back until the release would show
    // up below.
    releaseSettings(settings);
    // Reading writes nothing, not even the replaced rate.
    if (content.isEmpty())
        QVERIFY(!QFile::exists(settingsFilePath()));
    else
        QCOMPARE(bytesOf(settingsFilePath()), content);
}

void TestStoredState::rateBeyondTheDoubleRangeIsAnError()
{
    // The largest double is about 1.8e308. Unlike "abc" or "nan", such a number is not replaced by
    // the built-in rate: the error leaves both readers.
    putFile("[Rate]\nLast=1e400\n");
    QVERIFY_THROWS_EXCEPTION(AmountRangeError, readStoredRate(openSettings()));
    QVERIFY_THROWS_EXCEPTION(AmountRangeError, readConverterState(openSettings()));
}

void TestStoredState::converterState_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QDate>("date"); // invalid: today, not stored
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("official");

    const QString defaultLink = QString::fromLatin1(links::kDefaultOnlineRatesLink);
    QTest::newRow("nothing stored") << QByteArray() << kBuiltInRate << QDate() << defaultLink << false;
    QTest::newRow("everything stored")
        << QByteArray("[Rate]\nLast=2.000000\nDate=03/04/2021\nOfficial=1\n[Web]\nLink=https://rates.example/\n")
        << 2.0 << QDate(2021, 4, 3) << "https://rates.example/" << true;
    QTest::newRow("empty link gives the default one")
        << QByteArray("[Web]\nLink=\n") << kBuiltInRate << QDate() << defaultLink << false;
    QTest::newRow("date that does not read gives today")
        << QByteArray("[Rate]\nDate=31/02/2021\n") << kBuiltInRate << QDate() << defaultLink << false;
    // As a number 1.0 would equal 1, so this row tells a comparison of text from one of values.
    QTest::newRow("official rule on only for exactly 1")
        << QByteArray("[Rate]\nOfficial=1.0\n") << kBuiltInRate << QDate() << defaultLink << false;
}

void TestStoredState::converterState()
{
    QFETCH(QByteArray, content);
    QFETCH(double, rate);
    QFETCH(QDate, date);
    QFETCH(QString, link);
    QFETCH(bool, official);
    if (!content.isEmpty())
        putFile(content);

    // Taken before the read, because midnight may pass in between: if the read falls on the next
    // day, both that day and this one are accepted.
    const QDate before = QDate::currentDate();
    const ConverterState state = readConverterState(openSettings());
    QCOMPARE(state.rate, rate);
    // A stored date that does not read, such as 31/02/2021, counts as not stored.
    QCOMPARE(state.rateDateStored, date.isValid());
    if (date.isValid())
        QCOMPARE(state.rateDate, date);
    else
        QVERIFY(state.rateDate >= before && state.rateDate <= QDate::currentDate());
    QCOMPARE(state.onlineRatesLink, link);
    QCOMPARE(state.official, official);
}

void TestStoredState::windowPlaceKeepsWhatIsNotStored_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("nothing stored") << QByteArray() << QPoint(177, 233);
    // Left is x and Top is y. 0x10 is hexadecimal, 16, and a negative place is kept.
    QTest::newRow("both stored") << QByteArray("[Window]\nTop=0x10\nLeft=-300\n") << QPoint(-300, 16);
    QTest::newRow("top only") << QByteArray("[Window]\nTop=5\n") << QPoint(177, 5);
    // 12px is not cut down to 12: x falls back to 177 while Top is still taken, each coordinate by
    // itself.
    QTest::newRow("left not an integer") << QByteArray("[Window]\nLeft=12px\nTop=5\n") << QPoint(177, 5);
}

void TestStoredState::windowPlaceKeepsWhatIsNotStored()
{
    QFETCH(QByteArray, content);
    QFETCH(QPoint, place);
    if (!content.isEmpty())
        putFile(content);
    QCOMPARE(readWindowPlace(openSettings(), QPoint(177, 233)), place);
}

void TestStoredState::savesWriteTheirLines_data()
{
    QTest::addColumn<int>("save"); // a Save
    QTest::addColumn<QByteArray>("written");

    // The value is quoted because of its five trailing blanks; the date 7 August 2026 is written
    // day first.
    QTest::newRow("Change Rate") << int(ChangeRate) << QByteArray("[Rate]\nLast=\"2.5     \"\nDate=07/08/2026\n");
    QTest::newRow("Change Link") << int(ChangeLink) << QByteArray("[Web]\nLink=https://rates.example/\n");
    QTest::newRow("official rule on") << int(OfficialOn) << QByteArray("[Rate]\nOfficial=1\n");
    QTest::newRow("official rule off") << int(OfficialOff) << QByteArray("[Rate]\nOfficial=0\n");
    QTest::newRow("shutdown") << int(Shutdown) << QByteArray("[Window]\nTop=20\nLeft=-10\nWidth=386\nHeight=250\n");
}

// No file exists beforehand, so comparing the whole file also proves the order of the keys and
// that a save adds no others.
void TestStoredState::savesWriteTheirLines()
{
    QFETCH(int, save);
    QFETCH(QByteArray, written);

    Settings settings = openSettings();
    switch (save) {
    case ChangeRate:
        writeStoredRate(settings, QStringLiteral("2.5     "), QDate(2026, 8, 7));
        break;
    case ChangeLink:
        writeOnlineRatesLink(settings, QStringLiteral("https://rates.example/"));
        break;
    case OfficialOn:
    case OfficialOff:
        writeOfficialRule(settings, save == OfficialOn);
        break;
    case Shutdown:
        writeWindowFrame(settings, QRect(-10, 20, 386, 250));
    }
    // The file is read only after the release, when the save has to be on disk.
    releaseSettings(settings);
    QCOMPARE(bytesOf(settingsFilePath()), written);
}

// No GUI application is needed: QPoint and QRect belong to Qt Core.
QTEST_GUILESS_MAIN(TestStoredState)
#include "tst_storedstate.moc"
