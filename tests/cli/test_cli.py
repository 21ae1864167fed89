#!/usr/bin/env python3
"""The real program's command-line mode, run with no display.

    test_cli.py PROGRAM [LOCPATH]

Expected results come from Python's decimal module (the official rule) and
from Python's floats (the window's rule at a rate); CSV output is read back
with Python's csv module. LOCPATH, when given, holds the test locales
(de_DE.UTF-8 for --locale).
"""

import csv
import io
import os
import random
import subprocess
import sys
import tempfile
import unittest
from decimal import ROUND_HALF_UP, Decimal, localcontext

PROGRAM = None
LOCPATH = None
OFFICIAL = Decimal("0.585274")
NO_STORED_RATE = "valutor: no rate is stored in the settings file; the built-in rate 1.708601 applies\n"
REGULATION = "Reg. (EC) 1103/97 art. 4-5; 1 EUR = 0.585274 CYP (Reg. (EC) 1135/2007)"


def cents(value):
    text = str(value.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))
    return "0.00" if text == "-0.00" else text


def official(amount, to_euro=True):
    with localcontext() as context:
        context.prec = 400
        value = Decimal(amount)
        return cents(value / OFFICIAL if to_euro else value * OFFICIAL)


def at_rate(amount, rate, to_euro=True):
    value = float(amount) * rate if to_euro else float(amount) / rate
    # The result is judged on the double's 18 significant digits.
    with localcontext() as context:
        context.prec = 400
        return cents(Decimal("%.17e" % value))


def exact_before_rounding(amount, to_euro=True):
    with localcontext() as context:
        context.prec = 400
        value = Decimal(amount) / OFFICIAL if to_euro else Decimal(amount) * OFFICIAL
        shown = value.quantize(Decimal("1e-10"), rounding="ROUND_DOWN")
        text = "{:.10f}".format(shown)  # exact: a Decimal, never a float
        return text + ("\u2026" if shown != value else "")


