/*
 * Turns amount texts into conversion entries, adds up pasted lists exactly, and keeps a bounded
 * history with helpers for CSV output. A list line goes from ListConversion to listEntry, which
 * tries plainAmount first and readDocumentAmount second; an amount read either way ends in
 * convertedPlain. A ConversionError during a conversion becomes a Failure in the entry, so one bad
 * line does not stop a list. ListConversion keeps its place in the text between calls of
 * convertSome, and take comes last because it moves the item out. The regional separator is
 * fetched on each use, so a change halfway through a list would mix two number forms.
 */
#include "core/record.h"

#include "core/csv.h"
#include "core/errors.h"
#include "core/regional.h"


#include <cmath>
#include <string>

#include "core/exactarithmetic.h"

namespace {

// Passed to ExactSum::text for sums and differences of results, so that they line up with results
// shown in cents.
constexpr int kCentDecimals = 2;

// Adds (or subtracts) a number text that the program wrote or read: an
// amount as converted, or a result.
void addText(exact::ExactSum &sum, const QString &text, QChar separator, bool subtract = false)
{
    const ExactDecimal value = exact::readDecimal(text, separator);
    if (subtract)
        sum.subtract(value);
    else
        sum.add(value);
}

} // namespace

ConversionEntry recordedEntry(const ConverterState &state, ConversionDirection direction, const QString &amount,
                              const QString &result)
{
    ConversionEntry entry;
    entry.amount = amount;
    entry.result = result;
    // Two separate try blocks: a failure of the exact value must not cost the entry the other
    // rule's result. Either failure just leaves its field empty, and the entry still counts as
    // converted because the result was already shown.
    try {
        entry.exact = exactValue(state, direction, amount);
    } catch (const ConversionError &) {
    }
    try {
        entry.otherResult = otherRuleResult(state, direction, amount);
    } catch (const ConversionError &) {
    }
    return entry;
}

ConversionEntry convertedEntry(const ConverterState &state, ConversionDirection direction, const QString &amount)
{
    try {
        // Handlers are tried in order, so the range handler stays ahead of the ConversionError
        // one; a broader handler placed first would report range failures as NotAnAmount.
        return recordedEntry(state, direction, amount, ruleResult(state, direction, amount));
    } catch (const AmountRangeError &) {
        ConversionEntry entry;
        entry.amount = amount;
        entry.failure = ConversionEntry::Failure::OutOfRange;
        return entry;
    } catch (const ConversionError &) {
        ConversionEntry entry;
        entry.amount = amount;
        entry.failure = ConversionEntry::Failure::NotAnAmount;
        return entry;
    }
}

namespace {

// LF and CR are left out on purpose: the callers test isLineEnd first. ASCII characters are
// settled by plain comparisons, and only those above 0x7f reach QChar::isSpace.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || (c >= u'\u000B' && c <= u'\u000C') || c == u'\u0085' || c == u'\u00A0'
           || (c > 0x7f && QChar::isSpace(c));
}

bool isLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

// The official result from the exact value, where the exact value shows
// it: rounded half away from zero at the cent, which the third decimal of
// the cut digits tells (x.xx5 exactly, or more, rounds away). Empty beyond
// 15 integer digits (the result's rate form lies that far out).
QString officialResultFromExact(const QString &exact, QChar separator)
{
    const qsizetype point = exact.indexOf(separator);
    const bool negative = exact.startsWith(u'-');
    const qsizetype integerStart = negative ? 1 : 0;
    // Needs the separator and at least three decimals after it, because the third one decides the
    // rounding. An empty return sends convertedPlain to ruleResult instead.
    if (point < 0 || point - integerStart > 15 || exact.size() < point + 4)
        return QString();
    // Joins the integer digits and two decimals without the sign, so rounding up the digits is
    // rounding away from zero for negative amounts too. "1463.185" gives "146318"; the third
    // decimal 5 makes it "146319", written as "1463.19".
    std::string cents = (exact.sliced(integerStart, point - integerStart) + exact.sliced(point + 1, 2)).toStdString();
    // A carry out of the top digit needs a new leading 1: "999.995" goes from "99999" to "00000",
    // then "100000", which is 1000.00.
    if (exact[point + 3].unicode() >= u'5' && exact::incrementDigits(cents))
        cents.insert(cents.begin(), '1');
    return exact::centsText(negative, cents, separator);
}

