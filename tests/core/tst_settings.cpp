/*
 * Exercises the INI settings store through its public calls: openSettings starts a sequence, typed
 * reads and writes work on it, and releaseSettings puts the collected writes on disk. Before each
 * test or data row, a fresh temporary folder becomes the configuration folder and the regional
 * settings return to a fixed baseline, because the environment and those settings are shared by
 * the whole process. Tests then seed the file with raw bytes, run a sequence, and compare returned
 * values, file bytes or the folder's tree. Most cases live in data tables, where a row gives the
 * input and the exact expected result, including the default a read falls back to.
 */
#include "core/conversion.h"
#include "core/regional.h"
#include "core/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "files.h"

#include <limits>
#include <memory>

namespace {

const QString kRate = QStringLiteral("Rate");
const QString kLast = QStringLiteral("Last");

// Defaults that no row stores, so a read that falls back is plain to see.
const QString kDefaultText = QStringLiteral("<default>");
// Negative and with a fraction, so it cannot be mistaken for a converted integer row or for the
// zero that some texts read as.
constexpr double kDefaultFloat = -7.25;
constexpr int kDefaultInteger = -77;
const QDate kDefaultDate(1999, 9, 9);

// Shared by the typedReads table and the round-trip test. The table also spells these limits out
// as 2147483647 and -2147483648, so it relies on a 32-bit int.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The first two arguments have the same type, so swapping them still compiles: the decimal sign
// comes first, then the date separator.
RegionalSettings regional(QChar decimal, QChar dateSeparator, const QString &shortDateFormat)
{
    return RegionalSettings{decimal, dateSeparator, shortDateFormat};
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data fills
// the table for the slot named without that ending, which then runs once per row. The name init is
// special too: it runs before each test and again before each row, so rows cannot see one
// another's files.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pathIsDerivedAtEveryAccess();
    void changeFileExt_data();
    void changeFileExt();
    void readingCreatesNothing();
    void fileIsReadOncePerSequence();

    void typedReads_data();
    void typedReads();
    void namesAndValueText_data();
    void namesAndValueText();

    void writesKeepTheRestOfTheFile_data();
    void writesKeepTheRestOfTheFile();
    void firstSaveCreatesFolderAndFile();
    void writeKeepsPermissions();
    void writesThatWouldChangeTheLayoutAreRefused_data();
    void writesThatWouldChangeTheLayoutAreRefused();
    void writesTheFileSystemRefusesLeaveNothing_data();
    void writesTheFileSystemRefusesLeaveNothing();
    void longValueReadsWhole();
    void integerExtremesRoundTrip();

    void datesWrittenAndReadBack_data();
    void datesWrittenAndReadBack();
    void readDate_data();
    void readDate();
    void datesThatCannotBeReadAreNotWritten();

private:
    // Only builds the path and creates nothing, so a test can still observe whether the store made
    // the folder. It needs the m_dir that init sets.
    QString configHome() const { return m_dir->path() + QStringLiteral("/config"); }
    void putFile(const QByteArray &bytes);
    QByteArray fileBytes() const;

    // Owns the current test's folder. QTemporaryDir removes the folder with its contents when
    // destroyed, which happens when init assigns the next one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Resets the state that outlives a single test: folder, environment variables and regional
// settings. Tests change the last two freely and need not restore them.
void TestSettings::init()
{
    // The new folder is created before the old one is destroyed, so the two paths differ and
    // nothing from the previous row can show up in this one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the store at a folder that does not exist yet. Tests that start from existing content
    // call putFile, which creates it; the others begin with an empty tree.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
#ifdef _WIN32
    qputenv("APPDATA", QFile::encodeName(configHome())); // the configuration folder there
#endif
    setRegionalSettings(regional(u'.', u'/', QStringLiteral("dd/mm/yyyy")));
}

// Replaces the settings file with exact bytes, bypassing the store, so line ends and invalid UTF-8
// arrive untouched. The file closes when this function returns, so the bytes are on disk before
// the caller opens a sequence. A failed check here returns only from this helper; the test is
// marked as failed but its remaining lines still run.
void TestSettings::putFile(const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(configHome()));
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array both for an empty file and for one that cannot be opened. Tests that must
// tell these apart compare tree() as well.
QByteArray TestSettings::fileBytes() const
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Changes the configuration folder in the middle of one sequence. The value 1 is written under the
// first folder and 2 under the second, and each must end up in its own file.
void TestSettings::pathIsDerivedAtEveryAccess()
{
    // Beside the application-data folder, named after it.
    QCOMPARE(settingsFilePath(), configHome() + QStringLiteral("/valutor.ini"));

    Settings settings = openSettings();
    // Still pending when the folder changes below. The last check finds this 1 in the first file,
    // so the switch must not lose it or carry it to the new path.
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), 1);
    const QString otherHome = m_dir->path() + QStringLiteral("/other");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(otherHome));