class Run:
    def __init__(self, completed):
        self.status = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr

    @property
    def lines(self):
        return self.out.decode().splitlines()


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.folder.name, "home")
        os.mkdir(self.home)
        self.config = os.path.join(self.home, "config")

    def tearDown(self):
        self.folder.cleanup()

    def run_program(self, *arguments, stdin=b"", env=None, stdout=subprocess.PIPE, program=None):
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "LANG": "C.UTF-8",
        }
        environment.update(env or {})
        # stdin: bytes, or a descriptor to read.
        given = {"stdin": stdin} if isinstance(stdin, int) else {"input": stdin}
        completed = subprocess.run(program or [PROGRAM, *arguments], stdout=stdout, stderr=subprocess.PIPE,
                                   env=environment, timeout=60, **given)
        return Run(completed)

    def assertRun(self, run, status, out=None, err=None):
        self.assertEqual(run.status, status, run.err.decode(errors="replace"))
        if out is not None:
            self.assertEqual(run.out.decode(), out)
        if err is not None:
            self.assertEqual(run.err.decode(), err)

    # ----------------------------------------------------------- converting

    def test_arguments_both_ways(self):
        amounts = ["12.44", "1000000", "-2500", "0.00292637", "-0.00292637", " 12 ", "+5", "1e3", ".5",
                   "-0.001", "0", "123456789012.345678"]
        for flag, to_euro in (("--to-eur", True), ("--to-cyp", False)):
            with self.subTest(flag):
                run = self.run_program(flag, "--", *amounts)
                self.assertRun(run, 0, "".join(official(a.strip(), to_euro) + "\n" for a in amounts), "")

    def test_standard_input_streams_every_kind_of_amount(self):
        generator = random.Random(24)
        amounts = []
        for _ in range(3000):
            digits = generator.randint(1, 15)
            whole = str(generator.randrange(10 ** digits))
            decimals = "".join(generator.choice("0123456789") for _ in range(generator.randint(0, 8)))
            amounts.append(("-" if generator.random() < 0.3 else "") + whole + ("." + decimals if decimals else ""))
        # Exact halves of a cent both ways.
        amounts += [str(Decimal(2 * k + 1) * Decimal("0.00292637")) for k in range(50)]
        amounts += [str(Decimal(2 * k + 1) * Decimal("2500")) for k in range(10)]
        stdin = "".join(a + "\n" for a in amounts).encode()
        for flag, to_euro in (("--to-eur", True), ("--to-cyp", False)):
            with self.subTest(flag):
                run = self.run_program(flag, stdin=stdin)
                self.assertRun(run, 0, err="")
                self.assertEqual(run.lines, [official(a, to_euro) for a in amounts])

    def test_line_breaks_are_kept_and_the_last_line_needs_none(self):
        run = self.run_program("--to-eur", stdin=b"1\r\n100\n12.44")
        self.assertRun(run, 0)
        self.assertEqual(run.out, ("%s\r\n%s\n%s\n" % (official("1"), official("100"), official("12.44"))).encode())
        self.assertRun(self.run_program("--to-eur"), 0, "", "")

    def test_a_last_line_without_a_line_break_is_read_whole(self):
        # Clipboard text seldom ends in a line break; a last line longer
        # than the text before it, or than the first read, is still itself.
        far = "1" + "0" * 9 + "." + "1" * 300000
        explained = "%s CYP by the official EU rules: %s before rounding, %s EUR; %s"
        cases = [
            ("pounds to euro", ["--to-eur"], "1\n12345678", "%s\n%s\n" % (official("1"), official("12345678"))),
            ("euro to pounds", ["--to-cyp"], "5\n2500000.00",
             "%s\n%s\n" % (official("5", False), official("2500000.00", False))),
            ("explained", ["--to-eur", "--explain"], "1\n12345678",
             "".join(explained % (a, exact_before_rounding(a), official(a), REGULATION) + "\n"
                     for a in ("1", "12345678"))),
            ("document amount", ["--to-eur", "--document"], "1\nC\u00a3 1,234,567.89",
             "%s\n%s\n" % (official("1"), official("1234567.89"))),
            ("CSV record", ["--to-eur", "--csv=1", "--no-header"], "1\n12345678",
             "1,%s\n12345678,%s" % (official("1"), official("12345678"))),
            ("CR LF", ["--to-eur"], "1\r\n12345678\r", "%s\r\n%s\r\n" % (official("1"), official("12345678"))),
            ("far beyond the first read", ["--to-eur"], "1\n" + far, "%s\n%s\n" % (official("1"), official(far))),
            ("CSV far beyond the first read", ["--to-eur", "--csv=1", "--no-header"], "1\n" + far,
             "1,%s\n%s,%s" % (official("1"), far, official(far))),
        ]
        for name, flags, stdin, expected in cases:
            with self.subTest(name):
                self.assertRun(self.run_program(*flags, stdin=stdin.encode()), 0, expected, "")

    def test_results_of_any_size_show_every_cent(self):
        amounts = ["99999999999999999999", "-99999999999999999999", "1e17", "1e18", "1e300",
                   "123456789012345678901234567890.125", "0.585274e20"]
        for flag, to_euro in (("--to-eur", True), ("--to-cyp", False)):
            with self.subTest(flag):
                run = self.run_program(flag, "--", *amounts)
                self.assertRun(run, 0, "".join(official(a, to_euro) + "\n" for a in amounts), "")
        run = self.run_program("--to-eur", "--explain", "99999999999999999999")
        self.assertRun(run, 0, "99999999999999999999 CYP by the official EU rules: %s before rounding, %s EUR; %s\n"
                       % (exact_before_rounding("99999999999999999999"), official("99999999999999999999"), REGULATION))
        self.assertNotRegex(run.out.decode(), r"\dE\d")

    def test_a_rate_converts_below_ten_million_million(self):
        limit = ': at a rate, amounts and results must stay below 10000000000000 (10^13) to keep the cent\n'
        cases = [
            ("result just below", ["--to-eur", "--rate=2", "4999999999999.99"], 0, "9999999999999.98\n", ""),
            ("result at the limit", ["--to-eur", "--rate=2", "5000000000000"], 1, "",
             'valutor: "5000000000000"' + limit),
            ("euro result at the limit", ["--to-cyp", "--rate=0.5", "5e12"], 1, "", 'valutor: "5e12"' + limit),
            ("amount at the limit, small result", ["--to-eur", "--rate=0.001", "1e13"], 1, "",
             'valutor: "1e13"' + limit),
            ("explained", ["--to-eur", "--rate=2", "--explain", "1e20"], 1, "", 'valutor: "1e20"' + limit),
            ("stored rate", ["--to-eur", "--stored-rate", "99999999999999999999"], 1, "",
             NO_STORED_RATE + 'valutor: "99999999999999999999"' + limit),
            ("a line of the standard input", ["--to-eur", "--rate=2", "--", "-"], 1, "", 'line 2: "5e12"' + limit),
        ]
        for name, arguments, status, out, err in cases:
            with self.subTest(name):
                stdin = b"1\n5e12\n" if arguments[-1] == "-" else b""
                if stdin:
                    arguments = arguments[:-2]
                    out = "2.00\n"
                self.assertRun(self.run_program(*arguments, stdin=stdin), status, out, err)

    def test_rate_uses_the_windows_rule(self):
        amounts = ["12.44", "100", "1000.005", "-3.3", "2.675"]
        for rate in ("1.708601", "2", "0.5"):
            for flag, to_euro in (("--to-eur", True), ("--to-cyp", False)):
                with self.subTest(rate=rate, direction=flag):
                    run = self.run_program(flag, "--rate=" + rate, *amounts)
                    self.assertRun(run, 0, "".join(at_rate(a, float(rate), to_euro) + "\n" for a in amounts))

    def test_stored_rate_reads_the_file_once_and_never_writes(self):
        # No file: the built-in rate.
        run = self.run_program("--to-eur", "--stored-rate", "100")
        self.assertRun(run, 0, at_rate("100", 1.708601) + "\n")
        self.assertFalse(os.path.exists(self.config))

        os.mkdir(self.config)
        path = os.path.join(self.config, "valutor.ini")
        content = b"[Rate]\r\nLast=2.5\r\nDate=01/01/2008\r\n"
        with open(path, "wb") as file:
            file.write(content)
        os.chmod(self.config, 0o555)  # nothing may be created beside it
        try:
            for flag, to_euro in (("--to-eur", True), ("--to-cyp", False)):
                run = self.run_program(flag, "--stored-rate", "100", "3.3")
                self.assertRun(run, 0, at_rate("100", 2.5, to_euro) + "\n" + at_rate("3.3", 2.5, to_euro) + "\n", "")
        finally:
            os.chmod(self.config, 0o755)
        with open(path, "rb") as file:
            self.assertEqual(file.read(), content)
        self.assertEqual(os.listdir(self.config), ["valutor.ini"])

    def test_a_stored_rate_that_is_not_positive_gives_the_built_in_rate(self):
        os.mkdir(self.config)
        path = os.path.join(self.config, "valutor.ini")
        for stored in ("-5", "0", "-0.000001", "nan", "inf", "1e400", "abc"):
            with self.subTest(stored):
                content = ("[Rate]\r\nLast=%s\r\nDate=01/01/2008\r\n" % stored).encode()
                with open(path, "wb") as file:
                    file.write(content)
                run = self.run_program("--to-eur", "--stored-rate", "100")
                self.assertRun(run, 0, at_rate("100", 1.708601) + "\n",
                               'valutor: the stored rate "%s" is not a positive number; the built-in rate 1.708601 '
                               "applies\n" % stored)
                with open(path, "rb") as file:
                    self.assertEqual(file.read(), content)

    def test_stored_rate_says_which_rate_applies_and_explain_names_its_day(self):
        os.mkdir(self.config)
        path = os.path.join(self.config, "valutor.ini")
        built_in = "100 CYP at the rate 1.708601 EUR per CYP (the built-in rate): 170.8601000000 before rounding, " \
                   "170.86 EUR\n"
        cases = [
            ("a rate and its day", b"[Rate]\nLast=2.5\nDate=01/01/2008\n",
             "100 CYP at the rate 2.5 EUR per CYP (stored on 2008-01-01): 250.0000000000 before rounding, "
             "250.00 EUR\n", ""),
            ("a rate without a day", b"[Rate]\nLast=2.5\n",
             "100 CYP at the rate 2.5 EUR per CYP (stored with no date): 250.0000000000 before rounding, "
             "250.00 EUR\n", ""),
            ("no rate in its section", b"Last=abc\n", built_in, NO_STORED_RATE),
            ("a rate that is no number", b"[Rate]\nLast=abc\nDate=01/01/2008\n", built_in,
             'valutor: the stored rate "abc" is not a positive number; the built-in rate 1.708601 applies\n'),
        ]
        for name, content, out, err in cases:
            with self.subTest(name):
                with open(path, "wb") as file:
                    file.write(content)
                self.assertRun(self.run_program("--to-eur", "--stored-rate", "--explain", "100"), 0, out, err)

    def test_explain(self):
        run = self.run_program("--to-eur", "--explain", "12.44", "0.00292637")
        self.assertRun(run, 0)
        for line, amount in zip(run.lines, ["12.44", "0.00292637"]):
            self.assertEqual(line, "%s CYP by the official EU rules: %s before rounding, %s EUR; %s"
                             % (amount, exact_before_rounding(amount), official(amount), REGULATION))
        run = self.run_program("--to-cyp", "--explain", "2500")
        self.assertIn("1463.1850000000 before rounding, 1463.19 CYP; " + REGULATION, run.out.decode())
        run = self.run_program("--to-eur", "--rate=2", "--explain", "1.125")
        self.assertRun(run, 0, "1.125 CYP at the rate 2 EUR per CYP: 2.2500000000 before rounding, 2.25 EUR\n")

    def test_locale_separator_only_with_locale(self):
        if not LOCPATH:
            self.skipTest("no test locales")
        comma = {"LOCPATH": LOCPATH, "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}
        # Scripts get the same bytes whatever the locale.
        self.assertRun(self.run_program("--to-eur", "12.44", env=comma), 0, official("12.44") + "\n")
        # A comma amount that --locale or --document would read says so.
        cases = [
            (["12,44"], b"", comma, 'valutor: "12,44" is not an amount; with --locale or --document it reads as 12.44\n'),
            ([], b"1\n12,44\n", comma,
             'line 2: "12,44" is not an amount; with --locale or --document it reads as 12.44\n'),
            (["12,44"], b"", {}, 'valutor: "12,44" is not an amount; with --document it reads as 12.44\n'),
            (["1,2,3"], b"", comma, 'valutor: "1,2,3" is not an amount\n'),
            (["--document", "12,4,4"], b"", comma, 'valutor: "12,4,4" is not an amount\n'),
        ]
        for arguments, stdin, env, message in cases:
            with self.subTest(arguments=arguments, stdin=stdin):
                run = self.run_program("--to-eur", *arguments, stdin=stdin, env=env)
                self.assertEqual(run.status, 1)
                self.assertEqual(run.err.decode(), message)
        run = self.run_program("--to-eur", "--locale", "12,44", env=comma)
        self.assertRun(run, 0, official("12.44").replace(".", ",") + "\n")

    # ----------------------------------------------------------- documents

    def test_document_amounts(self):
        cases = [
            ("--to-eur", [], "\u039b\u039a1.000,00", official("1000.00")),
            ("--to-eur", [], "\u039b.\u039a.600,-", official("600")),
            ("--to-eur", [], "C\u00a3 1,234.56", official("1234.56")),
            ("--to-eur", [], "-\u00a312,44", official("-12.44")),
            ("--to-eur", [], "1\u00a0234,56 CYP", official("1234.56")),
            ("--to-cyp", [], "\u20ac 2.500,00", official("2500", False)),
            ("--to-cyp", [], "100 EURO", official("100", False)),
            ("--to-eur", ["--decimal=comma"], "\u00a315.000", official("15000")),
            ("--to-eur", ["--decimal=point"], "\u00a315.000", official("15")),
            # The hint settles only what is ambiguous.
            ("--to-eur", ["--decimal=comma"], "CYP 12.44", official("12.44")),
            ("--to-eur", ["--decimal=comma"], "C\u00a3 2,500.50", official("2500.50")),
            ("--to-eur", ["--decimal=point"], "\u039b\u039a1.000,00", official("1000.00")),
            ("--to-cyp", ["--decimal=point"], "\u20ac 12,50", official("12.50", False)),
            # Pounds and mils.
            ("--to-eur", [], "\u00a3247.500 mils", official("247.500")),
            ("--to-eur", [], "\u00a32,997.500 mils", official("2997.500")),
            ("--to-eur", [], "250 mils", official("0.250")),
            ("--to-eur", [], "250 \u03bc\u03b9\u03bb\u03c2", official("0.250")),
            ("--to-eur", ["--decimal=comma"], "\u00a3247.500 mils", official("247.500")),
        ]
        for flag, extra, text, expected in cases:
            with self.subTest(text):
                self.assertRun(self.run_program(flag, "--document", *extra, text), 0, expected + "\n", "")

    def test_document_errors(self):
        cases = [
            ("--to-eur", "\u00a315.000",
             '"\u00a315.000" is ambiguous: 15000 with --decimal=comma, 15.000 with --decimal=point\n'),
            ("--to-eur", "\u20ac5", '"\u20ac5" is in euro, not in Cyprus pounds\n'),
            ("--to-eur", "1,250", '"1,250" is ambiguous: 1.250 with --decimal=comma, 1250 with --decimal=point\n'),
            ("--to-cyp", "CYP 5", '"CYP 5" is in Cyprus pounds, not in euro\n'),
            ("--to-eur", "1.00.000", '"1.00.000" is not an amount\n'),
            ("--to-cyp", "\u20ac5 mils", '"\u20ac5 mils" is not an amount\n'),
            ("--to-cyp", "250 mils", '"250 mils" is in Cyprus pounds, not in euro\n'),
            ("--to-eur", "\u00a35.250",
             '"\u00a35.250" is ambiguous: 5250 with --decimal=comma, 5.250 with --decimal=point\n'),
        ]
        # An argument is quoted by itself; a line of the standard input is
        # named by its number.
        for flag, text, message in cases:
            with self.subTest(text):
                self.assertRun(self.run_program(flag, "--document", text), 1, "", "valutor: " + message)
                self.assertRun(self.run_program(flag, "--document", stdin=(text + "\n").encode()), 1, "",
                               "line 1: " + message)

    # ----------------------------------------------------------- CSV

    def csv_run(self, content, *arguments, status=0):
        run = self.run_program("--to-eur", *arguments, stdin=content)
        self.assertEqual(run.status, status, run.err.decode(errors="replace"))
        return run

    def test_csv_keeps_every_byte_and_adds_the_column(self):
        content = ('Date,Amount,Note\n'
                   '2007-12-31,12.44,"a ""quoted"", text"\n'
                   '2008-01-01,"1000","line one\nline two"\n'
                   '2008-01-02,-2500,\n').encode()
        run = self.csv_run(content, "--csv=Amount")
        expected = ('Date,Amount,Note,Amount (EUR)\n'
                    '2007-12-31,12.44,"a ""quoted"", text",%s\n'
                    '2008-01-01,"1000","line one\nline two",%s\n'
                    '2008-01-02,-2500,,%s\n') % (official("12.44"), official("1000"), official("-2500"))
        self.assertEqual(run.out.decode(), expected)
        # An independent reader sees the same fields plus the result.
        source = list(csv.reader(io.StringIO(content.decode(), newline="")))
        output = list(csv.reader(io.StringIO(run.out.decode(), newline="")))
        self.assertEqual([row[:-1] for row in output], source)
        self.assertEqual([row[-1] for row in output[1:]], [official(row[1]) for row in source[1:]])

    def test_csv_bom_crlf_semicolons_document_amounts(self):
        content = ('\ufeffDatum;Betrag;Text\r\n'
                   '31.12.2007;1.000,00;"x;y"\r\n'
                   '01.01.2008;"12,44";"zwei\r\nZeilen"\r\n').encode()
        run = self.csv_run(content, "--csv=2", "--document")
        expected = ('\ufeffDatum;Betrag;Text;Betrag (EUR)\r\n'
                    '31.12.2007;1.000,00;"x;y";%s\r\n'
                    '01.01.2008;"12,44";"zwei\r\nZeilen";%s\r\n') % (official("1000"), official("12.44"))
        self.assertEqual(run.out.decode(), expected)
        output = list(csv.reader(io.StringIO(run.out.decode("utf-8-sig"), newline=""), delimiter=";"))
        self.assertEqual(output[0], ["Datum", "Betrag", "Text", "Betrag (EUR)"])
        self.assertEqual(output[2][2], "zwei\r\nZeilen")

    def test_csv_no_header_tab_files_and_quoted_results(self):
        run = self.csv_run(b"a\t100\nb\t1\n", "--csv=2", "--no-header", "--separator=tab")
        self.assertEqual(run.out.decode(), "a\t100\t%s\nb\t1\t%s\n" % (official("100"), official("1")))
        first = os.path.join(self.folder.name, "first.csv")
        second = os.path.join(self.folder.name, "second.csv")
        with open(first, "wb") as file:
            file.write(b"Name,CYP\nx,1\n")
        with open(second, "wb") as file:
            file.write(b"Name,CYP\ny,2\n")
        run = self.run_program("--to-eur", "--csv=CYP", first, second)
        self.assertRun(run, 0, "Name,CYP,CYP (EUR)\nx,1,%s\ny,2,%s\n" % (official("1"), official("2")))
        # A result with a comma in a comma-separated file is quoted.
        if LOCPATH:
            comma = {"LOCPATH": LOCPATH, "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}
            run = self.run_program("--to-eur", "--locale", "--csv=1", "--no-header", stdin=b"1\n", env=comma)
            self.assertRun(run, 0, '1,"%s"\n' % official("1").replace(".", ","))

    def test_csv_errors(self):
        missing = os.path.join(self.folder.name, "missing.csv")
        cases = [
            (b"a,b\n1,2\n", ["--csv=c"], 'valutor: no column "c" in the header\n', "a,b\n"[:0]),
            (b"a,b\n1,2\n3\n4,5\n", ["--csv=b"], "line 3: no field 2 in this record\n", "a,b,b (EUR)\n1,2,%s\n"
             % official("2")),
            (b'a,b\n1,"2\n3,4\n', ["--csv=b"], "line 2: a quoted field never closes\n", "a,b,b (EUR)\n"),
            (b"a,b\n1,x\n", ["--csv=b"], 'line 2: "x" is not an amount\n', "a,b,b (EUR)\n"),
        ]
        for content, arguments, message, out in cases:
            with self.subTest(arguments=arguments, content=content):
                run = self.csv_run(content, *arguments, status=1)
                self.assertEqual(run.err.decode(), message)
                self.assertEqual(run.out.decode(), out)
        run = self.run_program("--to-eur", "--csv=1", missing)
        self.assertRun(run, 1, "")
        self.assertIn("missing.csv", run.err.decode())
        run = self.csv_run(b"a,b\n1,2\n3\n4,x\n5,6\n", "--csv=b", "--keep-going", status=1)
        self.assertEqual(run.out.decode(), "a,b,b (EUR)\n1,2,%s\n3,\n4,x,\n5,6,%s\n" % (official("2"), official("6")))
        self.assertEqual(run.err.decode(), 'line 3: no field 2 in this record\nline 4: "x" is not an amount\n')

    # ----------------------------------------------------------- errors

    def test_first_bad_amount_stops_and_keep_going_goes_on(self):
        stdin = b"1\n2\nabc\n4\n\n6\n"
        run = self.run_program("--to-eur", stdin=stdin)
        self.assertRun(run, 1, official("1") + "\n" + official("2") + "\n", 'line 3: "abc" is not an amount\n')
        run = self.run_program("--to-eur", "--keep-going", stdin=stdin)
        self.assertRun(run, 1, "%s\n%s\n\n%s\n\n%s\n" % (official("1"), official("2"), official("4"), official("6")),
                       'line 3: "abc" is not an amount\nline 5: "" is not an amount\n')
        run = self.run_program("--to-eur", "1", "2e400")
        self.assertRun(run, 1, official("1") + "\n", 'valutor: "2e400" is beyond the range of amounts\n')
        run = self.run_program("--to-eur", "--keep-going", "1", "abc", "2")
        self.assertRun(run, 1, "%s\n\n%s\n" % (official("1"), official("2")), 'valutor: "abc" is not an amount\n')

    def test_usage_errors_exit_2_with_one_line(self):
        cases = [
            ["--to-eur", "--to-cyp", "1"],
            ["--explain", "1"],
            ["--to-eur", "--bogus"],
            ["--to-eur", "--rate=0", "1"],
            ["--to-eur", "--rate=abc", "1"],
            ["--to-eur", "--rate=2", "--stored-rate", "1"],
            ["--to-eur", "--decimal=comma", "1"],
            ["--to-eur", "--document", "--decimal=both", "1"],
            ["--to-eur", "--separator=;", "1"],
            ["--to-eur", "--csv=x", "--separator=|"],
            ["--to-eur", "--csv=Amount", "--no-header"],
            ["--to-eur", "--csv=1", "--explain"],
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                run = self.run_program(*arguments)
                self.assertRun(run, 2, "")
                message = run.err.decode()
                self.assertEqual(message.count("\n"), 1, message)
                self.assertTrue(message.startswith("valutor: ") and "valutor --help" in message, message)

    def test_every_argument_with_a_dash_is_the_command_lines(self):
        # A mistyped or unknown option is answered on the command line, with
        # a display as without one; a negative amount after a mode is an
        # amount; Qt's own options still go to the window.
        with_display = {"DISPLAY": ":9999", "WAYLAND_DISPLAY": "no-such-wayland"}
        unknown = 'valutor: unknown option "%s" (see valutor --help)\n'
        cases = [
            ("a mistyped mode", ["--to-euro", "12"], 2, "", unknown % "--to-euro"),
            ("a short option", ["-h"], 2, "", unknown % "-h"),
            ("a short option after a mode", ["--to-eur", "-h", "12"], 2, "", unknown % "-h"),
            ("a mistyped option with a value", ["--to-eur", "--rates=2", "12"], 2, "", unknown % "--rates"),
            ("a switch given a value", ["--to-eur", "--explain=yes", "12"], 2, "",
             "valutor: --explain takes no value (see valutor --help)\n"),
            ("a value missing at the end", ["--to-eur", "12", "--rate"], 2, "",
             "valutor: --rate needs a value: --rate=R (see valutor --help)\n"),
            ("an amount without a mode", ["-5"], 2, "",
             "valutor: say which way: --to-eur or --to-cyp (see valutor --help)\n"),
            ("negative amounts after a mode", ["--to-eur", "-2500", "-.5", "-1e3"], 0,
             "".join(official(a) + "\n" for a in ("-2500", "-.5", "-1e3")), ""),
            ("a negative document amount", ["--to-eur", "--document", "-\u00a312,44"], 0, official("-12.44") + "\n", ""),
            ("a Qt option and an unknown one", ["-platform", "xcb", "--bogus"], 2, "", unknown % "--bogus"),
        ]
        for name, arguments, status, out, err in cases:
            for display in (False, True):
                with self.subTest(name, display=display):
                    run = self.run_program(*arguments, env=with_display if display else None)
                    self.assertRun(run, status, out, err)
        no_display = "valutor: no graphical display found; start it from a desktop session\n"
        for arguments in (["-platform", "xcb"], ["--platform", "xcb"], ["-style=fusion"], ["-reverse", "12"]):
            with self.subTest(arguments=arguments):
                self.assertRun(self.run_program(*arguments), 1, "", no_display)

    def test_a_value_follows_its_option_or_an_equals_sign(self):
        pairs = [
            (["--to-eur", "--rate=1.7", "12.44"], ["--to-eur", "--rate", "1.7", "12.44"]),
            (["--to-eur", "--document", "--decimal=comma", "\u00a315.000"],
             ["--to-eur", "--document", "--decimal", "comma", "\u00a315.000"]),
        ]
        for joined, apart in pairs:
            with self.subTest(apart=apart):
                expected = self.run_program(*joined)
                self.assertRun(expected, 0, err="")
                self.assertRun(self.run_program(*apart), 0, expected.out.decode(), "")
        content = b"a;Amount\nx;100\n"
        joined = self.csv_run(content, "--csv=Amount", "--separator=;")
        apart = self.csv_run(content, "--csv", "Amount", "--separator", ";")
        self.assertEqual(apart.out, joined.out)
        self.assertEqual(apart.out.decode(), "a;Amount;Amount (EUR)\nx;100;%s\n" % official("100"))

    def test_long_lines_and_binary_input(self):
        mebibyte = 1024 * 1024
        run = self.run_program("--to-eur", stdin=b"1\n" + b"1" * (mebibyte + 1) + b"\n2\n")
        self.assertRun(run, 1, official("1") + "\n", "line 2: longer than 1 MiB\n")
        # A line of exactly 1 MiB is read; its amount is beyond the range.
        run = self.run_program("--to-eur", stdin=b"0." + b"0" * (mebibyte - 3) + b"5\n")
        self.assertRun(run, 0, "0.00\n")
        run = self.run_program("--to-eur", "--csv=1", stdin=b"a\n\"" + b"x" * (mebibyte + 10) + b"\"\n")
        self.assertRun(run, 1, "a,a (EUR)\n", "line 2: a record longer than 1 MiB\n")
        # Stray bytes, a broken pair, a surrogate, overlong forms, beyond
        # U+10FFFF, a sequence cut by the line's end, after ASCII or not.
        for data in (b"1\n\xff\xfe\x00\x01\n", b"1\n\xc3\x28\n", b"1\n\xed\xa0\x80\n", b"1\n\xc0\xaf\n",
                     b"1\n5\xe0\x80\xaf\n", b"1\n\xf4\x90\x80\x80\n", b"1\n12\xe2\x82\n", b"1\n\x80\n"):
            with self.subTest(data=data):
                run = self.run_program("--to-eur", stdin=data)
                self.assertRun(run, 1, official("1") + "\n", "line 2: bytes that are not UTF-8\n")
        # A byte order mark that starts a line is no part of it; inside, it is.
        run = self.run_program("--to-eur", "--keep-going", stdin=b"\xef\xbb\xbf12\n1\xef\xbb\xbf\n")
        self.assertRun(run, 1, official("12") + "\n\n", 'line 2: "1\ufeff" is not an amount\n')
        run = self.run_program("--to-eur", stdin=b"1\x002\n")
        self.assertRun(run, 1, "", 'line 1: "1?2" is not an amount\n')
        with open("/dev/urandom", "rb") as random_bytes:
            noise = random_bytes.read(200000)
        for flags in (["--to-eur"], ["--to-eur", "--document", "--keep-going"], ["--to-cyp", "--csv=1"]):
            with self.subTest(flags=flags):
                run = self.run_program(*flags, stdin=noise)
                self.assertIn(run.status, (0, 1))

    def test_inputs_that_cannot_be_read(self):
        # A read at the start of a process's own memory fails with EIO.
        memory = os.open("/proc/self/mem", os.O_RDONLY)
        folder = os.open(self.folder.name, os.O_RDONLY)
        self.addCleanup(os.close, memory)
        self.addCleanup(os.close, folder)
        closed_input = ["sh", "-c", 'exec "$0" "$@" <&-', PROGRAM]
        cases = [
            ("a folder as a CSV file", ["--csv=1", self.folder.name], b"", self.folder.name + ": Is a directory"),
            ("EIO in a CSV file", ["--csv=1", "/proc/self/mem"], b"", "/proc/self/mem: Input/output error"),
            ("EIO in CSV standard input", ["--csv=1"], memory, "the standard input: Input/output error"),
            ("EIO in standard input", [], memory, "the standard input: Input/output error"),
            ("a folder as standard input", [], folder, "the standard input: Is a directory"),
            ("a folder as CSV standard input", ["--csv=1", "-"], folder, "the standard input: Is a directory"),
        ]
        for name, flags, stdin, reason in cases:
            with self.subTest(name):
                run = self.run_program("--to-eur", *flags, stdin=stdin)
                self.assertRun(run, 1, "", "valutor: cannot read %s\n" % reason)
        for flags in ([], ["--csv=1"]):
            with self.subTest("closed standard input", flags=flags):
                run = self.run_program(program=closed_input + ["--to-eur", *flags])
                self.assertRun(run, 1, "", "valutor: cannot read the standard input: Bad file descriptor\n")

    def test_outputs_that_cannot_be_written(self):
        reader, writer = os.pipe()
        os.close(reader)
        read_only = os.open("/dev/null", os.O_RDONLY)
        full = os.open("/dev/full", os.O_WRONLY)
        for descriptor in (writer, read_only, full):
            self.addCleanup(os.close, descriptor)
        many = b"1\n" * 1000000
        cases = [
            ("closed", dict(program=["sh", "-c", 'exec "$0" --to-eur 1000 >&-', PROGRAM]), "Bad file descriptor"),
            ("closed, help", dict(program=["sh", "-c", 'exec "$0" --help >&-', PROGRAM]), "Bad file descriptor"),
            ("read only", dict(stdout=read_only), "Bad file descriptor"),
            ("full", dict(stdout=full), "No space left on device"),
            ("full, a long stream stops", dict(stdout=full, stdin=many), "No space left on device"),
            ("full, CSV", dict(stdout=full, stdin=many, flags=["--csv=1"]), "No space left on device"),
            ("no reader", dict(stdout=writer, stdin=many), "Broken pipe"),
        ]
        for name, given, reason in cases:
            with self.subTest(name):
                flags = given.pop("flags", [])
                arguments = flags if "stdin" in given else [*flags, "1000"]
                run = self.run_program("--to-eur", *arguments, **given)
                self.assertRun(run, 1, err="valutor: cannot write the results: %s\n" % reason)

    def test_output_that_cannot_be_written(self):
        with open("/dev/full", "wb") as full:
            completed = subprocess.run([PROGRAM, "--to-eur", "1"], stdout=full, stderr=subprocess.PIPE,
                                       env={"HOME": self.home, "XDG_CONFIG_HOME": self.config}, timeout=60)
        self.assertEqual(completed.returncode, 1)
        self.assertIn(b"cannot write", completed.stderr)

    # ----------------------------------------------------------- help and language

    def test_help_lists_every_option(self):
        run = self.run_program("--help")
        self.assertRun(run, 0, err="")
        text = run.out.decode()
        self.assertTrue(text.startswith("Usage: valutor [--help | --version]\n"))
        for option in ("--to-eur", "--to-cyp", "--rate=R", "--stored-rate", "--explain", "--locale", "--document",
                       "--decimal=point|comma", "--csv=COLUMN", "--separator", "--no-header", "--keep-going",
                       "--version", "Exit status"):
            self.assertIn(option, text)
        # Where to read more, what the window's rule is, two examples, and
        # one rounding said one way.
        self.assertIn("man valutor", text)
        self.assertIn("The window's rule", text)
        self.assertEqual(text.count("\n  valutor --to-"), 2, text)
        self.assertIn("a half away from zero (-1463.185\ngives -1463.19)", text)
        self.assertNotIn("rounded up", text)
        # The options' help starts in one column.
        for line in text.splitlines():
            if line.startswith("  --") and not line.startswith("  --decimal"):
                self.assertEqual(line[21 - 1], " ", line)
                self.assertNotEqual(line[21], " ", line)
        self.assertRun(self.run_program("--version"), 0, "Valutor 1.1\n")
        self.assertEqual(os.listdir(self.home), [])

    def test_messages_follow_the_language_results_never_do(self):
        for language, words, line in (("el", "\u03b4\u03b5\u03bd \u03b5\u03af\u03bd\u03b1\u03b9 \u03c0\u03bf\u03c3\u03cc",
                                        "\u03b3\u03c1\u03b1\u03bc\u03bc\u03ae 2"),
                                       ("tr", "bir tutar de\u011fil", "sat\u0131r 2")):
            with self.subTest(language):
                environment = {"LANGUAGE": language, "LANG": "C.UTF-8"}
                run = self.run_program("--to-eur", "1", "abc", env=environment)
                self.assertEqual(run.status, 1)
                self.assertEqual(run.out.decode(), official("1") + "\n")
                self.assertIn(words, run.err.decode())
                self.assertIn('abc', run.err.decode())
                run = self.run_program("--to-eur", stdin=b"1\nabc\n", env=environment)
                self.assertEqual(run.status, 1)
                self.assertEqual(run.out.decode(), official("1") + "\n")
                self.assertIn(line, run.err.decode())
                self.assertIn('abc', run.err.decode())
                run = self.run_program("--help", env={"LANGUAGE": language, "LANG": "C.UTF-8"})
                self.assertNotIn("Converts between", run.out.decode())
                self.assertIn("--keep-going", run.out.decode())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    LOCPATH = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        os.environ.pop(variable, None)
    unittest.main(argv=sys.argv[:1], verbosity=2)