// A plain amount converted by the rule in force, with its exact value and
// the other rule's result: the official conversion worked out once.
ConversionEntry convertedPlain(const ConverterState &state, ConversionDirection direction, const QString &plain)
{
    const QChar separator = regionalSettings().decimalSeparator;
    ConversionEntry entry;
    try {
        if (state.official) {
            entry.exact = officialExactValue(direction, plain, separator);
            entry.result = officialResultFromExact(entry.exact, separator);
            if (entry.result.isEmpty())
                entry.result = ruleResult(state, direction, plain);
        } else {
            // The value computed once, as ConverterState computes it, then
            // rounded for the result and written for the exact value.
            const double value = rateConversion(direction, parseAmount(plain, separator), state.rate);
            entry.result = formatAmount(value);
            entry.exact = rateExactText(value, separator);
        }
    } catch (const AmountRangeError &) {
        entry.failure = ConversionEntry::Failure::OutOfRange;
        // The exact value may already be stored when a later step throws, so both texts are
        // cleared; a failed entry must not carry half a conversion.
        entry.exact.clear();
        entry.result.clear();
        return entry;
    } catch (const ConversionError &) {
        entry.failure = ConversionEntry::Failure::NotAnAmount;
        entry.exact.clear();
        entry.result.clear();
        return entry;
    }
    // The other rule is only a comparison: when it fails, otherResult stays empty, otherDiffers()
    // is false and the entry remains converted.
    try {
        entry.otherResult = otherRuleResult(state, direction, plain);
    } catch (const ConversionError &) {
    }
    return entry;
}

// A reading of an ambiguous text, written with a point, as a reader sees
// it: decimals without trailing zeros, the regional separator.
QString shownReading(const QString &reading, QChar separator)
{
    QString out = reading;
    // Zeros are cut only behind a point: "1.250" becomes "1.25", while the grouped reading "15000"
    // must keep its zeros. The point itself stops the loop, and goes too when no decimals are
    // left.
    if (out.contains(u'.')) {
        while (out.endsWith(u'0'))
            out.chop(1);
        if (out.endsWith(u'.'))
            out.chop(1);
    }
    out.replace(u'.', separator);
    return out;
}

// A cell that is a plain amount, as most pasted from a spreadsheet are:
// "-", digits, and a separator with digits, nothing else, and no point or
// comma that the document reading would take for grouping or find
// ambiguous ("1.250"). The same plain amount as that reading gives, without
// taking the text apart; empty for any other cell.
QString plainAmount(QStringView cell, DecimalHint hint, QChar separator)
{
    const qsizetype size = cell.size();
    qsizetype i = size > 0 && cell[0] == u'-' ? 1 : 0;
    const qsizetype integerStart = i;
    while (i < size && cell[i] >= u'0' && cell[i] <= u'9')
        ++i;
    const qsizetype integerDigits = i - integerStart;
    // Cells such as ".5", "-" or one with a leading blank or currency sign stop here and are left
    // to the document reading.
    if (integerDigits == 0)
        return QString();
    if (i == size)
        return cell.toString();
    const QChar mark = cell[i];
    // Without a hint either mark is accepted here; the three-digit test below then turns away the
    // texts that could be grouped.
    const bool decimalMark = hint == DecimalHint::Point   ? mark == u'.'
                             : hint == DecimalHint::Comma ? mark == u','
                                                          : (mark == u'.' || mark == u',');
    if (!decimalMark)
        return QString();
    const qsizetype fractionStart = ++i;
    while (i < size && cell[i] >= u'0' && cell[i] <= u'9')
        ++i;
    const qsizetype fractionDigits = i - fractionStart;
    if (i != size || fractionDigits == 0)
        return QString();
    // One to three integer digits, not starting with 0, before exactly three more could be a
    // grouped number. "1.250" is turned away, while "0.250" and "1250.125" pass. This holds even
    // with a hint, which leaves the decision to readDocumentAmount.
    if (fractionDigits == 3 && integerDigits <= 3 && cell[integerStart] != u'0')
        return QString();
    QString out = cell.toString();
    // The mark sits just before the fraction: in "12,44" fractionStart is 3, so index 2 is
    // replaced.
    out[fractionStart - 1] = separator;
    return out;
}

} // namespace