#ifdef _WIN32
    qputenv("APPDATA", QFile::encodeName(otherHome)); // the configuration folder there
#endif
    // Same section and key as before, but the path now resolves to the other folder, so this write
    // belongs to a different file.
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), 2);
    releaseSettings(settings);

    QCOMPARE(openSettings().readInteger(QStringLiteral("Window"), QStringLiteral("Top"), 0), 2);
    QVERIFY(QFile::exists(otherHome + QStringLiteral("/valutor.ini")));
    // Going back to the first folder shows that its file still holds 1 and was not overwritten by
    // the 2.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
#ifdef _WIN32
    qputenv("APPDATA", QFile::encodeName(configHome())); // the configuration folder there
#endif
    QCOMPARE(openSettings().readInteger(QStringLiteral("Window"), QStringLiteral("Top"), 0), 1);
}

// The test passes ".ini" as the new extension for each row. Only a dot in the last path component
// counts: "/a/b.c.d" loses ".d", while "/a.d/b" has no extension and gains one.
void TestSettings::changeFileExt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("folder without extension gets one") << "/home/u/.config/valutor" << "/home/u/.config/valutor.ini";
    QTest::newRow("extension is replaced") << "/a/b.cfg" << "/a/b.ini";
    QTest::newRow("only the last extension is replaced") << "/a/b.c.d" << "/a/b.c.ini";
    QTest::newRow("dot in a parent folder is not an extension") << "/a.d/b" << "/a.d/b.ini";
    // The dot that opens the name is also its last dot, so the whole name "hidden" is taken as the
    // extension and replaced.
    QTest::newRow("leading dot of the last name counts") << "/a/.hidden" << "/a/.ini";
    QTest::newRow("colon is an ordinary character") << "/a/b:c.d" << "/a/b:c.ini";
    QTest::newRow("empty folder gives the bare name") << "" << ".ini";
}

void TestSettings::changeFileExt()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // The leading :: is needed because this slot has the same name as the free function and would
    // hide it.
    QCOMPARE(::changeFileExt(path, QStringLiteral(".ini")), expected);
}

// With neither folder nor file present, the four typed reads must return their defaults. The empty
// tree at the end shows that no folder or file was created as a side effect.
void TestSettings::readingCreatesNothing()
{
    const Settings settings = openSettings();
    QCOMPARE(settings.readString(kRate, kLast, kDefaultText), kDefaultText);
    QCOMPARE(settings.readFloat(kRate, kLast, kDefaultFloat), kDefaultFloat);
    QCOMPARE(settings.readInteger(kRate, kLast, kDefaultInteger), kDefaultInteger);
    QCOMPARE(settings.readDate(kRate, kLast, kDefaultDate), kDefaultDate);
    QCOMPARE(tree(m_dir->path()), QStringList());
}

// One table of stored texts and what each typed read gives.
// The reads of one sequence share one reading of the file; a write, a new
// path or a new sequence reads it again.
void TestSettings::fileIsReadOncePerSequence()
{
    putFile("[Rate]\nLast=2.5\n[Window]\nTop=1\n");
    Settings settings = openSettings();
    QCOMPARE(settings.readFloat(kRate, kLast, kDefaultFloat), 2.5);
    // Changes the file behind the open sequence. The next read still gives Top=1 from the bytes
    // loaded by the first read, although the disk now says 2.
    putFile("[Rate]\nLast=3.5\n[Window]\nTop=2\n");
    QCOMPARE(settings.readInteger(QStringLiteral("Window"), QStringLiteral("Top"), 0), 1);

    // The write loads the file again before applying its change, so Last now reads as 3.5. Changes
    // made on disk in the meantime are therefore kept: after the release a new sequence finds
    // Top=2, not the older 1.
    settings.writeString(QStringLiteral("Web"), QStringLiteral("Link"), QStringLiteral("x"));
    QCOMPARE(settings.readFloat(kRate, kLast, kDefaultFloat), 3.5);
    releaseSettings(settings);
    QCOMPARE(openSettings().readInteger(QStringLiteral("Window"), QStringLiteral("Top"), 0), 2);
}

