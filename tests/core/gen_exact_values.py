#!/usr/bin/env python3
"""Expected exact values of conversions, computed independently of the program.

Official rule: the amount as an exact decimal, divided (pounds to euro) or
multiplied (euro to pounds) by 0.585274 in exact decimal arithmetic, cut after
the tenth decimal, with an ellipsis where nonzero digits follow.
At a rate: the double the program computes (Python floats are IEEE doubles),
written with 10 decimals, fewer where its 17 significant digits end sooner.

Prints the rows of the table in tst_exactvalue.cpp.
"""
import math
from decimal import Decimal, getcontext, ROUND_DOWN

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

if __name__ == "__main__":
    for name, d, a in OFFICIAL_CASES:
        print(f'    official("{name}", ConversionDirection::{d}, "{a}", u"{official(d, a)}"_s);')
    for name, d, a, r in RATE_CASES:
        print(f'    atRate("{name}", ConversionDirection::{d}, "{a}", {r!r}, "{at_rate(d, a, r)}");')
