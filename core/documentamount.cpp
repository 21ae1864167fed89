#include "core/documentamount.h"

#include <QList>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

// Characters that only ever group digits: a space, a no-break space (also
// the narrow one), an apostrophe (also the typographic one).
bool isGroupingOnly(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\'' || c == u'\u2019';
}

bool isPointOrComma(QChar c)
{
    return c == u'.' || c == u',';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

struct Mark
{
    QStringView text;
    DocumentCurrency currency;
};

// Longer marks first, so that "EURO" is not read as "EUR" and "O".
const Mark kMarks[] = {
    {u"\u039B.\u039A.", DocumentCurrency::Pound}, // Λ.Κ.
    {u"EURO", DocumentCurrency::Euro},
    {u"EUR", DocumentCurrency::Euro},
    {u"CYP", DocumentCurrency::Pound},
    {u"C\u00A3", DocumentCurrency::Pound},   // C£
    {u"\u039B\u039A", DocumentCurrency::Pound}, // ΛΚ
    {u"\u00A3", DocumentCurrency::Pound},    // £
    {u"\u20AC", DocumentCurrency::Euro},     // €
};

bool takeMarkAtFront(QStringView &text, DocumentCurrency &currency)
{
    for (const Mark &mark : kMarks) {
        if (text.startsWith(mark.text, Qt::CaseInsensitive)) {
            currency = mark.currency;
            text = text.mid(mark.text.size());
            return true;
        }
    }
    return false;
}

bool takeMarkAtBack(QStringView &text, DocumentCurrency &currency)
{
    for (const Mark &mark : kMarks) {
        if (text.endsWith(mark.text, Qt::CaseInsensitive)) {
            currency = mark.currency;
            text.chop(mark.text.size());
            return true;
        }
    }
    return false;
}

// "mils" or "μιλς" at the end, after an optional blank: the amount is
// written in pounds and mils (1,000 mils to the pound, before 1983).
bool takeMilsAtBack(QStringView &text)
{
    static constexpr QStringView kMils[] = {u"mils", u"\u03BC\u03B9\u03BB\u03C2"}; // mils, μιλς
    for (const QStringView word : kMils) {
        if (text.size() > word.size() && text.endsWith(word, Qt::CaseInsensitive)) {
            text.chop(word.size());
            text = trimmed(text);
            return true;
        }
    }
    return false;
}

// "-", the minus sign or "+".
bool takeSign(QStringView &text, bool &negative)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c != u'-' && c != u'\u2212' && c != u'+')
        return false;
    negative = c != u'+';
    text = text.mid(1);
    return true;
}

} // namespace

QString DocumentAmount::plainText(QChar separator) const
{
    QString out;
    out.reserve(integerDigits.size() + fractionDigits.size() + 2);
    if (negative)
        out += u'-';
    out += integerDigits;
    if (!fractionDigits.isEmpty()) {
        out += separator;
        out += fractionDigits;
    }
    return out;
}

