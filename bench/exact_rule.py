#!/usr/bin/env python3
"""Pounds to euro by the official EU rules with Python's decimal module: one
amount per line on standard input, one result per line on standard output.
The exact reference of the command-line benchmark."""
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60
RATE = Decimal("0.585274")
CENT = Decimal("0.01")


def main():
    out = sys.stdout
    for line in sys.stdin:
        text = str((Decimal(line) / RATE).quantize(CENT, rounding=ROUND_HALF_UP))
        out.write(("0.00" if text == "-0.00" else text) + "\n")


if __name__ == "__main__":
    main()
