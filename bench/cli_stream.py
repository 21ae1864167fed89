#!/usr/bin/env python3
"""The command line on a stream, side by side in one run:

- valutor --to-eur reading 1,000,000 amounts on standard input;
- awk '{printf "%.2f\\n", $1/0.585274}' (binary floating point, inexact);
- bench/exact_rule.py (the exact rule with Python's decimal module).

The amounts are generated here: every length from 1 to 12 integer digits,
0 to 4 decimals, a quarter negative, and a tenth exact halves of a cent.
The programs alternate over the rounds so that all see the same machine.
Prints median wall times, the ratio to awk, valutor's peak resident memory
on 1,000,000 lines against 10 lines, and how many of awk's results differ
from the legal cent.

    python3 bench/cli_stream.py build/valutor [rounds] [lines]
"""
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
AWK = ["awk", '{printf "%.2f\\n", $1/0.585274}']


def amounts(count, seed=1103):
    generator = random.Random(seed)
    half = Decimal("0.00292637")  # 0.005 EUR exactly
    for _ in range(count):
        if generator.random() < 0.1:
            value = half * (2 * generator.randrange(10 ** generator.randint(1, 9)) + 1)
            text = str(value)
        else:
            digits = generator.randint(1, 12)
            text = str(generator.randrange(10 ** (digits - 1), 10 ** digits))
            decimals = generator.randint(0, 4)
            if decimals:
                text += "." + "".join(generator.choice("0123456789") for _ in range(decimals))
        if generator.random() < 0.25:
            text = "-" + text
        yield text + "\n"


def run(command, source, sink):
    """Wall time and peak resident memory (KiB) of one run."""
    with open(source, "rb") as stdin, open(sink, "wb") as stdout:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin, stdout=stdout, env=dict(os.environ, LC_ALL="C"))
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit("%s failed with status %d" % (command[0], status))
    return elapsed, usage.ru_maxrss


def main():
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    lines = int(sys.argv[3]) if len(sys.argv) > 3 else 1_000_000
    env_free = dict(os.environ)
    for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
        env_free.pop(variable, None)
    os.environ.clear()
    os.environ.update(env_free)

    commands = {
        "valutor --to-eur": [program, "--to-eur"],
        "awk": AWK,
        "python decimal": [sys.executable, os.path.join(HERE, "exact_rule.py")],
    }
    with tempfile.TemporaryDirectory() as work:
        big = os.path.join(work, "amounts.txt")
        small = os.path.join(work, "ten.txt")
        with open(big, "w") as file:
            file.writelines(amounts(lines))
        with open(small, "w") as file:
            file.writelines(amounts(10))

        times = {name: [] for name in commands}
        outputs = {name: os.path.join(work, name.split()[0] + ".out") for name in commands}
        peaks = []
        peaks_small = []
        for round_number in range(rounds):
            for name, command in commands.items():
                if name == "python decimal" and round_number > 0 and rounds > 2:
                    continue  # slow and only a reference: once is enough
                elapsed, peak = run(command, big, outputs[name])
                times[name].append(elapsed)
                if name.startswith("valutor"):
                    peaks.append(peak)
            peaks_small.append(run(commands["valutor --to-eur"], small, os.devnull)[1])

        with open(outputs["valutor --to-eur"]) as a, open(outputs["python decimal"]) as b:
            valutor_lines = a.read().splitlines()
            legal = b.read().splitlines()
        with open(outputs["awk"]) as c:
            awk_lines = c.read().splitlines()
        awk_off = sum(1 for x, y in zip(awk_lines, legal) if x != y and not (x == "-0.00" and y == "0.00"))
        awk_negative_zero = sum(1 for x in awk_lines if x == "-0.00")
        valutor_off = sum(1 for x, y in zip(valutor_lines, legal) if x != y)

        awk_median = statistics.median(times["awk"])
        print("%d lines, %d rounds (medians of wall time)" % (lines, rounds))
        for name in commands:
            median = statistics.median(times[name])
            print("  %-18s %8.3f s   %5.2fx awk" % (name, median, median / awk_median))
        big_peak = statistics.median(peaks)
        small_peak = statistics.median(peaks_small)
        print("valutor peak RSS: %d KiB on %d lines, %d KiB on 10 lines: %.3fx"
              % (big_peak, lines, small_peak, big_peak / small_peak))
        print("awk results that differ from the legal cent: %d of %d (%.3f%%), and %d written \"-0.00\""
              % (awk_off, lines, 100.0 * awk_off / lines, awk_negative_zero))
        print("valutor results that differ from the decimal script: %d" % valutor_off)
        return 1 if valutor_off else 0


if __name__ == "__main__":
    sys.exit(main())
