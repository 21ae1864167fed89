/*
 * Builds a record of the conversion history in two shapes: lines of prose for reading and rows of
 * cells for files. forEachLine() walks the history once, hands each line with its kind and depth
 * to a visitor, and ends with the basis of the rules it met; plainText() is one such visitor.
 * forEachRow() walks the same items as table rows, which csv() and the spreadsheet writer consume.
 * The recordText functions word directions, rules, failures and counts for both walks. Prose shows
 * amounts through money() with the regional separators, while rows carry point decimals.
 */
#include "statement.h"

#include "core/conversion.h"
#include "core/settings.h"

#include "core/regional.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Two official rules are equal whatever rate they carry. Otherwise the rate must match, and so
// must whether a day was stored; the day itself is compared only when both have one. The statement
// uses this to explain a rule once, however many conversions used it.
bool sameRule(const ConversionRule &a, const ConversionRule &b)
{
    return a.official == b.official
           && (a.official
               || (a.rate == b.rate && a.rateDateStored == b.rateDateStored
                   && (!a.rateDateStored || a.rateDate == b.rateDate)));
}

// Currency codes are not translated, so they read the same in every language. This and
// targetCurrency() must stay mirror images, or amounts and results would be labelled with the
// wrong currency.
QString sourceCurrency(ConversionDirection direction)
{
    return direction == ConversionDirection::CypToEuro ? QStringLiteral("CYP") : QStringLiteral("EUR");
}

QString targetCurrency(ConversionDirection direction)
{
    return direction == ConversionDirection::CypToEuro ? QStringLiteral("EUR") : QStringLiteral("CYP");
}

// The numbers of a list's lines that did not convert.
QList<int> failedLines(const HistoryItem &item)
{
    // Holds the entries' own line numbers, not their positions, in the order of the list;
    // lineRanges() relies on that order to find runs.
    QList<int> numbers;
    for (const ConversionEntry &entry : item.entries) {
        if (!entry.converted())
            numbers.append(entry.line);
    }
    return numbers;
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
    // The rate is left out for the official rules, where it plays no part in telling rules apart
    // either.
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
    // Reached for None, so an entry that converted gets an empty reason.
    return QString();
}

// The fuller wording for one entry. It names the two possible amounts when there are exactly two
// readings, and the plain reason otherwise.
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
    // The mark is that of the currency converted to: when pounds go to euro, the offending mark is
    // the euro's.
    case ConversionEntry::Failure::OtherCurrency:
        //: A pasted amount whose currency mark is the one converted to.
        return toEuro ? Statement::tr("marked in euro") : Statement::tr("marked in pounds");
    default:
        return failure(entry.failure);
    }
}

QString amount(const ConversionEntry &entry)
{
    // The reading is added only when it tells something new: none stored, or one equal to the
    // text, gives the text alone.
    if (entry.readAs.isEmpty() || entry.readAs == entry.amount)
        return entry.amount;
    //: %1 is an amount as pasted ("ΛΚ1.000,00"), %2 the plain amount it was read as ("1000.00").
    return Statement::tr("%1 (read as %2)").arg(entry.amount, entry.readAs);
}

// There are four outcomes: empty for a line that did not convert, "out of range" when the other
// rule has no result, the result with a remark when the two differ, and the bare result when they
// agree. The conversion test comes first, since a failed line would otherwise be called out of
// range.
QString otherResult(const ConversionEntry &entry)
{
    if (!entry.converted())
        return QString();
    if (entry.otherResult.isEmpty())
        return Statement::tr("out of range");
    if (entry.otherDiffers()) {
        const QString difference = resultDifference(entry.otherResult, entry.result);
        // No difference could be given, so the remark says only that the results differ.
        if (difference.isEmpty())
            //: %1 is the result by the rule not in force, which differs from the result shown.
            return Statement::tr("%1 (differs)").arg(entry.otherResult);
        //: %1 is the result by the rule not in force, %2 how far it lies from the result shown (0.01).
        return Statement::tr("%1 (differs by %2)").arg(entry.otherResult, difference);
    }
    return entry.otherResult;
}