ConversionEntry listEntry(const ConverterState &state, ConversionDirection direction, QStringView cell,
                          DecimalHint hint)
{
    // Checked before any parsing, so an overlong cell costs only the copy of its first characters.
    if (cell.size() > kLongestAmountChars) {
        ConversionEntry entry;
        entry.amount = cell.left(kCutCellChars).toString() + QChar(u'\u2026');
        entry.failure = ConversionEntry::Failure::NotAnAmount;
        return entry;
    }
    const QChar separator = regionalSettings().decimalSeparator;
    if (QString plain = plainAmount(cell, hint, separator); !plain.isEmpty()) {
        ConversionEntry entry = convertedPlain(state, direction, plain);
        entry.readAs = std::move(plain);
        entry.amount = cell.toString();
        return entry;
    }
    const DocumentAmount read = readDocumentAmount(cell, hint);
    ConversionEntry entry;
    switch (read.status) {
    case DocumentAmount::Valid: {
        const DocumentCurrency source =
            direction == ConversionDirection::CypToEuro ? DocumentCurrency::Pound : DocumentCurrency::Euro;
        // An unmarked amount passes as the source currency. With CypToEuro the source is Pound, so
        // "€5" stops here unconverted.
        if (read.currency != DocumentCurrency::None && read.currency != source) {
            entry.failure = ConversionEntry::Failure::OtherCurrency;
            break;
        }
        const QString plain = read.plainText(separator);
        entry = convertedPlain(state, direction, plain);
        entry.readAs = plain;
        break;
    }
    case DocumentAmount::Ambiguous: {
        entry.failure = ConversionEntry::Failure::Ambiguous;
        // The reading that still has a point is the decimal one, and it must come first in
        // readings. For "1.250" the list is "1.25", "1250", and for "1,250" the swap gives the
        // same order.
        const bool pointDecimal = read.pointReading.contains(u'.');
        entry.readings = {shownReading(pointDecimal ? read.pointReading : read.commaReading, separator),
                          shownReading(pointDecimal ? read.commaReading : read.pointReading, separator)};
        break;
    }
    case DocumentAmount::NotAnAmount: {
        // Documents write no exponent; the amount fields read one.
        const bool exponent = cell.contains(u'e', Qt::CaseInsensitive);
        // A letter e is only a cheap sign of an exponent: a word containing one also goes to
        // convertedPlain and comes back as NotAnAmount, with readAs left empty.
        if (exponent) {
            const QString plain = cell.trimmed().toString();
            entry = convertedPlain(state, direction, plain);
            if (entry.converted())
                entry.readAs = plain;
        } else {
            entry.failure = ConversionEntry::Failure::NotAnAmount;
        }
        break;
    }
    }
    // Set last, because convertedPlain replaces the whole entry in the branches above.
    entry.amount = cell.toString();
    return entry;
}

// Defined here so that the header needs no exact arithmetic. The destructor is defined below it
// because unique_ptr needs the complete type to delete it.
struct ListConversion::Sums
{
    exact::ExactSum amounts;
    exact::ExactSum results;
};

ListConversion::ListConversion(const ConverterState &state, ConversionDirection direction, const QString &text,
                               const QDateTime &time, DecimalHint hint)
    : m_state(state), m_hint(hint), m_text(text), m_sums(std::make_unique<Sums>())
{
    m_item.time = time;
    m_item.direction = direction;
    m_item.rule = ConversionRule::of(state);
    m_item.isList = true;

    // One pass that only counts the lines that are not blank.
    const char16_t *c = reinterpret_cast<const char16_t *>(m_text.constData());
    const char16_t *const end = c + m_text.size();
    bool blank = true;
    // Must judge lines and blanks just as convertSome does, since m_lineCount is what ends its
    // loop. In "\r\n" the CR ends the line and the LF ends an empty one, which adds nothing.
    for (; c != end; ++c) {
        if (isLineEnd(*c)) {
            m_lineCount += blank ? 0 : 1;
            blank = true;
        } else if (blank && !isBlank(*c)) {
            blank = false;
        }
    }
    // Counts a last line that has no line end.
    m_lineCount += blank ? 0 : 1;
    m_item.entries.reserve(m_lineCount);
}

ListConversion::~ListConversion() = default;

