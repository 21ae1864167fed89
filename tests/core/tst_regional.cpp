/*
 * Turns the C library's radix and date format into RegionalSettings and checks the decimal
 * separator, the date separator and the numeric date pattern. Each data row feeds
 * regionalSettingsFromCFormats() directly, so those cases do not depend on the locales installed.
 * The last test goes through the environment and loadRegionalSettings(), which replaces the
 * settings shared by the process.
 */
#include "core/regional.h"

#include <QTest>

class TestRegional : public QObject
{
    Q_OBJECT

private slots:
    void cFormats_data();
    void cFormats();
    void posixLocaleIsNumeric();
};

void TestRegional::cFormats_data()
{
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("locale"); // Qt's data for the order of a replacement; empty: none

    QTest::newRow("POSIX month first, two-digit year") << "." << "%m/%d/%y" << QChar('.') << QChar('/') << "mm/dd/yy" << "";
    // The pattern is written with "/" between its fields whatever the real separator is, and
    // dateSeparator holds the real one, here a point.
    QTest::newRow("German day first with points") << "," << "%d.%m.%Y" << QChar(',') << QChar('.') << "dd/mm/yyyy" << "";
    QTest::newRow("ISO year first with dashes") << "." << "%Y-%m-%d" << QChar('.') << QChar('-') << "yyyy/mm/dd" << "";
    // The "-" flag drops the leading zero, which the pattern shows as a single d or m.
    QTest::newRow("unpadded fields") << "." << "%-d/%-m/%Y" << QChar('.') << QChar('/') << "d/m/yyyy" << "";
    // %D is short for %m/%d/%y and %F for %Y-%m-%d, so both must be expanded before the fields can
    // be found.
    QTest::newRow("composite %D") << "." << "%D" << QChar('.') << QChar('/') << "mm/dd/yy" << "";
    QTest::newRow("composite %F") << "." << "%F" << QChar('.') << QChar('-') << "yyyy/mm/dd" << "";
    QTest::newRow("trailing separator kept") << "." << "%Y. %m. %d." << QChar('.') << QChar('.') << "yyyy/ mm/ dd/" << "";
    // The separator is a single QChar, so a radix of two characters cannot be kept and a point
    // takes its place.
    QTest::newRow("multi-character separator falls back to point") << "\u066B\u066B" << "%d/%m/%Y" << QChar('.') << QChar('/') << "dd/mm/yyyy" << "";
    QTest::newRow("empty separator falls back to point") << "" << "%d/%m/%Y" << QChar('.') << QChar('/') << "dd/mm/yyyy" << "";
    QTest::newRow("words between the fields: year first without a locale") << "." << "%d de %m" << QChar('.') << QChar('/') << "yyyy/mm/dd" << "";

    // Dates that would not read back: a numeric pattern in the locale's order.
    QTest::newRow("Japanese kanji between the fields") << "." << "%Y\u5E74%m\u6708%d\u65E5" << QChar('.') << QChar('/') << "yyyy/mm/dd" << "ja_JP";
    // %b is a month name, which a numeric pattern cannot hold. The replacement takes the order and
    // the separator from Qt's data for the locale, here day first with points.
    QTest::newRow("Norwegian month names") << "," << "%d. %b %Y" << QChar(',') << QChar('.') << "dd/mm/yyyy" << "nb_NO";
    // All fields are numeric, but year-day-month is not an order that is kept, so this format is
    // replaced as well.
    QTest::newRow("Chechen year-day-month") << "," << "%Y.%d.%m" << QChar(',') << QChar('-') << "yyyy/mm/dd" << "ce_RU";
    QTest::newRow("US month names keep month first") << "." << "%b %d, %Y" << QChar('.') << QChar('/') << "mm/dd/yyyy" << "en_US";
    // Qt has no data for this name and falls back to the C locale, which leads to year first.
    QTest::newRow("unknown locale: year first") << "." << "%d %b %Y" << QChar('.') << QChar('/') << "yyyy/mm/dd" << "xx_YY";
    QTest::newRow("invisible marks are no separator") << "." << "%d %b %Y" << QChar('.') << QChar('/') << "dd/mm/yyyy" << "ar_SA";
    // The locale is consulted only for a replacement. Japanese order would put the year first, but
    // the given format is usable and stays.
    QTest::newRow("readable pattern is kept whatever the locale") << "," << "%d.%m.%Y" << QChar(',') << QChar('.') << "dd/mm/yyyy" << "ja_JP";
}

void TestRegional::cFormats()
{
    QFETCH(QString, radix);
    QFETCH(QString, format);
    QFETCH(QChar, decimal);
    QFETCH(QChar, dateSeparator);
    QFETCH(QString, pattern);
    QFETCH(QString, locale);
    // An empty locale column stands for the C locale, so such rows get no national order to fall
    // back on.
    const RegionalSettings settings
        = regionalSettingsFromCFormats(radix, format, locale.isEmpty() ? QLocale::c() : QLocale(locale));
    QCOMPARE(settings.decimalSeparator, decimal);
    QCOMPARE(settings.dateSeparator, dateSeparator);
    QCOMPARE(settings.shortDateFormat, pattern);
}

void TestRegional::posixLocaleIsNumeric()
{
    // The C locale's short date must read back from the settings file: no
    // month names.
#ifdef _WIN32
    QSKIP("Windows takes the user's regional settings, not the locale variables");
#endif
    // LC_ALL overrides the other locale variables, so the outcome does not depend on the user's
    // own. It has to be set before the settings are loaded.
    qputenv("LC_ALL", "C");
    loadRegionalSettings();
    QCOMPARE(regionalSettings().decimalSeparator, QChar('.'));
    QCOMPARE(regionalSettings().dateSeparator, QChar('/'));
    QCOMPARE(regionalSettings().shortDateFormat, QStringLiteral("mm/dd/yy"));
}

QTEST_GUILESS_MAIN(TestRegional)
#include "tst_regional.moc"