QString listCount(const HistoryItem &item, bool everyLine)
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
    QString named;
    if (everyLine) {
        named = Statement::lineRanges(failedLines(item));
    } else {
        QStringList numbers;
        for (const ConversionEntry &entry : item.entries) {
            if (entry.converted())
                continue;
            // With 15 failed lines the loop stops after twelve, and the text ends in "and 3 more".
            if (numbers.size() == kNumbersNamed)
                break;
            numbers << QString::number(entry.line);
        }
        named = numbers.join(QStringLiteral(", "));
        if (totals.failedLines > kNumbersNamed)
            //: %1 is a list of line numbers, %2 how many more lines did not convert.
            named = Statement::tr("%1 and %2 more").arg(named).arg(totals.failedLines - kNumbersNamed);
    }
    // One failed line yields a single number in either form, so the singular wording fits both.
    if (totals.failedLines == 1)
        //: %1 lines converted of %2; %3 the number of the one line that did not convert.
        return Statement::tr("Converted %1 of %2 lines; line %3 did not.").arg(totals.convertedLines).arg(lines).arg(named);
    //: %1 lines converted of %2; %3 the numbers of the lines that did not convert.
    return Statement::tr("Converted %1 of %2 lines; lines %3 did not.")
        .arg(totals.convertedLines)
        .arg(lines)
        .arg(named);
}

// Only a count of one takes the singular; an empty list reads "List of 0 lines".
QString listOfLines(qsizetype count)
{
    if (count == 1)
        return Statement::tr("List of 1 line");
    //: %1 is the number of lines of a list of amounts, more than one or none.
    return Statement::tr("List of %1 lines").arg(count);
}

// The short regional form, without an offset. Statement::isoDateTime() gives the unambiguous one
// that the statement uses.
QString dateTime(const QDateTime &time)
{
    return formatShortDate(time.date()) + QLatin1Char(' ') + time.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace recordText

Statement::Statement(const ConversionHistory &history, const QDateTime &made) : m_history(history), m_made(made)
{
}

namespace {

// "+02:00", "-03:30", "+00:00" (never "Z").
QString utcOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Date and time are parted by a space for readers. forEachRow() writes its own form with a "T", so
// a change here does not reach the files.
QString Statement::isoDateTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + utcOffset(time);
}

// Puts the currency in front of a number and groups its whole part by thousands. A text that is
// not a plain number, such as one that is already grouped, follows the currency unchanged. The
// pattern captures the sign, the whole digits, the decimals with their separator, and a closing
// ellipsis, so that only the digits are altered.
QString Statement::money(const QString &currency, const QString &number)
{
    const QChar decimal = regionalSettings().decimalSeparator;
    // Compiled once for each decimal separator in force.
    static QChar compiledFor;
    static QRegularExpression plain;
    // The separator can change while the program runs, so the pattern is rebuilt when it does. It
    // is escaped because a bare point would match any character.
    if (compiledFor != decimal || !plain.isValid() || plain.pattern().isEmpty()) {
        plain.setPattern(QStringLiteral("^([-+]?)([0-9]+)(%1[0-9]+)?(\u2026?)$")
                             .arg(QRegularExpression::escape(QString(decimal))));
        plain.optimize();
        compiledFor = decimal;
    }
    const QRegularExpressionMatch match = plain.match(number.trimmed());
    if (!match.hasMatch())
        return currency + QLatin1Char(' ') + number;
    // The locale's grouping, unless it is the decimal separator in force.
    QString group = QLocale().groupSeparator();
    // Grouping with the decimal separator would make the number unreadable, so a comma decimal
    // gets points between the thousands and any other gets commas.
    if (group.isEmpty() || group == QString(decimal))
        group = decimal == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",");
    QString digits = match.captured(2);
    // Works from the right so that the positions still to come do not shift: "1234567" becomes
    // "1234,567" and then "1,234,567". Three digits or fewer are left as they are.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, group);
    return currency + QLatin1Char(' ') + match.captured(1) + digits + match.captured(3) + match.captured(4);
}