void ListConversion::convertSome(qsizetype count)
{
    const QChar separator = regionalSettings().decimalSeparator;
    const char16_t *const text = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype size = m_text.size();
    // Blank lines do not count towards count but do advance m_lineNumber, so entries keep the line
    // numbers of the pasted text. Blank lines after the last amount are never scanned.
    for (qsizetype done = 0; done < count && m_next < m_lineCount;) {
        // The next line: its first cell and where it ends.
        const qsizetype start = m_position;
        qsizetype tab = -1;
        bool blank = true;
        qsizetype i = start;
        for (; i < size && !isLineEnd(text[i]); ++i) {
            if (text[i] == u'\t' && tab < 0)
                tab = i;
            // The whole line is tested, not the first cell: a line with an empty first cell and
            // text after the tab still gets an entry.
            if (blank && !isBlank(text[i]))
                blank = false;
        }
        // Steps over "\r\n" as one line end. For "12\tx\r\n7" i stops at 4 and the next line
        // starts at 6. After a last line without an end this points past the text, which is
        // harmless as no counted line is left.
        m_position = i < size && text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n' ? i + 2 : i + 1;
        ++m_lineNumber;
        if (blank)
            continue;
        const QStringView cell(text + start, (tab < 0 ? i : tab) - start);
        ConversionEntry entry = listEntry(m_state, m_item.direction, cell, m_hint);
        entry.line = m_lineNumber;
        if (entry.converted()) {
            ++m_item.totals.convertedLines;
            // Adds the amount as read, not as pasted, so grouping and currency marks never reach
            // the sum.
            addText(m_sums->amounts, entry.readAs, separator);
            addText(m_sums->results, entry.result, separator);
        } else {
            ++m_item.totals.failedLines;
        }
        m_item.entries.append(std::move(entry));
        ++m_next;
        ++done;
    }
}

HistoryItem ListConversion::take()
{
    // The full line count is enough for whatever remains, since the loop also stops at the last
    // counted line.
    convertSome(m_lineCount);
    const QChar separator = regionalSettings().decimalSeparator;
    ListTotals &totals = m_item.totals;
    totals.amountTotal = m_sums->amounts.text(0, separator);
    totals.sumOfResults = m_sums->results.text(kCentDecimals, separator);
    try {
        // Converting the exact total rounds once, where sumOfResults carries a rounding per line.
        // Two pound lines of "12.44" at the official rate give 21.26 each, 42.52 in sum, but 24.88
        // converted once gives 42.51.
        totals.convertedOnce = ruleResult(m_state, m_item.direction, totals.amountTotal);
    } catch (const ConversionError &) {
        totals.convertedOnce.clear();
    }
    // The item is moved out, so take() is good for one call per list.
    return std::move(m_item);
}

QString resultDifference(const QString &a, const QString &b)
{
    const QChar separator = regionalSettings().decimalSeparator;
    for (const QString *text : {&a, &b}) {
        // The rate form, marked by its E, is already rounded to significant digits, so no
        // difference in cents is given for it.
        if (text->isEmpty() || text->contains(u'E'))
            return QString();
    }
    exact::ExactSum difference;
    try {
        addText(difference, a, separator);
        addText(difference, b, separator, true);
    } catch (const ConversionError &) {
        return QString();
    }
    // Drops the sign, so the order of a and b does not matter.
    difference.makeAbsolute();
    return difference.text(kCentDecimals, separator);
}

qsizetype ConversionHistory::add(HistoryItem item)
{
    m_items.append(std::move(item));
    // The new item is appended before the oldest are dropped from the front, so with a limit of 0
    // it is dropped as well.
    const qsizetype dropped = std::max<qsizetype>(0, m_items.size() - m_maxItems);
    if (dropped > 0)
        m_items.remove(0, dropped);
    return dropped;
}

QByteArray csvRecord(const QStringList &fields)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        const QByteArray field = fields[i].toUtf8();
        // The view borrows from field, which lives until the end of this pass. Quoting after the
        // UTF-8 conversion works because a comma or quote byte never occurs inside a multibyte
        // character.
        const std::string quoted =
            csv::quoteField(std::string_view(field.constData(), static_cast<std::size_t>(field.size())), ',');
        out.append(quoted.data(), static_cast<qsizetype>(quoted.size()));
    }
    out += "\r\n";
    return out;
}

QString withPointDecimals(const QString &number)
{
    QString out = number;
    // A text without the separator, such as a whole number, comes back unchanged.
    out.replace(regionalSettings().decimalSeparator, QLatin1Char('.'));
    return out;
}
