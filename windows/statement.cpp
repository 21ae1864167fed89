#include "statement.h"

#include "core/conversion.h"
#include "core/settings.h"

#include <QFont>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <algorithm>

namespace {

// The statement's type sizes, in points.
constexpr qreal kBodyPoints = 9;
// Indent of one depth of the statement's lines, and the space above a
// heading, in pixels of the document.
constexpr int kIndentPixels = 24;
constexpr int kHeadingSpacePixels = 8;

bool sameRule(const ConversionRule &a, const ConversionRule &b)
{
    return a.official == b.official && (a.official || (a.rate == b.rate && a.rateDate == b.rateDate));
}

} // namespace

namespace recordText {

QString direction(ConversionDirection direction)
{
    return direction == ConversionDirection::CypToEuro ? QStringLiteral("CYP \u2192 EUR")
                                                       : QStringLiteral("EUR \u2192 CYP");
}

QString rule(const ConversionRule &rule)
{
    if (rule.official)
        return Statement::tr("Official EU rules");
    //: %1 is the stored rate in EURO per Cyprus pound.
    return Statement::tr("Rate %1").arg(rateText(rule.rate));
}

QString failure(ConversionEntry::Failure failure)
{
    switch (failure) {
    case ConversionEntry::Failure::NotAnAmount:
        return Statement::tr("not an amount");
    case ConversionEntry::Failure::OutOfRange:
        return Statement::tr("out of range");
    case ConversionEntry::Failure::Ambiguous:
        return Statement::tr("ambiguous");
    case ConversionEntry::Failure::OtherCurrency:
        return Statement::tr("marked in the other currency");
    case ConversionEntry::Failure::None:
        break;
    }
    return QString();
}

QString failure(const ConversionEntry &entry, ConversionDirection direction)
{
    const bool toEuro = direction == ConversionDirection::CypToEuro;
    switch (entry.failure) {
    case ConversionEntry::Failure::Ambiguous:
        if (entry.readings.size() == 2) {
            return toEuro
                       //: %1 and %2 are the two amounts a text like "£15.000" may mean (15, 15000).
                       ? Statement::tr("ambiguous: %1 or %2 pounds").arg(entry.readings[0], entry.readings[1])
                       //: %1 and %2 are the two amounts a text like "€15.000" may mean (15, 15000).
                       : Statement::tr("ambiguous: %1 or %2 euro").arg(entry.readings[0], entry.readings[1]);
        }
        return Statement::tr("ambiguous");
    case ConversionEntry::Failure::OtherCurrency:
        //: A pasted amount whose currency mark is the one converted to.
        return toEuro ? Statement::tr("marked in euro") : Statement::tr("marked in pounds");
    default:
        return failure(entry.failure);
    }
}

QString amount(const ConversionEntry &entry)
{
    if (entry.readAs.isEmpty() || entry.readAs == entry.amount)
        return entry.amount;
    //: %1 is an amount as pasted ("ΛΚ1.000,00"), %2 the plain amount it was read as ("1000.00").
    return Statement::tr("%1 (read as %2)").arg(entry.amount, entry.readAs);
}

QString otherResult(const ConversionEntry &entry)
{
    if (!entry.converted())
        return QString();
    if (entry.otherResult.isEmpty())
        return Statement::tr("out of range");
    if (entry.otherDiffers()) {
        const QString difference = resultDifference(entry.otherResult, entry.result);
        if (difference.isEmpty())
            //: %1 is the result by the rule not in force, which differs from the result shown.
            return Statement::tr("%1 (differs)").arg(entry.otherResult);
        //: %1 is the result by the rule not in force, %2 how far it lies from the result shown (0.01).
        return Statement::tr("%1 (differs by %2)").arg(entry.otherResult, difference);
    }
    return entry.otherResult;
}

QString listCount(const HistoryItem &item)
{
    // The numbers of the first lines not converted; the rest counted.
    constexpr int kNumbersNamed = 12;
    const ListTotals &totals = item.totals;
    const auto lines = item.entries.size();
    if (totals.none()) {
        if (lines == 1)
            return Statement::tr("The line did not convert: no totals.");
        //: %1 is the number of lines of a list, none of which converted.
        return Statement::tr("None of the %1 lines converted: no totals.").arg(lines);
    }
    if (totals.failedLines == 0) {
        if (lines == 1)
            return Statement::tr("The line converted.");
        //: %1 is the number of lines of a list, all of which converted.
        return Statement::tr("All %1 lines converted.").arg(lines);
    }
    QStringList numbers;
    for (const ConversionEntry &entry : item.entries) {
        if (entry.converted())
            continue;
        if (numbers.size() == kNumbersNamed)
            break;
        numbers << QString::number(entry.line);
    }
    QString named = numbers.join(QStringLiteral(", "));
    if (totals.failedLines > kNumbersNamed)
        //: %1 is a list of line numbers, %2 how many more lines did not convert.
        named = Statement::tr("%1 and %2 more").arg(named).arg(totals.failedLines - kNumbersNamed);
    if (totals.failedLines == 1)
        //: %1 lines converted of %2; %3 the number of the one line that did not convert.
        return Statement::tr("Converted %1 of %2 lines; line %3 did not.").arg(totals.convertedLines).arg(lines).arg(named);
    //: %1 lines converted of %2; %3 the numbers of the lines that did not convert.
    return Statement::tr("Converted %1 of %2 lines; lines %3 did not.")
        .arg(totals.convertedLines)
        .arg(lines)
        .arg(named);
}

QString listOfLines(qsizetype count)
{
    if (count == 1)
        return Statement::tr("List of 1 line");
    //: %1 is the number of lines of a list of amounts, more than one or none.
    return Statement::tr("List of %1 lines").arg(count);
}

QString dateTime(const QDateTime &time)
{
    return formatShortDate(time.date()) + QLatin1Char(' ') + time.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace recordText

Statement::Statement(const ConversionHistory &history, const QDateTime &made) : m_history(history), m_made(made)
{
}

QList<Statement::Line> Statement::lines() const
{
    QList<Line> out;
    out.append({0, tr("Conversion Statement"), true});
    //: %1 is the date and time the statement was made.
    out.append({0, tr("Made on %1").arg(recordText::dateTime(m_made))});
    out.append({0, QStringLiteral("Valutor %1").arg(QStringLiteral(VALUTOR_VERSION))});
    out.append({0, QString()});

    QList<ConversionRule> rulesUsed;
    const auto anotherCent = [](const ConversionEntry &entry) {
        //: %1 is the result by the other rule, %2 the result shown.
        return tr("The other rule gives another cent: %1 instead of %2.").arg(entry.otherResult, entry.result);
    };
    int number = 0;
    for (const HistoryItem &item : m_history.items()) {
        ++number;
        if (std::none_of(rulesUsed.cbegin(), rulesUsed.cend(),
                         [&](const ConversionRule &r) { return sameRule(r, item.rule); }))
            rulesUsed.append(item.rule);
        const QString head = QStringLiteral("%1. %2   %3").arg(number).arg(recordText::dateTime(item.time),
                                                                 recordText::direction(item.direction));
        if (!item.isList) {
            const ConversionEntry &entry = item.entries.first();
            out.append({0, head, true});
            out.append({1, tr("Amount: %1").arg(entry.amount)});
            out.append({1, tr("Rule: %1").arg(recordText::rule(item.rule))});
            out.append({1, tr("Exact value before rounding: %1").arg(entry.exact)});
            out.append({1, tr("Result: %1").arg(entry.result)});
            out.append({1, tr("By the other rule: %1").arg(entry.otherResult.isEmpty() ? tr("out of range")
                                                                                       : entry.otherResult)});
            if (entry.otherDiffers())
                out.append({1, anotherCent(entry)});
            continue;
        }
        out.append({0, head + QStringLiteral("   ") + recordText::listOfLines(item.entries.size()),
                    true});
        out.append({1, tr("Rule: %1").arg(recordText::rule(item.rule))});
        for (const ConversionEntry &entry : item.entries) {
            if (!entry.converted()) {
                //: %1 is the line number, %2 the line's text, %3 "not an amount" or "out of range".
                out.append({1, tr("Line %1: %2 \u2014 %3")
                                   .arg(entry.line)
                                   .arg(entry.amount, recordText::failure(entry.failure))});
                continue;
            }
            //: %1 line number, %2 amount, %3 result, %4 exact value, %5 result by the other rule.
            out.append({1, tr("Line %1: %2 \u2192 %3 (exact %4; by the other rule %5)")
                               .arg(entry.line)
                               .arg(entry.amount, entry.result, entry.exact, recordText::otherResult(entry))});
            if (entry.otherDiffers())
                out.append({2, anotherCent(entry)});
        }
        const ListTotals &totals = item.totals;
        out.append({1, tr("Sum of the rounded results: %1").arg(totals.sumOfResults)});
        //: %1 is the sum of the amounts of a list, %2 that sum converted.
        out.append({1, tr("Total of the amounts, %1, converted once: %2")
                           .arg(totals.amountTotal,
                                totals.convertedOnce.isEmpty() ? tr("out of range") : totals.convertedOnce)});
        if (totals.differ())
            out.append({1, tr("The two totals differ: adding the rounded results is not the same as converting "
                              "the total once.")});
    }

    out.append({0, QString()});
    out.append({0, tr("Basis of the rules used"), true});
    for (const ConversionRule &rule : rulesUsed) {
        if (rule.official) {
            out.append({1, tr("Official EU rules: 1 EUR = 0.585274 CYP, Council Regulation (EC) No 1135/2007; "
                              "converted by Council Regulation (EC) No 1103/97, Articles 4 and 5: the rate used "
                              "as it stands, never inverted or rounded, and the result rounded once to the "
                              "nearest cent, a half rounded up.")});
        } else {
            //: %1 is the rate in EURO per Cyprus pound, %2 the day it was set.
            out.append({1, tr("Rate %1: the stored rate, 1 CYP = %1 EUR, set on %2. This is not the method of "
                              "the regulations.")
                               .arg(rateText(rule.rate), formatShortDate(rule.rateDate))});
        }
    }
    if (rulesUsed.isEmpty())
        out.append({1, tr("No conversions.")});
    return out;
}

QString Statement::plainText() const
{
    QString text;
    for (const Line &line : lines()) {
        text += QString(line.depth * 3, QLatin1Char(' '));
        text += line.text;
        text += QLatin1Char('\n');
    }
    return text;
}

QString Statement::html() const
{
    QString html = QStringLiteral("<html><body>");
    bool first = true;
    for (const Line &line : lines()) {
        const QString text = line.text.toHtmlEscaped();
        if (line.heading && first)
            html += QStringLiteral("<h2>%1</h2>").arg(text);
        else if (line.heading)
            html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:0px; font-weight:bold\">%2</p>")
                        .arg(kHeadingSpacePixels)
                        .arg(text);
        else
            html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px; -qt-block-indent:%1\">%2</p>")
                        .arg(line.depth)
                        .arg(text);
        first = false;
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void Statement::paint(QPagedPaintDevice *device) const
{
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(kBodyPoints);
    document.setDefaultFont(font);
    document.setIndentWidth(kIndentPixels);
    document.setHtml(html());
    document.print(device);
}

QByteArray Statement::csv() const
{
    QByteArray out = csvRecord({tr("Time"), tr("Direction"), tr("List"), tr("Line"), tr("Amount"), tr("Rule"),
                                tr("Exact value"), tr("Result"), tr("Other rule"), tr("Another cent"), tr("Note")});
    const auto point = [](const QString &number) { return withPointDecimals(number); };
    int listNumber = 0;
    for (const HistoryItem &item : m_history.items()) {
        const QString time = item.time.toString(Qt::ISODate);
        const QString direction = recordText::direction(item.direction);
        const QString rule = recordText::rule(item.rule);
        const QString list = item.isList ? QString::number(++listNumber) : QString();
        for (const ConversionEntry &entry : item.entries) {
            const QString line = item.isList ? QString::number(entry.line) : QString();
            if (!entry.converted()) {
                out += csvRecord({time, direction, list, line, entry.amount, rule, QString(), QString(), QString(),
                                  QString(), recordText::failure(entry.failure)});
                continue;
            }
            out += csvRecord({time, direction, list, line, point(entry.amount), rule, point(entry.exact),
                              point(entry.result), point(entry.otherResult),
                              entry.otherDiffers() ? tr("yes") : QString(), QString()});
        }
        if (item.isList) {
            out += csvRecord({time, direction, list, QString(), QString(), rule, QString(),
                              point(item.totals.sumOfResults), QString(), QString(),
                              tr("Sum of the rounded results")});
            out += csvRecord({time, direction, list, QString(), point(item.totals.amountTotal), rule, QString(),
                              point(item.totals.convertedOnce), QString(), QString(),
                              tr("Total of the amounts, converted once")});
        }
    }
    return out;
}
