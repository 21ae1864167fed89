#!/usr/bin/env python3
"""Regenerates tests/core/data/official_table.tsv.

The official conversion by the euro regulations: pounds to euro divide by
0.585274, euro to pounds multiply by it, on the amount exactly as typed; the
result is rounded once to the cent, an exact half away from zero. The
expected texts come from Python's decimal module, independently of the C++
code under test, and every rounding is checked once more against exact
fractions.

Each line:  name  field  separator  text  expected
  field      "pound" (pounds to euro) or "euro" (euro to pounds)
  separator  the locale's decimal separator, "." or ","
  expected   the result text, or "fail" (not an amount, or beyond the
             double range)

Run:  python3 tests/core/gen_official_table.py > tests/core/data/official_table.tsv
"""
import os
import random
import re
import sys
from decimal import Decimal, Inexact, ROUND_HALF_UP, localcontext
from fractions import Fraction

sys.dont_write_bytecode = True  # leave no __pycache__ in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_conversion_table import GRAMMAR, parse_amount, random_amount_text  # noqa: E402

RATE = Decimal('0.585274')  # CYP per EURO, Council Regulation (EC) No 1135/2007
CENT = Decimal('0.01')
# From here on a value is beyond the double range (it rounds to infinity).
BEYOND_DOUBLE = Fraction(2) ** 1024 - Fraction(2) ** 970
RATE_FORM_FROM = Decimal(10) ** 18
PRECISION = 4000


def exact_amount(text, sep):
    """The decimal the text denotes, exactly; None when it is not an amount
    or lies beyond the double range (the reading rules of parseAmount)."""
    if not isinstance(parse_amount(text, sep), float):
        return None
    pattern = GRAMMAR.pattern.replace(r'(\.)', '(' + re.escape(sep) + ')')
    sign, intpart, _, frac, esign, edigits = re.match(pattern, text).groups()
    exponent = int((esign or '') + edigits) if edigits else 0
    return Decimal('%s%s.%sE%d' % (sign, intpart or '0', frac or '0', exponent))


def rounded(exact, approx, quantum):
    """approx (exact to PRECISION digits) rounded to quantum, half away from
    zero; checked against the exact fraction."""
    result = approx.quantize(quantum, rounding=ROUND_HALF_UP)
    error = abs(Fraction(result) - exact)
    half = Fraction(quantum) / 2
    assert error < half or (error == half and abs(Fraction(result)) > abs(exact)), (exact, result)
    return result


def official(text, to_euro, sep='.'):
    amount = exact_amount(text, sep)
    if amount is None:
        return 'fail'
    with localcontext() as ctx:
        ctx.prec = PRECISION
        ctx.Emax = 999999
        ctx.Emin = -999999
        approx = amount / RATE if to_euro else amount * RATE
        assert to_euro or not ctx.flags[Inexact]  # a product is always exact
        exact = Fraction(amount) / Fraction(RATE) if to_euro else Fraction(amount) * Fraction(RATE)
        cents = rounded(exact, approx, CENT)
        if abs(Fraction(cents)) >= BEYOND_DOUBLE:
            return 'fail'
        sign = '-' if cents < 0 else ''
        if abs(cents) >= RATE_FORM_FROM:
            # The rate form: 15 significant digits of the exact value.
            quantum = Decimal(1).scaleb(abs(approx).adjusted() - 14)
            general = abs(rounded(exact, approx, quantum))
            digits = ''.join(map(str, general.as_tuple().digits)).rstrip('0')[:15]
            exponent = general.adjusted()
            mantissa = digits[0] + (sep + digits[1:] if len(digits) > 1 else '')
            return '%s%sE%d' % (sign, mantissa, exponent)
        return sign + '{:f}'.format(abs(cents)).replace('.', sep)


