// Every locale's short date reads back: the C library's date format of every
// locale in the system's locale sources (/usr/share/i18n, the `locales`
// package), and Qt's short date of every locale Qt knows, each turned into
// regional settings and checked with dates throughout two years.

#include "core/regional.h"
#include "core/shortdate.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <langinfo.h>
#include <locale.h>

namespace {

const QString kSources = QStringLiteral("/usr/share/i18n/locales");
const QString kSupported = QStringLiteral("/usr/share/i18n/SUPPORTED");

// The first and last day of every month, this year and the last.
QList<QDate> checkedDays()
{
    QList<QDate> days;
    const int year = QDate::currentDate().year();
    for (const int y : {year - 1, year}) {
        for (int month = 1; month <= 12; ++month) {
            days << QDate(y, month, 1);
            days << QDate(y, month, QDate(y, month, 1).daysInMonth());
        }
    }
    return days;
}

// The first day that does not read back as itself, or an invalid date.
QDate firstUnreadableDay(const RegionalSettings &settings)
{
    for (const QDate &day : checkedDays()) {
        if (parseShortDate(formatShortDate(day, settings), settings) != day)
            return day;
    }
    return {};
}

// A locale source file as the C library's localedef reads it: its own comment
// and escape characters, lines continued by the escape character, strings of
// literal characters, <Uxxxx> symbols and escaped characters, and "copy" to
// take a whole category from another source.
class LocaleSource
{
public:
    explicit LocaleSource(const QString &name) { load(name); }

    // The string of keyword in category, following "copy"; empty when none.
    static QString value(const QString &name, const QString &category, const QString &keyword, int depth = 0)
    {
        if (depth > 8)
            return {};
        const LocaleSource source(name);
        bool inside = false;
        for (const QString &line : source.m_lines) {
            const QString word = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (!inside) {
                inside = word == category;
                continue;
            }
            if (word == QLatin1String("END"))
                return {};
            if (word == QLatin1String("copy"))
                return value(source.decoded(line), category, keyword, depth + 1);
            if (word == keyword)
                return source.decoded(line);
        }
        return {};
    }

private:
    void load(const QString &name)
    {
        QFile file(kSources + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QString pending;
        for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed().replace(QLatin1Char('\t'), QLatin1Char(' '));
            if (line.startsWith(QLatin1String("comment_char ")))
                m_comment = line.back();
            else if (line.startsWith(QLatin1String("escape_char ")))
                m_escape = line.back();
            if (pending.isEmpty() && line.startsWith(m_comment))
                continue;
            if (line.endsWith(m_escape) && !line.endsWith(QString(2, m_escape))) {
                pending += line.chopped(1);
                continue;
            }
            m_lines << pending + line;
            pending.clear();
        }
    }

    // The first string of a line.
    QString decoded(const QString &line) const
    {
        static const QRegularExpression symbol(QStringLiteral("<U([0-9A-Fa-f]{4,8})>"));
        QString out;
        qsizetype i = line.indexOf(QLatin1Char('"'));
        if (i < 0)
            return {};
        for (++i; i < line.size() && line[i] != u'"'; ++i) {
            const QRegularExpressionMatch match
                = symbol.match(line, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                const char32_t code = match.captured(1).toUInt(nullptr, 16);
                out += QString::fromUcs4(&code, 1);
                i += match.capturedLength() - 1;
            } else if (line[i] == m_escape && i + 1 < line.size()) {
                out += line[++i];
            } else {
                out += line[i];
            }
        }
        return out;
    }

    QChar m_comment = u'#';
    QChar m_escape = u'\\';
    QStringList m_lines;
};

// The locale sources that the system supports ("de_DE", "sr_RS@latin").
QStringList supportedSources()
{
    QFile file(kSupported);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression charset(QStringLiteral("\\.[^@]*"));
    QStringList names;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString name = line.section(QLatin1Char(' '), 0, 0).remove(charset);
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')) && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

class TestRegionalLocales : public QObject
{
    Q_OBJECT

private slots:
    void everyCLibraryLocaleReadsBack();
    void everyQtLocaleReadsBack();
};

void TestRegionalLocales::everyCLibraryLocaleReadsBack()
{
    const QStringList names = supportedSources();
    if (names.isEmpty())
        QSKIP("no locale sources (package locales) on this system");

    QStringList unreadable;
    int crossChecked = 0;
    for (const QString &name : names) {
        const QString dateFormat = LocaleSource::value(name, QStringLiteral("LC_TIME"), QStringLiteral("d_fmt"));
        const QString radix = LocaleSource::value(name, QStringLiteral("LC_NUMERIC"), QStringLiteral("decimal_point"));
        QVERIFY2(!dateFormat.isEmpty(), qPrintable(name));

        // Where the C library has the locale built (LOCPATH or the system's),
        // the sources must say what it says.
        const QByteArray built = name.section(u'@', 0, 0).toUtf8() + ".UTF-8"
                                 + (name.contains(u'@') ? '@' + name.section(u'@', 1).toUtf8() : QByteArray());
        if (locale_t locale = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK, built.constData(), locale_t(nullptr))) {
            QCOMPARE(dateFormat, QString::fromUtf8(nl_langinfo_l(D_FMT, locale)));
            QCOMPARE(radix, QString::fromUtf8(nl_langinfo_l(RADIXCHAR, locale)));
            freelocale(locale);
            ++crossChecked;
        }

        const RegionalSettings settings
            = regionalSettingsFromCFormats(radix, dateFormat, QLocale(name.section(u'@', 0, 0)));
        if (const QDate day = firstUnreadableDay(settings); day.isValid())
            unreadable << QStringLiteral("%1 (%2 as %3: %4)")
                              .arg(name, dateFormat, settings.shortDateFormat, formatShortDate(day, settings));
    }
    qInfo("%lld locale sources checked, %d of them against the C library's built data", names.size(),
          crossChecked);
    QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("%1 do not read back: %2")
                                                  .arg(unreadable.size())
                                                  .arg(unreadable.join(QStringLiteral(", ")))));
}

// For a locale the C library does not have, Qt's data gives the short date.
void TestRegionalLocales::everyQtLocaleReadsBack()
{
    QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales << QLocale(QStringLiteral("xx_YY")); // unknown: the C locale's data
    QStringList unreadable;
    for (const QLocale &locale : locales) {
        const RegionalSettings settings = regionalSettingsFromQtLocale(locale.decimalPoint(), locale);
        if (const QDate day = firstUnreadableDay(settings); day.isValid())
            unreadable << QStringLiteral("%1 (%2 as %3: %4)")
                              .arg(locale.name(), locale.dateFormat(QLocale::ShortFormat),
                                   settings.shortDateFormat, formatShortDate(day, settings));
    }
    qInfo("%lld Qt locales checked", locales.size());
    QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("%1 do not read back: %2")
                                                  .arg(unreadable.size())
                                                  .arg(unreadable.join(QStringLiteral(", ")))));
}

QTEST_GUILESS_MAIN(TestRegionalLocales)
#include "tst_regionalLocales.moc"