DocumentAmount readDocumentAmount(QStringView text, DecimalHint hint)
{
    DocumentAmount result;
    QStringView rest = trimmed(text);

    // A sign and a mark in either order before the number, or the mark after.
    bool signTaken = takeSign(rest, result.negative);
    rest = trimmed(rest);
    const bool markInFront = takeMarkAtFront(rest, result.currency);
    rest = trimmed(rest);
    if (!signTaken)
        signTaken = takeSign(rest, result.negative);
    if (!markInFront) {
        takeMarkAtBack(rest, result.currency);
        rest = trimmed(rest);
    }
    // Mils are pounds only.
    result.mils = takeMilsAtBack(rest);
    if (result.mils) {
        if (result.currency == DocumentCurrency::Euro)
            return result;
        result.currency = DocumentCurrency::Pound;
    }

    // ",-" or ".-": whole units, and that character is the decimal one.
    bool wholeUnits = false;
    QChar decimal;
    if (rest.size() >= 2 && rest.back() == u'-' && isPointOrComma(rest[rest.size() - 2])) {
        if (result.mils)
            return result;
        decimal = rest[rest.size() - 2];
        wholeUnits = true;
        rest.chop(2);
    }

    // Digit groups and the single separators between them.
    QList<QStringView> groups;
    QList<QChar> separators;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && isDigit(rest[i]))
            continue;
        if (i == start) // empty group: nothing, a separator first or two in a row
            return result;
        groups.append(rest.mid(start, i - start));
        if (i < rest.size()) {
            if (!isPointOrComma(rest[i]) && !isGroupingOnly(rest[i]))
                return result;
            separators.append(rest[i]);
        }
        start = i + 1;
    }

    // Which separator, if any, is the decimal one: its index, or -1.
    qsizetype decimalAt = -1;
    const qsizetype last = separators.size() - 1;
    if (wholeUnits) {
        decimalAt = -1;
    } else if (last >= 0 && isPointOrComma(separators[last])) {
        const QChar candidate = separators[last];
        const bool repeated = separators.count(candidate) > 1;
        const QChar other = candidate == u'.' ? u',' : u'.';
        if (separators.contains(other)) {
            decimalAt = last; // "1.000,00", "1,234.56"
        } else if (repeated) {
            decimalAt = -1;   // "1.000.000"
        } else if (last > 0) {
            decimalAt = last; // "1 234,567": the space groups
        } else if (groups[1].size() != 3 || groups[0].size() > 3 || groups[0].front() == u'0') {
            decimalAt = last; // "12,5", "1234.567", "0.125": only a decimal reads so
        } else if (result.mils) {
            decimalAt = last; // "£247.500 mils": pounds and mils
        } else if (hint != DecimalHint::Unknown) {
            // Only here does the hint settle it.
            decimalAt = candidate == (hint == DecimalHint::Point ? u'.' : u',') ? last : -1;
        } else {
            result.status = DocumentAmount::Ambiguous;
            const QString grouped = groups[0].toString() + groups[1].toString();
            const QString decimal = groups[0].toString() + u'.' + groups[1].toString();
            result.pointReading = candidate == u'.' ? decimal : grouped;
            result.commaReading = candidate == u'.' ? grouped : decimal;
            return result;
        }
    }

    // The grouping: one character throughout, never the decimal one, a first
    // group of one to three digits and then groups of exactly three.
    const qsizetype groupingEnd = decimalAt >= 0 ? decimalAt : separators.size();
    for (qsizetype i = 0; i < groupingEnd; ++i) {
        if (separators[i] != separators[0] || separators[i] == decimal)
            return result;
        if (groups[i + 1].size() != 3)
            return result;
    }
    if (groupingEnd > 0 && groups[0].size() > 3)
        return result;

    for (qsizetype i = 0; i <= groupingEnd; ++i)
        result.integerDigits += groups[i];
    if (decimalAt >= 0)
        result.fractionDigits = groups[decimalAt + 1].toString();
    if (result.mils) {
        // Three decimals are the mils; a whole number counts mils.
        if (decimalAt >= 0 && result.fractionDigits.size() != 3)
            return result;
        if (decimalAt < 0) {
            QString count = result.integerDigits;
            if (count.size() < 4)
                count.prepend(QString(4 - count.size(), u'0'));
            result.integerDigits = count.left(count.size() - 3);
            result.fractionDigits = count.right(3);
        }
    }
    result.status = DocumentAmount::Valid;
    return result;
}

std::optional<QString> pastedDocumentAmount(QStringView text, DocumentCurrency fieldCurrency, QChar separator)
{
    const DocumentAmount amount = readDocumentAmount(text);
    if (amount.status != DocumentAmount::Valid || amount.currency == DocumentCurrency::None
        || amount.currency != fieldCurrency)
        return std::nullopt;
    return amount.plainText(separator);
}