def named_cases():
    """(name, field, separator, text) rows that show one rule each."""
    rows = [
        # The table of the issue that brought the rule in.
        ('legal cent: CYP 12.44', 'pound', '.', '12.44'),
        ('legal cent: EUR 27.91', 'euro', '.', '27.91'),
        ('legal cent: CYP 1000000', 'pound', '.', '1000000'),
        ('legal cent: EUR 1000000', 'euro', '.', '1000000'),
        ('legal cent: EUR 2500 is exactly CYP 1463.185', 'euro', '.', '2500'),
        # Exact halves go away from zero, both ways.
        ('exact half euro to pounds, negative', 'euro', '.', '-2500'),
        ('exact half euro to pounds, 7500', 'euro', '.', '7500'),
        ('exact half euro to pounds, written with an exponent', 'euro', '.', '2.5e3'),
        ('exact half euro to pounds, zeros after it', 'euro', '.', '12500.000'),
        ('just below a half euro to pounds', 'euro', '.', '2499.99999'),
        # Reading rules and zero.
        ('zero', 'pound', '.', '0'),
        ('lone point is zero', 'pound', '.', '.'),
        ('zero with a huge exponent', 'euro', '.', '0e499'),
        ('negative zero has no minus, pounds', 'pound', '.', '-0'),
        ('negative zero has no minus, euro', 'euro', '.', '-0.000'),
        ('negative lone point', 'euro', '.', '-.'),
        ('underflow to negative zero', 'pound', '.', '-1e-400'),
        ('tiny negative rounds to zero without a minus', 'pound', '.', '-0.001'),
        ('negative pounds', 'pound', '.', '-12.44'),
        ('negative euro', 'euro', '.', '-27.91'),
        ('blanks and plus sign', 'pound', '.', '  +12.44 '),
        ('exponent without digits', 'pound', '.', '1e'),
        ('more digits than a double holds', 'pound', '.', '0.1000000000000000055511151231257827'),
        ('value of the digits, not of the nearest double', 'euro', '.', '0.1000000000000000055511151231257827e3'),
        ('smallest subnormal', 'euro', '.', '4.9406564584124654e-324'),
        ('leading zeros count against the range', 'pound', '.', '0.000000000000000000001e320'),
        ('exact half with more digits than 64 bits hold', 'euro', '.', '2500.0000000000000000000000'),
        ('exact half pounds to euro with more digits than 64 bits hold', 'pound', '.', '0.0029263700000000000000000'),
        ('19 digits, pounds', 'pound', '.', '9999999999999999999'),
        ('19 digits, euro', 'euro', '.', '9999999999999999999'),
        ('20 digits, pounds', 'pound', '.', '99999999999999999999'),
        ('20 digits, euro', 'euro', '.', '-99999999999999999999'),
        ('19 digits, 9 decimals', 'euro', '.', '1234567890.123456789'),
        ('19 digits, 10 decimals', 'euro', '.', '123456789.0123456789'),
        ('19 digits times 10^5', 'pound', '.', '9999999999999999999e5'),
        ('19 digits times 10^6', 'pound', '.', '-9999999999999999999e6'),
        ('not an amount: letters', 'pound', '.', '12px'),
        ('not an amount: comma in a point locale', 'pound', '.', '1,5'),
        ('not an amount: empty', 'euro', '.', ''),
        ('not an amount: exponent stops at 500', 'pound', '.', '1e5000'),
        ('not an amount: sign alone', 'euro', '.', '-'),
        # The largest amounts the fields take: 13 characters typed.
        ('largest whole amount typed, pounds', 'pound', '.', '9999999999999'),
        ('largest whole amount typed, euro', 'euro', '.', '9999999999999'),
        ('largest negative amount typed, pounds', 'pound', '.', '-999999999999'),
        ('largest negative amount typed, euro', 'euro', '.', '-999999999999'),
        ('13 characters with cents, pounds', 'pound', '.', '9999999999.99'),
        ('13 characters with cents, euro', 'euro', '.', '9999999999.99'),
        ('largest amount typed, pounds: result beyond the double range', 'pound', '.', '1.7976931e308'),
        ('largest amount typed, euro', 'euro', '.', '1.7976931e308'),
        ('largest double, pounds: result beyond the double range', 'pound', '.', '1.7976931348623157e308'),
        ('largest double, euro', 'euro', '.', '1.7976931348623157e308'),
        ('largest pound amount whose result stays in range', 'pound', '.', '1.052e308'),
        ('amount beyond the double range', 'euro', '.', '2e308'),
        ('amount beyond the double range, pounds', 'pound', '.', '1.8e308'),
        # The rate form from 1e18 on, rounded from the exact value.
        ('1e18 pounds in the rate form', 'pound', '.', '1e18'),
        ('1e18 euro stays plain', 'euro', '.', '1e18'),
        ('exactly 1e18 euro', 'pound', '.', '585274e12'),
        ('just below 1e18 euro', 'pound', '.', '585273999999999999.99'),
        ('rounds up to 1e18 euro', 'pound', '.', '585273999999999999.999997'),
        ('negative rate form', 'euro', '.', '-1e300'),
        ('euro whose pounds round up to 1E18', 'euro', '.', '1708601441376175944.942027'),
        # A comma locale.
        ('comma locale: comma reads as the separator', 'pound', ',', '12,44'),
        ('comma locale: result written with a comma', 'euro', ',', '27,91'),
        ('comma locale: point is refused', 'pound', ',', '12.44'),
        ('comma locale: lone comma is zero', 'euro', ',', ','),
        ('comma locale: exact half', 'euro', ',', '-2500'),
        ('comma locale: rate form', 'pound', ',', '1e18'),
    ]
    # Pound amounts that are exactly half a cent of euro: h x 0.585274.
    for half in ['0.005', '0.015', '21.255', '1234.565', '-0.005', '-99.995', '9999999.995']:
        amount = Decimal(half) * RATE
        rows.append(('exact half pounds to euro, EUR %s' % half, 'pound', '.', '{:f}'.format(amount.normalize())))
        below = amount - Decimal('1e-8') if amount > 0 else amount + Decimal('1e-8')
        rows.append(('just below a half pounds to euro, EUR %s' % half, 'pound', '.',
                     '{:f}'.format(below.normalize())))
    # Rate-form results that are exactly half a unit of the 15th digit.
    sixteen = 1463185 * 1234567891  # 16 digits, the last a 5
    assert len(str(sixteen)) == 16 and sixteen % 10 == 5
    euro = 2500 * 1234567891  # x 0.585274 = sixteen / 1000
    rows.append(('rate form: exact half of the 15th digit, euro to pounds', 'euro', '.', '%de7' % euro))
    rows.append(('rate form: exact half of the 15th digit, negative', 'euro', '.', '-%de7' % euro))
    pounds = Decimal(sixteen) * RATE  # / 0.585274 = sixteen
    rows.append(('rate form: exact half of the 15th digit, pounds to euro', 'pound', '.',
                 '{:f}E5'.format(pounds.normalize())))
    return rows