// Each row stores one line and states what the string, float and integer reads make of it. The key
// is taken from the line itself, so rows may use Last or Top.
void TestSettings::typedReads_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("text");
    // When true, readFloat must throw and the number column is ignored; those rows just fill it
    // with the default.
    QTest::addColumn<bool>("floatOutOfRange");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("integer");

    const QChar point = u'.';
    const QChar comma = u',';
    // Short names keep the rows narrow. In a row, either one means that this read falls back to
    // its default.
    const double D = kDefaultFloat;
    const int I = kDefaultInteger;

    // clang-format off
    QTest::newRow("point locale: 1,708601 is not a number") << QByteArray("Last=1,708601") << point << "1,708601" << false << D << I;
    QTest::newRow("comma locale: 1,708601")                 << QByteArray("Last=1,708601") << comma << "1,708601" << false << 1.708601 << I;
    // Under a comma locale a point is accepted only with six places after it, blanks included:
    // "500000" here, and "5" plus five blanks in the next row. "1.5" has one place and "1.000" has
    // three, so both give the default.
    QTest::newRow("comma locale reads the dialog's point form") << QByteArray("Last=2.500000") << comma << "2.500000" << false << 2.5 << I;
    QTest::newRow("comma locale, dialog form with empty places") << QByteArray("Last=\"1.5     \"") << comma << "1.5     " << false << 1.5 << I;
    QTest::newRow("comma locale, point outside the dialog form") << QByteArray("Last=1.5") << comma << "1.5" << false << D << I;
    QTest::newRow("comma locale, thousands point is not the dialog form") << QByteArray("Last=1.000") << comma << "1.000" << false << D << I;
    QTest::newRow("0x10 is hexadecimal for integers only")  << QByteArray("Top=0x10")      << point << "0x10"     << false << D << 16;
    QTest::newRow("12px is neither")                        << QByteArray("Top=12px")      << point << "12px"     << false << D << I;
    // Above the largest double, about 1.8e308, so the read throws instead of returning the
    // default. The next row, 1e5000, counts as unreadable text and falls back; the largest 80-bit
    // extended value, about 1.2e4932, lies between the two.
    QTest::newRow("1e400 is beyond the double range")       << QByteArray("Last=1e400")    << point << "1e400"    << true  << D << I;
    QTest::newRow("1e5000 is not a number")                 << QByteArray("Last=1e5000")   << point << "1e5000"   << false << D << I;
    QTest::newRow("abc")                                    << QByteArray("Last=abc")      << point << "abc"      << false << D << I;
    QTest::newRow("0.000000 reads as zero")                 << QByteArray("Last=0.000000") << point << "0.000000" << false << 0.0 << I;
    // Blanks after an unquoted value are dropped, so the text read is just the point. In the next
    // row the quotes keep the six blanks in the text, and the float read still accepts them.
    QTest::newRow("lone point and blanks reads as zero")    << QByteArray("Last=.      ")  << point << "."        << false << 0.0 << I;
    QTest::newRow("quoted blanks are part of the value")    << QByteArray("Last=\"1.      \"") << point << "1.      " << false << 1.0 << I;
    QTest::newRow("empty value is empty, not the default")  << QByteArray("Last=")         << point << ""         << false << D << I;
    QTest::newRow("blanks only")                            << QByteArray("Last=\"   \"")  << point << "   "      << false << D << I;
    QTest::newRow("1e reads as 1")                          << QByteArray("Last=1e")       << point << "1e"       << false << 1.0 << I;
    QTest::newRow("thousands separator")                    << QByteArray("Last=1,000")    << point << "1,000"    << false << D << I;
    QTest::newRow("blanks around the equals sign")          << QByteArray("Top = 42 ")     << point << "42"       << false << 42.0 << 42;
    QTest::newRow("leading spaces and sign")                << QByteArray("Top=\"  -12\"") << point << "  -12"    << false << -12.0 << -12;
    QTest::newRow("plus sign")                              << QByteArray("Top=+5")        << point << "+5"       << false << 5.0 << 5;
    // The two number reads differ on trailing blanks: "12 " is 12.0 as a float but falls back as
    // an integer. Leading blanks are fine for both, as the row with "  -12" shows.
    QTest::newRow("nothing may follow an integer")          << QByteArray("Top=\"12 \"")   << point << "12 "      << false << 12.0 << I;
    QTest::newRow("highest int")                            << QByteArray("Top=2147483647") << point << "2147483647" << false << 2147483647.0 << kIntMax;
    QTest::newRow("one beyond the highest int")             << QByteArray("Top=2147483648") << point << "2147483648" << false << 2147483648.0 << I;
    QTest::newRow("lowest int")                             << QByteArray("Top=-2147483648") << point << "-2147483648" << false << -2147483648.0 << kIntMin;
    QTest::newRow("one below the lowest int")               << QByteArray("Top=-2147483649") << point << "-2147483649" << false << -2147483649.0 << I;
    // Eight hexadecimal digits fill all 32 bits and are taken as two's complement, so $FFFFFFFF is
    // -1 and $80000000 is the lowest int instead of an overflow.
    QTest::newRow("$FFFFFFFF is the pattern of -1")         << QByteArray("Top=$FFFFFFFF") << point << "$FFFFFFFF" << false << D << -1;
    QTest::newRow("$80000000 is the lowest int")            << QByteArray("Top=$80000000") << point << "$80000000" << false << D << kIntMin;
    QTest::newRow("sign before hexadecimal negates")        << QByteArray("Top=-$10")      << point << "-$10"     << false << D << -16;
    QTest::newRow("x prefix, small digits")                 << QByteArray("Top=x1f")       << point << "x1f"      << false << D << 31;
    QTest::newRow("0X prefix")                              << QByteArray("Top=0X7FFFFFFF") << point << "0X7FFFFFFF" << false << D << kIntMax;
    // The digits are counted with their leading zeros: nine are refused, although the value would
    // only be 16.
    QTest::newRow("nine hexadecimal digits")                << QByteArray("Top=$000000010") << point << "$000000010" << false << D << I;
    QTest::newRow("prefix without digits")                  << QByteArray("Top=0x")        << point << "0x"       << false << D << I;
    QTest::newRow("letter beyond f")                        << QByteArray("Top=$1G")       << point << "$1G"      << false << D << I;
    // clang-format on
}

