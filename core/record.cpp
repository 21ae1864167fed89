#include "core/record.h"

#include "core/csv.h"
#include "core/errors.h"
#include "core/regional.h"

#include <QRegularExpression>

#include <cstring>
#include <string>

// Exact sums of decimal texts.
#include <gmp.h>

namespace {

constexpr long kCentPower = -2;

// A decimal that adds exactly: sum x 10^power.
class ExactSum
{
public:
    ExactSum()
    {
        mpz_init(m_sum);
        mpz_init(m_term);
        mpz_init(m_scale);
    }
    ~ExactSum()
    {
        mpz_clear(m_sum);
        mpz_clear(m_term);
        mpz_clear(m_scale);
    }
    ExactSum(const ExactSum &) = delete;
    ExactSum &operator=(const ExactSum &) = delete;

    void add(const ExactDecimal &value)
    {
        if (value.digits.isEmpty())
            return;
        mpz_set_str(m_term, value.digits.constData(), 10);
        if (value.negative)
            mpz_neg(m_term, m_term);
        if (value.power < m_power) {
            mpz_ui_pow_ui(m_scale, 10, static_cast<unsigned long>(m_power - value.power));
            mpz_mul(m_sum, m_sum, m_scale);
            m_power = value.power;
        } else if (value.power > m_power) {
            mpz_ui_pow_ui(m_scale, 10, static_cast<unsigned long>(value.power - m_power));
            mpz_mul(m_term, m_term, m_scale);
        }
        mpz_add(m_sum, m_sum, m_term);
    }

    // The sum written plainly with at least minDecimals decimals (the sums
    // here have no more decimals than their terms).
    QString text(long minDecimals, QChar separator)
    {
        long power = m_power;
        if (power > -minDecimals) {
            mpz_ui_pow_ui(m_scale, 10, static_cast<unsigned long>(power + minDecimals));
            mpz_mul(m_sum, m_sum, m_scale);
            power = -minDecimals;
            m_power = power;
        }
        const bool negative = mpz_sgn(static_cast<mpz_srcptr>(m_sum)) < 0;
        mpz_abs(m_term, m_sum);
        std::string digits(mpz_sizeinbase(m_term, 10) + 2, '\0');
        mpz_get_str(digits.data(), 10, m_term);
        digits.resize(std::strlen(digits.data()));
        const auto decimals = static_cast<size_t>(-power);
        if (digits.size() <= decimals)
            digits.insert(0, decimals + 1 - digits.size(), '0');
        QString out;
        if (negative)
            out += QLatin1Char('-');
        const auto integerCount = static_cast<qsizetype>(digits.size() - decimals);
        out += QLatin1String(digits.data(), integerCount);
        if (decimals > 0) {
            out += separator;
            out += QLatin1String(digits.data() + integerCount, static_cast<qsizetype>(decimals));
        }
        return out;
    }

private:
    mpz_t m_sum;
    mpz_t m_term;
    mpz_t m_scale;
    long m_power = 0;
};

} // namespace

ConversionEntry recordedEntry(const ConverterState &state, ConversionDirection direction, const QString &amount,
                              const QString &result)
{
    ConversionEntry entry;
    entry.amount = amount;
    entry.result = result;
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

QList<ListLine> listLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QList<ListLine> lines;
    int number = 0;
    for (const QString &line : text.split(lineEnd)) {
        ++number;
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        lines.append({number, tab < 0 ? line : line.left(tab)});
    }
    return lines;
}

struct ListConversion::Sums
{
    ExactSum amounts;
    ExactSum results;
};

ListConversion::ListConversion(const ConverterState &state, ConversionDirection direction, const QString &text,
                               const QDateTime &time)
    : m_state(state), m_lines(listLines(text)), m_sums(std::make_unique<Sums>())
{
    m_item.time = time;
    m_item.direction = direction;
    m_item.rule = ConversionRule::of(state);
    m_item.isList = true;
    m_item.entries.reserve(m_lines.size());
}

ListConversion::~ListConversion() = default;

void ListConversion::convertSome(qsizetype count)
{
    const QChar separator = regionalSettings().decimalSeparator;
    const qsizetype end = std::min(m_lines.size(), m_next + count);
    for (; m_next < end; ++m_next) {
        const ListLine &line = m_lines[m_next];
        ConversionEntry entry = convertedEntry(m_state, m_item.direction, line.cell);
        entry.line = line.number;
        if (entry.converted()) {
            ++m_item.totals.convertedLines;
            m_sums->amounts.add(exactDecimal(entry.amount, separator));
            m_sums->results.add(exactDecimal(entry.result, separator));
        } else {
            ++m_item.totals.failedLines;
        }
        m_item.entries.append(std::move(entry));
    }
}

HistoryItem ListConversion::take()
{
    convertSome(m_lines.size());
    const QChar separator = regionalSettings().decimalSeparator;
    ListTotals &totals = m_item.totals;
    totals.amountTotal = m_sums->amounts.text(0, separator);
    totals.sumOfResults = m_sums->results.text(-kCentPower, separator);
    try {
        totals.convertedOnce = ruleResult(m_state, m_item.direction, totals.amountTotal);
    } catch (const ConversionError &) {
        totals.convertedOnce.clear();
    }
    return std::move(m_item);
}

qsizetype ConversionHistory::add(HistoryItem item)
{
    m_items.append(std::move(item));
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
    out.replace(regionalSettings().decimalSeparator, QLatin1Char('.'));
    return out;
}