def converted_back(rows):
    """Each result of up to 17 characters, converted the other way."""
    back = []
    for name, field, sep, text in rows:
        result = official(text, field == 'pound', sep)
        if result != 'fail' and 'E' not in result and len(result) <= 17 and len(result) > 13:
            other = 'euro' if field == 'pound' else 'pound'
            back.append(('back: ' + name, other, sep, result))
    return back


def random_cases(rng):
    rows = []
    for i in range(1500):
        # Amounts as people type them: up to 13 characters, up to 2 decimals.
        whole = rng.randrange(0, 10 ** rng.randrange(1, 11))
        text = str(whole) + rng.choice(['', '.%d' % rng.randrange(10), '.%02d' % rng.randrange(100)])
        rows.append(('typed %d' % i, rng.choice(['pound', 'euro']), '.', text))
    for i in range(1000):
        rows.append(('random %d' % i, rng.choice(['pound', 'euro']), '.', random_amount_text(rng)))
    return rows


def main():
    rng = random.Random(11352007)
    named = named_cases()
    rows = named + converted_back(named)
    typed = random_cases(rng)
    rows += typed + converted_back(typed)[:200]
    out = sys.stdout
    for name, field, sep, text in rows:
        out.write('%s\t%s\t%s\t%s\t%s\n' % (name, field, sep, text, official(text, field == 'pound', sep)))


if __name__ == '__main__':
    main()