void TestSettings::typedReads()
{
    QFETCH(QByteArray, line);
    QFETCH(QChar, decimal);
    QFETCH(QString, text);
    QFETCH(bool, floatOutOfRange);
    QFETCH(double, number);
    QFETCH(int, integer);

    // Must come before the reads, as the decimal sign decides how a float text is parsed.
    setRegionalSettings(regional(decimal, u'/', QStringLiteral("dd/mm/yyyy")));
    // The section that follows makes the tested line an ordinary one in the middle of the file,
    // not its last line.
    putFile("[Rate]\n" + line + "\n[Window]\n");
    // Takes the part before the equals sign and trims it, so the line "Top = 42 " gives the key
    // "Top".
    const QString key = QString::fromUtf8(line.left(line.indexOf('='))).trimmed();
    const Settings settings = openSettings();

    QCOMPARE(settings.readString(kRate, key, kDefaultText), text);
    // An out-of-range float is reported by exception, so it needs its own check. The integer read
    // that follows falls back quietly for the same text.
    if (floatOutOfRange)
        QVERIFY_THROWS_EXCEPTION(AmountRangeError, settings.readFloat(kRate, key, kDefaultFloat));
    else
        QCOMPARE(settings.readFloat(kRate, key, kDefaultFloat), number);
    QCOMPARE(settings.readInteger(kRate, key, kDefaultInteger), integer);
}

// How the INI text is taken apart: names, comments, quotes and line ends.
void TestSettings::namesAndValueText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    const QString absent = kDefaultText;
    QTest::newRow("section and key in another case") << QByteArray("[rate]\nlast=2\n") << "2";
    QTest::newRow("blanks around names") << QByteArray("  [ Rate ]  \n\t Last \t= 2\n") << "2";
    QTest::newRow("CRLF is not part of the value") << QByteArray("[Rate]\r\nLast=2\r\n") << "2";
    QTest::newRow("last line without a line end") << QByteArray("[Rate]\nLast=2") << "2";
    // Names match without regard to case, so Last and LAST are duplicates here and the earlier one
    // decides.
    QTest::newRow("first matching key wins") << QByteArray("[Rate]\nLast=1\nLAST=2\n") << "1";
    // The search stops at the first section whose name matches. Last stands only in the second
    // one, so the default comes back.
    QTest::newRow("only the first matching section is searched")
        << QByteArray("[Rate]\nDate=x\n[RATE]\nLast=2\n") << absent;
    QTest::newRow("key of another section") << QByteArray("[Web]\nLast=1\n[Rate]\nDate=x\n") << absent;
    QTest::newRow("key before any section belongs to none") << QByteArray("Last=1\n[Rate]\n") << absent;
    QTest::newRow("comment lines are not keys") << QByteArray("[Rate]\n;Last=1\n  # Last=2\n") << absent;
    QTest::newRow("equals sign inside the value") << QByteArray("[Rate]\nLast=a=b\n") << "a=b";
    QTest::newRow("single quotes are removed") << QByteArray("[Rate]\nLast='a b'\n") << "a b";
    // Removing just the outer pair from ""a"" leaves "a" with its quotes. The writer depends on
    // this when it wraps a value that already carries quotes.
    QTest::newRow("only one pair of quotes is removed") << QByteArray("[Rate]\nLast=\"\"a\"\"\n") << "\"a\"";
    QTest::newRow("unmatched quotes stay") << QByteArray("[Rate]\nLast=\"a'\n") << "\"a'";
    QTest::newRow("UTF-8 value") << QByteArray("[Rate]\nLast=\xE2\x82\xAC 1\n") << QStringLiteral("\u20AC 1");
    QTest::newRow("byte order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[Rate]\nLast=1\n") << "1";
    // Invalid bytes in another section must not spoil the decoding of the value that is asked for.
    QTest::newRow("bytes that are not UTF-8 elsewhere")
        << QByteArray("[J\xFF]\nk=\xFE\xFF\n[Rate]\nLast=1\n") << "1";
}

