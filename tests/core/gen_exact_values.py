#!/usr/bin/env python3
"""Expected exact values of conversions, computed independently of the program.

Official rule: the amount as an exact decimal, divided (pounds to euro) or
multiplied (euro to pounds) by 0.585274 in exact decimal arithmetic, cut after
the tenth decimal, with an ellipsis where nonzero digits follow.
At a rate: the double the program computes (Python floats are IEEE doubles),
written with 10 decimals, fewer where its 17 significant digits end sooner.

Prints the rows of the tables in tst_exactvalue.cpp and the list totals of
tst_record.cpp.
"""
import math
from decimal import Decimal, getcontext, ROUND_DOWN, ROUND_HALF_UP

getcontext().prec = 2000
OFFICIAL = Decimal("0.585274")


def official(direction, amount):
    a = Decimal(amount)
    v = a / OFFICIAL if direction == "CypToEuro" else a * OFFICIAL
    cut = v.quantize(Decimal("1e-10"), rounding=ROUND_DOWN)
    text = f"{abs(cut):f}"
    if v < 0 and v != 0:
        text = "-" + text
    return text + ("\u2026" if cut != v else "")


def at_rate(direction, amount, rate):
    a = float(Decimal(amount))
    v = a * rate if direction == "CypToEuro" else a / rate
    decimals = 10
    if v != 0:
        decimals = min(max(16 - math.floor(math.log10(abs(v))), 0), 10)
    text = f"{v:.{decimals}f}"
    if text.startswith("-") and not any(c in "123456789" for c in text):
        text = text[1:]
    return text


OFFICIAL_CASES = [
    ("the court's pounds", "CypToEuro", "329276.72"),
    ("a line of the ledger", "CypToEuro", "12.44"),
    ("a round hundred", "CypToEuro", "100"),
    ("a negative amount", "CypToEuro", "-12.44"),
    ("zero has no sign", "CypToEuro", "-0"),
    ("an exponent", "CypToEuro", "1.5e3"),
    ("below the tenth decimal", "CypToEuro", "1e-12"),
    ("euro that end in a half cent", "EuroToCyp", "2500"),
    ("euro exact in six decimals", "EuroToCyp", "1000000"),
    ("a tiny negative euro amount", "EuroToCyp", "-0.0000001"),
    ("a large amount", "CypToEuro", "1.5e20"),
]
RATE_CASES = [
    ("a line of the ledger", "CypToEuro", "12.44", 1.708601),
    ("euro at the rate", "EuroToCyp", "100", 1.708601),
    ("a binary half that is not", "CypToEuro", "2.675", 1.0),
    ("a billion", "CypToEuro", "1000000000", 1.708601),
    ("beyond the double's decimals", "CypToEuro", "1e20", 1.708601),
    ("a tiny negative value", "CypToEuro", "-1e-12", 1.708601),
]


def long_list():
    """The 100,000-line list of tst_record.cpp: its text and expected totals."""
    lines = []
    for i in range(1, 100001):
        if i % 1000 == 0:
            lines.append("n/a")
        elif i % 500 == 0:
            lines.append("")
        else:
            lines.append(f"{Decimal(i * 7919 % 1000003) / 100:.2f}")
    return lines


def list_totals(lines, direction, rate=None):
    cent = Decimal("0.01")
    total = Decimal(0)
    rounded = Decimal(0)
    for text in lines:
        try:
            a = Decimal(text)
        except Exception:
            continue
        total += a
        if rate is None:
            v = a / OFFICIAL if direction == "CypToEuro" else a * OFFICIAL
        else:
            f = float(a) * rate if direction == "CypToEuro" else float(a) / rate
            # The program rounds the double's 18-significant-digit text.
            v = Decimal(f"{f:.17e}")
        rounded += v.quantize(cent, rounding=ROUND_HALF_UP)
    once = total / OFFICIAL if direction == "CypToEuro" else total * OFFICIAL
    if rate is not None:
        f = float(total) * rate if direction == "CypToEuro" else float(total) / rate
        once = Decimal(f"{f:.17e}")
    return total, rounded, once.quantize(cent, rounding=ROUND_HALF_UP)


if __name__ == "__main__":
    for name, d, a in OFFICIAL_CASES:
        print(f'    official("{name}", ConversionDirection::{d}, "{a}", u"{official(d, a)}"_s);')
    for name, d, a, r in RATE_CASES:
        print(f'    atRate("{name}", ConversionDirection::{d}, "{a}", {r!r}, "{at_rate(d, a, r)}");')
    # The list totals of tst_record.cpp: (amount total, sum of the rounded
    # results, total converted once).
    print(list_totals(["12.44", "27.91", "100"], "CypToEuro"))
    print(list_totals(["12.44", "27.91", "100"], "CypToEuro", 1.708601))
    print(list_totals(["12.44", "27.91", "100"], "EuroToCyp"))
    lines = long_list()
    print(sum(1 for x in lines if x and x != "n/a"), list_totals(lines, "CypToEuro"))
    print(list_totals(lines, "EuroToCyp", 1.708601))
