#!/usr/bin/env python3
"""Regenerates tests/core/data/conversion_table.tsv.

The expected texts come from exact decimal arithmetic (Python's decimal and
fractions modules), independently of the C++ code under test:

  amount  TEXT          -> the double it reads as (float.hex), or "fail"/"range"
  format  DOUBLE(hex)   -> the two-decimal text
  rate    DOUBLE(hex)   -> the 15-digit rate text
  cyp     TEXT RATE     -> the EURO text for a pound amount, or "fail"
  eur     TEXT RATE     -> the pound text for a EURO amount, or "fail"

Run:  python3 tests/core/gen_conversion_table.py > tests/core/data/conversion_table.tsv
"""
import random
import re
import sys
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, getcontext
from fractions import Fraction

getcontext().prec = 2000
getcontext().Emax = 999999
getcontext().Emin = -999999

MAX_DOUBLE = Fraction(2) ** 1024 - Fraction(2) ** 971  # halfway to the next binade rounds to inf
GRAMMAR = re.compile(r'^ *([+-]?)(\d*)(?:(\.)(\d*))?(?:[eE]([+-]?)(\d*))? *$')


def exact_to_double(value):
    """Rounds an exact rational to the nearest double (ties to even)."""
    if value == 0:
        return 0.0
    sign = -1 if value < 0 else 1
    value = abs(value)
    if value >= Fraction(2) ** 1024 - Fraction(2) ** 970:
        return sign * float('inf')
    # Find exponent e with 2^e <= value < 2^(e+1).
    e = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** e > value:
        e -= 1
    e = max(e, -1022)
    scale = Fraction(2) ** (e - 52)
    q = value / scale
    n = q.numerator // q.denominator
    rem = q - n
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and n % 2 == 1):
        n += 1
    result = float(Fraction(n) * scale)
    return sign * result


def parse_amount(text, sep='.'):
    """The amount grammar; returns a float, or 'fail' / 'range'."""
    pattern = GRAMMAR.pattern.replace(r'(\.)', '(' + re.escape(sep) + ')')
    m = re.match(pattern, text)
    if not m:
        return 'fail'
    sign, intpart, point, frac, esign, edigits = m.groups()
    frac = frac or ''
    if not intpart and not point:
        return 'fail'
    # Exponent digits stop once the exponent reaches 500.
    exp = 0
    used = 0
    for ch in edigits or '':
        if exp >= 500:
            break
        exp = exp * 10 + int(ch)
        used += 1
    if edigits and used < len(edigits):
        return 'fail'
    if esign == '-':
        exp = -exp
    mantissa = Fraction(int(intpart + frac or '0'), 10 ** len(frac))
    value = mantissa * Fraction(10) ** exp
    d = exact_to_double(value)
    if d in (float('inf'), float('-inf')):
        return 'range'
    if sign == '-':
        d = -d
    return d


def digits18(x):
    """The value's decimal text to 18 significant digits (ties to even)."""
    d = Decimal(x)  # exact
    if d == 0:
        return d
    exp = d.adjusted()
    return d.quantize(Decimal(1).scaleb(exp - 17), rounding=ROUND_HALF_EVEN)


def rate_text(x, sep='.'):
    if x == 0:
        return '0'
    neg = x < 0
    d = digits18(abs(x))
    exp = d.adjusted()
    d = d.quantize(Decimal(1).scaleb(exp - 14), rounding=ROUND_HALF_UP)
    digits = str(d.as_tuple().digits and ''.join(map(str, d.as_tuple().digits))).rstrip('0') or '0'
    E = d.adjusted() + 1
    if E > 15 or E < -3:
        s = digits[0] + ((sep + digits[1:]) if len(digits) > 1 else '') + 'E' + str(E - 1)
    elif E <= 0:
        s = '0' + sep + '0' * (-E) + digits
    else:
        if len(digits) <= E:
            s = digits + '0' * (E - len(digits))
        else:
            s = digits[:E] + sep + digits[E:]
    return ('-' if neg else '') + s


def format_amount(x, sep='.'):
    if x == 0:
        return '0' + sep + '00'
    d = digits18(abs(x))
    r = d.quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    if r >= Decimal(10) ** 18:
        return rate_text(x, sep)
    text = '{:f}'.format(r)
    if '.' not in text:
        text += '.00'
    neg = x < 0 and r != 0
    return ('-' if neg else '') + text.replace('.', sep)


def convert(text, rate, to_euro):
    v = parse_amount(text)
    if not isinstance(v, float):
        return 'fail'
    if to_euro:
        r = v * rate
    else:
        if rate == 0:
            return 'fail'
        r = v / rate
    if r != r or r in (float('inf'), float('-inf')):
        return 'fail'
    return format_amount(r)


def random_amount_text(rng):
    kind = rng.random()
    if kind < 0.45:
        # Typical typing: up to 10 digits with up to 3 decimals.
        whole = str(rng.randrange(0, 10 ** rng.randrange(1, 10)))
        text = whole
        if rng.random() < 0.6:
            text += '.' + ''.join(rng.choice('0123456789') for _ in range(rng.randrange(0, 4)))
    elif kind < 0.65:
        # Halves around the third decimal.
        text = '%d.%02d5' % (rng.randrange(0, 100000), rng.randrange(0, 100))
    elif kind < 0.85:
        mant = '%d.%d' % (rng.randrange(0, 1000), rng.randrange(0, 10 ** 6))
        text = mant + rng.choice('eE') + rng.choice(['', '+', '-']) + str(rng.randrange(0, 420))
    else:
        text = ''.join(rng.choice('0123456789.e+- ,') for _ in range(rng.randrange(1, 9)))
    if rng.random() < 0.15:
        text = rng.choice(['-', '+']) + text
    if rng.random() < 0.1:
        text = ' ' * rng.randrange(1, 3) + text + ' ' * rng.randrange(0, 3)
    return text


def random_double(rng):
    kind = rng.random()
    if kind < 0.3:
        return rng.randrange(-10 ** 8, 10 ** 8) / 1000.0 + rng.choice([0, 0.005, -0.005])
    if kind < 0.5:
        return float(Fraction(rng.randrange(-10 ** 7, 10 ** 7), 8))
    if kind < 0.8:
        return rng.uniform(-1, 1) * 10 ** rng.randrange(-8, 22)
    bits = rng.getrandbits(64)
    x = __import__('struct').unpack('<d', bits.to_bytes(8, 'little'))[0]
    if x != x or x in (float('inf'), float('-inf')):
        return 1.0
    return x


def main():
    rng = random.Random(20071)
    out = sys.stdout
    rates = [1.708601, 0.585274, 2.0, 1e-3, 123.456789]
    for _ in range(1500):
        text = random_amount_text(rng)
        v = parse_amount(text)
        out.write('amount\t%s\t%s\n' % (text, v.hex() if isinstance(v, float) else v))
    for _ in range(1500):
        x = random_double(rng)
        out.write('format\t%s\t%s\n' % (x.hex(), format_amount(x)))
        out.write('rate\t%s\t%s\n' % (x.hex(), rate_text(x)))
    for _ in range(1000):
        text = random_amount_text(rng)
        rate = rng.choice(rates)
        out.write('cyp\t%s\t%s\t%s\n' % (text, rate.hex(), convert(text, rate, True)))
        out.write('eur\t%s\t%s\t%s\n' % (text, rate.hex(), convert(text, rate, False)))


if __name__ == '__main__':
    main()