void TestSettings::namesAndValueText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    putFile(file);
    QCOMPARE(openSettings().readString(kRate, kLast, kDefaultText), expected);
}

// The before and after columns are whole files, compared byte for byte, so a change to spacing,
// comments, line ends or key spelling outside the written value shows up.
void TestSettings::writesKeepTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Everything left of the value survives, even the blanks around the equals sign: "LAST = 1.5"
    // becomes "LAST = 2", although the caller wrote the key as "Last".
    QTest::newRow("value replaced in place, key spelling and comments kept")
        << QByteArray("; Valutor\r\n[rate]\r\nLAST = 1.5\r\n\r\n[Other]\r\nx=1\r\n") << kRate << kLast << "2"
        << QByteArray("; Valutor\r\n[rate]\r\nLAST = 2\r\n\r\n[Other]\r\nx=1\r\n");
    QTest::newRow("new key after the section's last key, before blank lines and comments")
        << QByteArray("[Rate]\nLast=1\n\n; links\n[Web]\nLink=a\n") << kRate << "Date" << "01/02/2026"
        << QByteArray("[Rate]\nLast=1\nDate=01/02/2026\n\n; links\n[Web]\nLink=a\n");
    QTest::newRow("first key of an empty section goes under its name")
        << QByteArray("[Rate]\n\n[Web]\n") << kRate << kLast << "2"
        << QByteArray("[Rate]\nLast=2\n\n[Web]\n");
    // The old last line has no line end. It gets one first, then an empty line separates the new
    // section; without the first step the new text would run on after "Last=1".
    QTest::newRow("new section after a blank line, last line ended first")
        << QByteArray("[Rate]\nLast=1") << "Window" << "Top" << "5"
        << QByteArray("[Rate]\nLast=1\n\n[Window]\nTop=5\n");
    // An empty line is already there, so no second one is added and the result equals that of the
    // row above.
    QTest::newRow("new section after an existing blank line")
        << QByteArray("[Rate]\nLast=1\n\n") << "Window" << "Top" << "5"
        << QByteArray("[Rate]\nLast=1\n\n[Window]\nTop=5\n");
    QTest::newRow("CRLF file gets CRLF lines")
        << QByteArray("[Rate]\r\nLast=1\r\n") << "Web" << "Link" << "x"
        << QByteArray("[Rate]\r\nLast=1\r\n\r\n[Web]\r\nLink=x\r\n");
    // The new value is encoded as UTF-8, three bytes for the euro sign, while the stray 0xFF and
    // 0xFE bytes pass through unconverted.
    QTest::newRow("bytes that are not UTF-8 stay as they were")
        << QByteArray("[J\xFF]\nk=\xFE\n[Rate]\nLast=1\n") << kRate << kLast << QStringLiteral("\u20AC")
        << QByteArray("[J\xFF]\nk=\xFE\n[Rate]\nLast=\xE2\x82\xAC\n");
    // Without quotes the trailing blanks would be trimmed at the next read and the text would come
    // back as "1.".
    QTest::newRow("rate text with blanks is quoted")
        << QByteArray("[Rate]\nLast=1\n") << kRate << kLast << "1.      "
        << QByteArray("[Rate]\nLast=\"1.      \"\n");
    // Written bare, 'x' would lose its quotes when read. The added double quotes are the one pair
    // that reading removes.
    QTest::newRow("value in quotes is quoted again")
        << QByteArray("[Rate]\nLast=1\n") << kRate << kLast << "'x'"
        << QByteArray("[Rate]\nLast=\"'x'\"\n");
    QTest::newRow("empty value")
        << QByteArray("[Rate]\nLast=1\n") << kRate << kLast << ""
        << QByteArray("[Rate]\nLast=\n");
}