QString Statement::lineRanges(const QList<int> &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        parts << (end == i ? QString::number(numbers[i])
                           : QStringLiteral("%1\u2013%2").arg(numbers[i]).arg(numbers[end]));
        // Goes on after the run, so each number is used once.
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString Statement::listAmount(const QString &currency, const ConversionEntry &entry)
{
    // With no separate reading, the pasted text is itself the amount.
    if (entry.readAs.isEmpty())
        return money(currency, entry.amount);
    const QString read = money(currency, entry.readAs);
    // "329,276.72" reads as it stands: no need to say so.
    // Nor does "CYP 12.44", which the statement writes as it was pasted.
    if (entry.readAs == entry.amount || read == money(currency, entry.amount)
        || read == QStringView(entry.amount).trimmed()
        || QStringView(read).sliced(currency.size() + 1) == QStringView(entry.amount).trimmed())
        return read;
    return tr("%1 (read as %2)").arg(entry.amount, read);
}

QString Statement::title() const
{
    return tr("Conversion Statement");
}

QString Statement::madeLine() const
{
    //: %1 is the date and time the statement was made, as 2027-01-04 04:18:36 +02:00.
    return tr("Made on %1").arg(isoDateTime(m_made));
}

qsizetype Statement::entryCount() const
{
    // Counts entries, not conversions: a list of 40 lines and one single amount make 41. Lines
    // that failed are included, and the total rows of forEachRow() are not.
    qsizetype count = 0;
    for (const HistoryItem &item : m_history.items())
        count += item.entries.size();
    return count;
}

// Hands out the statement line by line, in order, until the visitor returns false; the walk then
// stops at once and the result is false. True means that the visitor took every line. Each new
// line must therefore go through put() with its result tested, or a visitor that has stopped would
// be called again.
bool Statement::forEachLine(const std::function<bool(const Line &)> &visit) const
{
    using Kind = Line::Kind;
    const auto put = [&visit](Kind kind, int depth, const QString &text) { return visit({kind, depth, text}); };
    if (!put(Kind::Title, 0, title()) || !put(Kind::Body, 0, madeLine())
        || !put(Kind::Body, 0, QStringLiteral("Valutor %1").arg(QStringLiteral(VALUTOR_VERSION)))
        || !put(Kind::Body, 0, QString()))
        return false;

    // Filled in the order of first use and written out as the closing section. Every item adds its
    // rule here before its own lines are put, whether or not any of its lines converted.
    QList<ConversionRule> rulesUsed;
    // Numbers single amounts and lists in one sequence, unlike the list number of forEachRow(),
    // which counts lists only.
    int number = 0;
    for (const HistoryItem &item : m_history.items()) {
        ++number;
        if (std::none_of(rulesUsed.cbegin(), rulesUsed.cend(),
                         [&](const ConversionRule &r) { return sameRule(r, item.rule); }))
            rulesUsed.append(item.rule);
        const QString from = sourceCurrency(item.direction);
        const QString to = targetCurrency(item.direction);
        const auto anotherCent = [&](const ConversionEntry &entry) {
            //: %1 is the result by the other rule, %2 the result shown, each with its currency.
            return tr("The other rule gives another cent: %1 instead of %2.")
                .arg(money(to, entry.otherResult), money(to, entry.result));
        };
        const QString head = QStringLiteral("%1. %2   %3").arg(number).arg(isoDateTime(item.time),
                                                                 recordText::direction(item.direction));
        if (!item.isList) {
            // A single conversion must hold an entry, as first() may not be called on an empty
            // list. Its amount and result are written without asking whether it converted.
            const ConversionEntry &entry = item.entries.first();
            if (!put(Kind::Heading, 0, head) || !put(Kind::Body, 1, tr("Amount: %1").arg(money(from, entry.amount)))
                || !put(Kind::Body, 1, tr("Rule: %1").arg(recordText::rule(item.rule)))
                || !put(Kind::Body, 1, tr("Exact value before rounding: %1").arg(money(to, entry.exact)))
                || !put(Kind::Body, 1, tr("Result: %1").arg(money(to, entry.result)))
                || !put(Kind::Body, 1,
                         tr("By the other rule: %1")
                             .arg(entry.otherResult.isEmpty() ? tr("out of range") : money(to, entry.otherResult))))
                return false;
            // The extra sentence appears only where the rules disagree; the other rule's result is
            // given in any case.
            if (entry.otherDiffers() && !put(Kind::Body, 1, anotherCent(entry)))
                return false;
            continue;
        }
        if (!put(Kind::Heading, 0, head + QStringLiteral("   ") + recordText::listOfLines(item.entries.size()))
            || !put(Kind::Body, 1, tr("Rule: %1").arg(recordText::rule(item.rule))))
            return false;
        for (const ConversionEntry &entry : item.entries) {
            // The line number is filled in first, then the pasted text and the reason in one call.
            // A "%3" within the pasted text thus stays as it is and is not taken for a place to
            // fill.
            if (!entry.converted()) {
                //: %1 is the line number, %2 the line's text, %3 why it did not convert ("not an amount",
                //: "ambiguous: 15 or 15000 pounds", "marked in euro").
                if (!put(Kind::Body, 1,
                          tr("Line %1: %2 \u2014 %3")
                              .arg(entry.line)
                              .arg(entry.amount, recordText::failure(entry, item.direction))))
                    return false;
                continue;
            }
            QString other = entry.otherResult.isEmpty() ? tr("out of range") : money(to, entry.otherResult);
            if (entry.otherDiffers()) {
                // The difference lies between two results, so it carries the currency converted
                // to.
                const QString difference = resultDifference(entry.otherResult, entry.result);
                other = difference.isEmpty() ? tr("%1 (differs)").arg(other)
                                             : tr("%1 (differs by %2)").arg(other, money(to, difference));
            }
            //: %1 line number, %2 amount, %3 result, %4 exact value, %5 result by the other rule.
            if (!put(Kind::Body, 1,
                      tr("Line %1: %2 \u2192 %3 (exact %4; by the other rule %5)")
                          .arg(entry.line)
                          .arg(listAmount(from, entry), money(to, entry.result), money(to, entry.exact), other)))
                return false;
            // Depth 2 sets the remark under the line it belongs to.
            if (entry.otherDiffers() && !put(Kind::Body, 2, anotherCent(entry)))
                return false;
        }
        const ListTotals &totals = item.totals;
        if (!put(Kind::Body, 1, recordText::listCount(item, true)))
            return false;
        // Without a converted line there are no sums to show, and the count just written has said
        // so.
        if (totals.none())
            continue;
        // The sum of the results is in the target currency, the total of the amounts in the source
        // currency. That total may be too large to convert even though each line was not, hence
        // the "out of range".
        if (!put(Kind::Body, 1, tr("Sum of the rounded results: %1").arg(money(to, totals.sumOfResults)))
            //: %1 is the sum of the amounts of a list, %2 that sum converted.
            || !put(Kind::Body, 1,
                     tr("Total of the amounts (%1), converted once: %2")
                         .arg(money(from, totals.amountTotal),
                              totals.convertedOnce.isEmpty() ? tr("out of range")
                                                             : money(to, totals.convertedOnce))))
            return false;
        // By the official rules three lines of CYP 0.01 give EUR 0.02 each (0.01 / 0.585274 =
        // 0.0170...), together 0.06. Converted once, CYP 0.03 gives 0.0512..., which is EUR 0.05.
        if (totals.differ()
            && !put(Kind::Body, 1,
                     tr("The two totals differ: adding the rounded results is not the same as converting "
                        "the total once.")))
            return false;
    }

    if (!put(Kind::Body, 0, QString()) || !put(Kind::Heading, 0, tr("Basis of the rules used")))
        return false;
    // The order of the tests decides the wording. An official rule is settled before its rate is
    // looked at. A stored day comes before the comparison with the built-in rate, so a rate set by
    // the user is called stored even if it equals the built-in one; without a day, the same rate
    // is called built-in.
    for (const ConversionRule &rule : rulesUsed) {
        QString basis;
        if (rule.official) {
            basis = tr("Official EU rules: 1 EUR = 0.585274 CYP, Council Regulation (EC) No 1135/2007; "
                       "converted by Council Regulation (EC) No 1103/97, Articles 4 and 5: the rate used "
                       "as it stands, never inverted or rounded, and the result rounded once to the "
                       "nearest cent, a half away from zero.");
        } else if (rule.rateDateStored) {
            //: %1 is the rate in EURO per Cyprus pound, %2 the day it was set (2027-01-04).
            basis = tr("Rate %1: the stored rate, 1 CYP = %1 EUR, set on %2. This is not the method of "
                       "the regulations.")
                        .arg(rateText(rule.rate), rule.rateDate.toString(Qt::ISODate));
        } else if (rule.rate == kBuiltInRate) {
            //: %1 is the rate in EURO per Cyprus pound.
            basis = tr("Rate %1: the built-in rate, 1 CYP = %1 EUR, in force since no other rate was stored. "
                       "This is not the method of the regulations.")
                        .arg(rateText(rule.rate));
        } else {
            //: %1 is the rate in EURO per Cyprus pound.
            basis = tr("Rate %1: the stored rate, 1 CYP = %1 EUR, stored with no day. This is not the method "
                       "of the regulations.")
                        .arg(rateText(rule.rate));
        }
        if (!put(Kind::Body, 1, basis))
            return false;
    }
    // Each item leaves a rule behind, so no rules means an empty history.
    if (rulesUsed.isEmpty() && !put(Kind::Body, 1, tr("No conversions.")))
        return false;
    return true;
}

QString Statement::plainText() const
{
    QString text;
    // Indents three spaces for each depth, so a remark at depth 2 starts after six. The visitor
    // never stops the walk, and the result of forEachLine() can be ignored.
    forEachLine([&text](const Line &line) {
        text += QString(line.depth * 3, QLatin1Char(' '));
        text += line.text;
        text += QLatin1Char('\n');
        return true;
    });
    return text;
}

// Gives the header for both the CSV file and the spreadsheet. A new column needs a case here, or
// its header stays blank, as it does for a number outside the columns.
QString Statement::columnTitle(int column)
{
    switch (column) {
    case Time: return tr("Time");
    case Direction: return tr("Direction");
    case List: return tr("List");
    case LineNumber: return tr("Line");
    case Amount: return tr("Amount");
    //: The column of the amount a pasted text was read as and converted.
    case ReadAs: return tr("Read as");
    case AmountCurrency: return tr("Amount currency");
    case Rule: return tr("Rule");
    case Exact: return tr("Exact value");
    case Result: return tr("Result");
    case ResultCurrency: return tr("Result currency");
    case OtherResult: return tr("Other rule");
    case AnotherCent: return tr("Another cent");
    case Total: return tr("Total");
    case TotalCurrency: return tr("Total currency");
    case Note: return tr("Note");
    default: return QString();
    }
}

// Hands out one row for each entry and, after a list, rows for its totals. Unlike forEachLine() it
// cannot be stopped. Numbers are changed to point decimals here, so that a file reads the same
// whatever separator is in force.
void Statement::forEachRow(const std::function<void(const Row &)> &visit) const
{
    const auto point = [](const QString &number) { return withPointDecimals(number); };
    int listNumber = 0;
    for (const HistoryItem &item : m_history.items()) {
        // Holds the cells that an item's rows share: time, direction, rule and list number. Entry
        // and total rows start as copies, so nothing of one line carries over to the next.
        Row row;
        row.time = item.time;
        auto &cells = row.cells;
        // ISO 8601 as files carry it: "2027-01-04T04:18:36+02:00".
        cells[Time] = item.time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + utcOffset(item.time);
        cells[Direction] = recordText::direction(item.direction);
        cells[Rule] = point(recordText::rule(item.rule));
        // The counter goes up only for a list; a single amount leaves the cell empty and the
        // numbering without gaps.
        cells[List] = item.isList ? QString::number(++listNumber) : QString();
        const QString from = sourceCurrency(item.direction);
        const QString to = targetCurrency(item.direction);
        for (const ConversionEntry &entry : item.entries) {
            Row line = row;
            auto &c = line.cells;
            c[LineNumber] = item.isList ? QString::number(entry.line) : QString();
            c[AmountCurrency] = from;
            if (!entry.converted()) {
                // A line that failed keeps its text exactly as pasted and has no result cells; the
                // reason goes into the note.
                c[Amount] = entry.amount;
                c[Note] = recordText::failure(entry, item.direction);
            } else {
                const QString converted = entry.readAs.isEmpty() ? entry.amount : entry.readAs;
                line.amountIsNumber = converted == entry.amount;
                c[Amount] = line.amountIsNumber ? point(entry.amount) : entry.amount;
                c[ReadAs] = point(converted);
                c[Exact] = point(entry.exact);
                c[Result] = point(entry.result);
                c[ResultCurrency] = to;
                c[OtherResult] = point(entry.otherResult);
                c[AnotherCent] = entry.otherDiffers() ? tr("yes") : QString();
            }
            visit(line);
        }
        if (!item.isList)
            continue;
        // A total row leaves the line, amount and result cells empty and puts its figure in the
        // Total column. The count flag makes the spreadsheet show a whole number in place of two
        // decimals.
        const auto total = [&](const QString &figure, const QString &currency, const QString &note,
                               bool count = false) {
            Row totalRow = row;
            totalRow.totalIsCount = count;
            totalRow.cells[Total] = figure;
            totalRow.cells[TotalCurrency] = currency;
            totalRow.cells[Note] = note;
            visit(totalRow);
        };
        // Comes first and is written even if nothing converted, with a figure of 0 and a note that
        // says so. A number of lines has no currency.
        total(QString::number(item.totals.convertedLines), QString(), recordText::listCount(item, true), true);
        if (item.totals.none())
            continue;
        total(point(item.totals.sumOfResults), to, tr("Sum of the rounded results"));
        total(point(item.totals.amountTotal), from, tr("Total of the amounts"));
        // The row is kept when the total is out of range: its figure is empty and the note gives
        // the reason.
        if (item.totals.convertedOnce.isEmpty())
            total(QString(), to, tr("Total of the amounts, converted once: out of range"));
        else
            total(point(item.totals.convertedOnce), to, tr("Total of the amounts, converted once"));
    }
}

// The header and the rows list their cells in the same column order, so they line up. Nothing is
// put between the records here; the end of each has to come from csvRecord().
QByteArray Statement::csv() const
{
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << columnTitle(column);
    QByteArray out = csvRecord(header);
    forEachRow([&out](const Row &row) { out += csvRecord(QStringList(row.cells.cbegin(), row.cells.cend())); });
    return out;
}
