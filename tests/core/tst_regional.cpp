#include "core/regional.h"

#include <QtTest>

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

    QTest::newRow("POSIX month first, two-digit year") << "." << "%m/%d/%y" << QChar('.') << QChar('/') << "mm/dd/yy";
    QTest::newRow("German day first with points") << "," << "%d.%m.%Y" << QChar(',') << QChar('.') << "dd/mm/yyyy";
    QTest::newRow("ISO year first with dashes") << "." << "%Y-%m-%d" << QChar('.') << QChar('-') << "yyyy/mm/dd";
    QTest::newRow("unpadded fields") << "." << "%-d/%-m/%Y" << QChar('.') << QChar('/') << "d/m/yyyy";
    QTest::newRow("composite %D") << "." << "%D" << QChar('.') << QChar('/') << "mm/dd/yy";
    QTest::newRow("composite %F") << "." << "%F" << QChar('.') << QChar('-') << "yyyy/mm/dd";
    QTest::newRow("trailing separator kept") << "." << "%Y. %m. %d." << QChar('.') << QChar('.') << "yyyy/ mm/ dd/";
    QTest::newRow("multi-character separator falls back to point") << "\u066B\u066B" << "%d/%m/%Y" << QChar('.') << QChar('/') << "dd/mm/yyyy";
    QTest::newRow("empty separator falls back to point") << "" << "%d/%m/%Y" << QChar('.') << QChar('/') << "dd/mm/yyyy";
    QTest::newRow("letters of the pattern quoted") << "." << "%d de %m" << QChar('.') << QChar('/') << "dd \"d\"\"e\" mm";
}

void TestRegional::cFormats()
{
    QFETCH(QString, radix);
    QFETCH(QString, format);
    QFETCH(QChar, decimal);
    QFETCH(QChar, dateSeparator);
    QFETCH(QString, pattern);
    const RegionalSettings settings = regionalSettingsFromCFormats(radix, format);
    QCOMPARE(settings.decimalSeparator, decimal);
    QCOMPARE(settings.dateSeparator, dateSeparator);
    QCOMPARE(settings.shortDateFormat, pattern);
}

void TestRegional::posixLocaleIsNumeric()
{
    // The C locale's short date must read back from the settings file: no
    // month names.
    qputenv("LC_ALL", "C");
    loadRegionalSettings();
    QCOMPARE(regionalSettings().decimalSeparator, QChar('.'));
    QCOMPARE(regionalSettings().dateSeparator, QChar('/'));
    QCOMPARE(regionalSettings().shortDateFormat, QStringLiteral("mm/dd/yy"));
}

QTEST_GUILESS_MAIN(TestRegional)
#include "tst_regional.moc"