// Reads the value back twice: once while the write is still pending and once in a new sequence
// from the stored file. Both must equal what was written, so quoting stays invisible to the
// caller.
void TestSettings::writesKeepTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    putFile(before);
    Settings settings = openSettings();
    settings.writeString(section, key, value);
    QCOMPARE(settings.readString(section, key, kDefaultText), value);
    releaseSettings(settings);
    QCOMPARE(fileBytes(), after);
    QCOMPARE(openSettings().readString(section, key, kDefaultText), value);
}

void TestSettings::firstSaveCreatesFolderAndFile()
{
    Settings settings = openSettings();
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), 10);
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Left"), -20);
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Width"), 300);
    settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Height"), 200);
    QCOMPARE(tree(m_dir->path()), QStringList()); // stored together, at the release
    releaseSettings(settings);
    // The keys stand in the order they were written, under a single section line, and a new file
    // uses plain line feeds.
    QCOMPARE(fileBytes(), QByteArray("[Window]\nTop=10\nLeft=-20\nWidth=300\nHeight=200\n"));
    QCOMPARE(tree(m_dir->path()), QStringList({"config", "config/valutor.ini"}));
}

void TestSettings::writeKeepsPermissions()
{
#ifdef _WIN32
    QSKIP("Windows files have no permission bits; the replace keeps their access list");
#endif
    putFile("[Rate]\nLast=1\n");
    // On Unix, Qt reports the current user's rights next to the owner's. Both pairs are listed so
    // that the value equals what permissions() returns for a file this user owns.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(settingsFilePath(), ownerOnly));
    Settings settings = openSettings();
    settings.writeString(kRate, kLast, QStringLiteral("2"));
    releaseSettings(settings);
    QCOMPARE(fileBytes(), QByteArray("[Rate]\nLast=2\n"));
    QCOMPARE(QFile::permissions(settingsFilePath()), ownerOnly);
}

// Each row holds a name or value that would be read back as something else if written as it is.
// For example, key "La=st" with value "1" gives the line "La=st=1", which reads as key "La" with
// value "st=1".
void TestSettings::writesThatWouldChangeTheLayoutAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("line feed in a value") << kRate << kLast << "1\n[Evil]";
    QTest::newRow("carriage return in a value") << kRate << kLast << "1\r";
    QTest::newRow("line break in a key") << kRate << "a\nb" << "1";
    QTest::newRow("line break in a section") << "Ra\nte" << kLast << "1";
    QTest::newRow("bracket in a section") << "Ra]te" << kLast << "1";
    QTest::newRow("equals sign in a key") << kRate << "La=st" << "1";
    // Blanks before a key are ignored when reading, so the semicolon would come first and turn the
    // line into a comment.
    QTest::newRow("key that reads as a comment") << kRate << " ;Last" << "1";
    QTest::newRow("key that reads as a section") << kRate << "[Last" << "1";
}

void TestSettings::writesThatWouldChangeTheLayoutAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QByteArray before("; keep\n[Rate]\nLast=1\n");
    putFile(before);
    Settings settings = openSettings();
    // The refusal comes from the write call itself, before any release, so the caller learns at
    // once which entry was bad.
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.writeString(section, key, value));
    QCOMPARE(fileBytes(), before);
    QCOMPARE(tree(m_dir->path()), QStringList({"config", "config/valutor.ini"}));
}

void TestSettings::writesTheFileSystemRefusesLeaveNothing_data()
{
    QTest::addColumn<bool>("folderInPlaceOfFile");
    QTest::newRow("folder where the file should be") << true;
    QTest::newRow("file where its folder should be") << false;
}

void TestSettings::writesTheFileSystemRefusesLeaveNothing()
{
    QFETCH(bool, folderInPlaceOfFile);
    if (folderInPlaceOfFile) {
        // Creates a directory named like the settings file, so there is no way to put a file at
        // that path.
        QVERIFY(QDir().mkpath(settingsFilePath()));
    } else {
        // An empty file takes the name of the configuration folder, so the folder cannot be
        // created.
        QFile blocker(configHome());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QStringList before = tree(m_dir->path());

    Settings settings = openSettings();
    // Does not throw, because the write is only collected here. The disk is touched at the
    // release, and that is where the error must appear.
    settings.writeString(kRate, kLast, QStringLiteral("2"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, releaseSettings(settings));
    QCOMPARE(tree(m_dir->path()), before);
    // After the failed release the pending value is gone as well: the same object reads the
    // default again, not the 2 that was never stored.
    QCOMPARE(settings.readString(kRate, kLast, kDefaultText), kDefaultText);
}

// A stored link is read whole: no 2047-character cap cuts a long address.
void TestSettings::longValueReadsWhole()
{
    const QString link = QStringLiteral("https://www.valutor.example/") + QString(5000, u'a');
    Settings settings = openSettings();
    settings.writeString(QStringLiteral("Web"), QStringLiteral("Link"), link);
    // A second key after the long line shows that the line ends where it should and that none of
    // it spills into the following entry.
    settings.writeString(QStringLiteral("Web"), QStringLiteral("After"), QStringLiteral("x"));
    releaseSettings(settings);
    QCOMPARE(settings.readString(QStringLiteral("Web"), QStringLiteral("Link"), kDefaultText), link);
    QCOMPARE(settings.readString(QStringLiteral("Web"), QStringLiteral("After"), kDefaultText), QStringLiteral("x"));
}

// Writes the same key again and again in one unreleased sequence, so each read must see the latest
// pending value. The lowest int matters because its magnitude does not fit in an int.
void TestSettings::integerExtremesRoundTrip()
{
    Settings settings = openSettings();
    for (const int value : {0, -1, kIntMin, kIntMax}) {
        settings.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), value);
        QCOMPARE(settings.readString(QStringLiteral("Window"), QStringLiteral("Top"), kDefaultText),
                 QString::number(value));
        QCOMPARE(settings.readInteger(QStringLiteral("Window"), QStringLiteral("Top"), kDefaultInteger), value);
    }
}

// A slash in the pattern stands for the configured separator: "dd/mm/yyyy" with a point writes
// 29.02.2024. The readsBack column tells whether readDate must return the same date or its
// default.
void TestSettings::datesWrittenAndReadBack_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readsBack");

    const QDate leapDay(2024, 2, 29);
    const QDate ninth(2024, 2, 9);
    QTest::newRow("day first, slash") << "dd/mm/yyyy" << QChar(u'/') << leapDay << "29/02/2024" << true;
    QTest::newRow("day first, point") << "dd/mm/yyyy" << QChar(u'.') << leapDay << "29.02.2024" << true;
    // Two year digits are ambiguous. The text 24 returns as 2024 because the window that starts
    // fifty years before the current year covers it, as the readDate table spells out.
    QTest::newRow("month first, short numbers and year") << "m/d/yy" << QChar(u'/') << ninth << "2/9/24" << true;
    QTest::newRow("month first, dash") << "m/d/yy" << QChar(u'-') << ninth << "2-9-24" << true;
    QTest::newRow("year first, dash") << "yyyy/mm/dd" << QChar(u'-') << ninth << "2024-02-09" << true;
    QTest::newRow("year first, capital letters") << "YYYY/MM/DD" << QChar(u'.') << ninth << "2024.02.09" << true;
    // Year 24 is padded to 0024. The four digits keep it from being moved into the current
    // hundred-year window when read.
    QTest::newRow("early year written with four digits") << "d/m/yyyy" << QChar(u'/') << QDate(24, 3, 1) << "1/3/0024" << true;
    QTest::newRow("quoted text written without its quotes")
        << "yyyy/mm/dd' h'\"d\"" << QChar(u'-') << ninth << "2024-02-09 hd" << false;
    // The expected names come from the system locale, so the row holds in whatever language the
    // test runs. 9 February 2024 is a Friday, which is day 5 when Monday is 1.
    const QLocale names = QLocale::system();
    QTest::newRow("names are written but not read")
        << "ddd dddd, d mmm mmmm yyyy" << QChar(u'/') << ninth
        << QStringLiteral("%1 %2, 9 %3 %4 2024")
               .arg(names.dayName(5, QLocale::ShortFormat), names.dayName(5, QLocale::LongFormat),
                    names.monthName(2, QLocale::ShortFormat), names.monthName(2, QLocale::LongFormat))
        << false;
}

// The pattern and separator must be set before the write, and they stay the same for the read. The
// release is left out because the sequence sees its own pending text.
void TestSettings::datesWrittenAndReadBack()
{
    QFETCH(QString, pattern);
    QFETCH(QChar, separator);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(bool, readsBack);

    setRegionalSettings(regional(u'.', separator, pattern));
    Settings settings = openSettings();
    settings.writeDate(kRate, QStringLiteral("Date"), date);
    QCOMPARE(settings.readString(kRate, QStringLiteral("Date"), kDefaultText), text);
    QCOMPARE(settings.readDate(kRate, QStringLiteral("Date"), kDefaultDate), readsBack ? date : kDefaultDate);
}

void TestSettings::readDate_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QString dmy = QStringLiteral("dd/mm/yyyy");
    const QString mdy = QStringLiteral("m/d/yy");
    const QString ymd = QStringLiteral("yyyy/mm/dd");
    const QChar slash = u'/';
    // The expectations move with the clock. If this year were 2030, the window would start at
    // 1980: startYear is "80" and gives 1980, while beforeStart is 2079 % 100, "79", and gives
    // 2079. Padding to two digits turns a start such as 2005 into "05".
    const int thisYear = QDate::currentDate().year();
    const int windowStart = thisYear - 50;
    const QString startYear = QString::number(windowStart % 100).rightJustified(2, u'0');
    const QString beforeStart = QString::number((windowStart + 99) % 100).rightJustified(2, u'0');
    const QDate none = kDefaultDate;

    QTest::newRow("31/02 is refused") << dmy << slash << "31/02/2024" << none;
    QTest::newRow("29/02 in a common year is refused") << dmy << slash << "29/02/2023" << none;
    QTest::newRow("29/02 in a leap year") << dmy << slash << "29/02/2024" << QDate(2024, 2, 29);
    // The count of digits is checked, not just the value: 02024 equals 2024 but has five digits.
    QTest::newRow("five-digit number is refused") << dmy << slash << "01/02/02024" << none;
    QTest::newRow("letter after the year is refused") << dmy << slash << "01/02/2024x" << none;
    QTest::newRow("month 13 is refused") << dmy << slash << "01/13/2024" << none;
    QTest::newRow("year 0 is refused") << dmy << slash << "01/02/0000" << none;
    QTest::newRow("one number is refused") << dmy << slash << "12" << none;
    QTest::newRow("four numbers are refused") << dmy << slash << "1/2/2024/4" << none;
    QTest::newRow("two separators in a row are refused") << dmy << slash << "1//2024" << none;
    QTest::newRow("another separator is refused") << dmy << slash << "01-02-2024" << none;
    QTest::newRow("tab is not a space") << dmy << slash << "\t1/2/2024" << none;
    QTest::newRow("spaces before numbers and separators, trailing separator")
        << dmy << slash << " 1 / 2 /2024 / " << QDate(2024, 2, 1);
    // When the year is missing, the order still comes from the pattern: "3/4" is 3 April with the
    // day first, and 4 March with the month or the year first.
    QTest::newRow("two numbers are day and month of this year") << dmy << slash << "3/4" << QDate(thisYear, 4, 3);
    QTest::newRow("two numbers are month and day of this year") << mdy << slash << "3/4/" << QDate(thisYear, 3, 4);
    QTest::newRow("year first, two numbers are month and day") << ymd << slash << "3/4" << QDate(thisYear, 3, 4);
    QTest::newRow("year first") << ymd << QChar(u'-') << "2024-3-4" << QDate(2024, 3, 4);
    QTest::newRow("two-digit year at the window's start")
        << mdy << slash << "3/4/" + startYear << QDate(windowStart, 3, 4);
    QTest::newRow("two-digit year just before the window's start")
        << mdy << slash << "3/4/" + beforeStart << QDate(windowStart + 99, 3, 4);
    // The number of digits decides, not the size of the year: "0024" stays year 24, whereas "24"
    // would be placed in the window.
    QTest::newRow("four-digit year is not windowed") << mdy << slash << "3/4/0024" << QDate(24, 3, 4);
    QTest::newRow("e decides year first") << "ee/m/d" << slash << "2024/3/4" << QDate(2024, 3, 4);
    QTest::newRow("no order letter means month first") << "--" << slash << "3/4/2024" << QDate(2024, 3, 4);
    // The separator and the skipped blanks are the same character here. One of the two spaces
    // before 2024 separates and the other is skipped, so this does not count as two separators in
    // a row.
    QTest::newRow("space as the separator") << dmy << QChar(u' ') << "3 4  2024" << QDate(2024, 4, 3);
}

// Stores the text with writeString, so forms that writeDate would not produce can be given to the
// parser too.
void TestSettings::readDate()
{
    QFETCH(QString, pattern);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    setRegionalSettings(regional(u'.', separator, pattern));
    Settings settings = openSettings();
    settings.writeString(kRate, QStringLiteral("Date"), text);
    QCOMPARE(settings.readDate(kRate, QStringLiteral("Date"), kDefaultDate), expected);
}

// An invalid date has no text to write, and year 10000 needs five digits, which readDate refuses.
// Both must throw at the write, and the tree must stay empty.
void TestSettings::datesThatCannotBeReadAreNotWritten()
{
    Settings settings = openSettings();
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.writeDate(kRate, QStringLiteral("Date"), QDate()));
    QVERIFY_THROWS_EXCEPTION(SettingsError, settings.writeDate(kRate, QStringLiteral("Date"), QDate(10000, 1, 1)));
    QCOMPARE(tree(m_dir->path()), QStringList());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
