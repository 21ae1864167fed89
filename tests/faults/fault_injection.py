#!/usr/bin/env python3
"""A fault at every system call of one settings write, both ways of writing.

Runs settings_writer (one transaction: the shutdown save's four keys, or
those and a longer link) under strace once per call of each system call the
write makes, with the call failing (EIO, ENOSPC) or the writer killed at it
(SIGKILL). After every run the file must read as before or as after, hold no
NUL byte and keep its owner and mode; a reported failure must leave it byte
for byte as it was, a reported success must leave the new text.

  atomic:   root writes a user's file in a folder that takes new files
  in place: the user (setpriv, uid 4242) writes in a read-only folder

usage: fault_injection.py SETTINGS_WRITER [--quick]
Exit status 0 when nothing else came up, 1 otherwise, 77 when strace,
setpriv or root's rights are missing.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

USER = 4242
OLD = (b"; the user's\n[Web]\nLink=https://rates.example.org/old\n"
       b"[Window]\nTop=400\nLeft=300\nWidth=250\nHeight=120\n")
CASES = {
    "shrinks": ["Window", "Top", "5", "Window", "Left", "6", "Window", "Width", "7", "Window", "Height", "8"],
    "grows": ["Window", "Top", "5", "Window", "Left", "-1234567890", "Window", "Width", "7", "Window", "Height", "8",
              "Web", "Link", "https://rates.example.org/a/much/longer/address/than/before"],
}
# Calls that are not the write's own: memory, signals, the marker, the end.
NOT_THE_WRITE = {"getppid", "exit_group", "brk", "mmap", "munmap", "mprotect", "madvise", "futex",
                 "rt_sigaction", "rt_sigprocmask", "getrandom", "clock_gettime", "gettid", "getpid"}
FAULTS = ["error=EIO", "error=ENOSPC", "signal=KILL"]
LINE = re.compile(rb"^(?:\d+ +)?([a-z0-9_]+)\(")


def values(text):
    """The values of the keys the cases write, as the program reads them."""
    found = {}
    section = None
    for raw in text.split(b"\n"):
        line = raw.strip(b" \t\r")
        if line.startswith(b"["):
            section = line[1:line.find(b"]")].strip().lower() if b"]" in line else line[1:].strip().lower()
        elif b"=" in line and not line.startswith((b";", b"#")):
            key, value = line.split(b"=", 1)
            found.setdefault((section, key.strip().lower()), value.strip(b" \t"))
    return found


def run(writer, folder, edits, in_place, strace_args):
    target = os.path.join(folder, "valutor.ini")
    command = ["strace", "-f", "-qq"] + strace_args + [writer, target] + edits
    if in_place:
        command = ["setpriv", f"--reuid={USER}", f"--regid={USER}", "--clear-groups"] + command
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30).returncode


def prepare(folder, in_place):
    os.chmod(folder, 0o755)
    for name in os.listdir(folder):
        os.unlink(os.path.join(folder, name))
    target = os.path.join(folder, "valutor.ini")
    with open(target, "wb") as out:
        out.write(OLD)
    os.chown(target, USER, USER)
    os.chmod(target, 0o640)
    os.chown(folder, USER, USER)
    if in_place:
        os.chmod(folder, 0o555)
    return target


def calls_of_the_write(writer, folder, edits, in_place):
    """(syscall, number of its calls before the write, calls in the write), and the new text."""
    prepare(folder, in_place)
    with tempfile.NamedTemporaryFile() as log:
        os.chmod(log.name, 0o666)
        if run(writer, folder, edits, in_place, ["-o", log.name]) != 0:
            raise SystemExit("the write fails without a fault")
        names = [m.group(1).decode() for m in map(LINE.match, open(log.name, "rb").read().splitlines()) if m]
    with open(os.path.join(folder, "valutor.ini"), "rb") as f:
        new = f.read()
    mark = names.index("getppid")
    before = collections.Counter(names[:mark])
    during = collections.Counter(name for name in names[mark + 1:] if name not in NOT_THE_WRITE)
    return [(name, before[name], count) for name, count in sorted(during.items())], new


def judge(folder, status, new):
    target = os.path.join(folder, "valutor.ini")
    with open(target, "rb") as f:
        text = f.read()
    info = os.stat(target)
    if b"\0" in text or info.st_uid != USER or (info.st_mode & 0o7777) != 0o640:
        return "anything else"
    read = values(text)
    if status == 0:
        return "success" if text == new else "anything else"
    if status == 1:
        return "failure, old file" if text == OLD else "anything else"
    if status == 2:
        return "failure, file may be damaged"
    if status == -9:
        if read == values(OLD):
            return "killed, reads old"
        if read == values(new):
            return "killed, reads new"
    return "anything else"


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    writer = os.path.abspath(sys.argv[1])
    quick = "--quick" in sys.argv
    if os.geteuid() != 0 or not shutil.which("strace") or not shutil.which("setpriv"):
        print("needs root, strace and setpriv")
        return 77
    root = tempfile.mkdtemp(prefix="valutor-faults-")
    os.chmod(root, 0o755)
    folder = os.path.join(root, "config")
    os.mkdir(folder)
    others = []
    try:
        for in_place in (False, True):
            tally = collections.Counter()
            for case, edits in CASES.items():
                calls, new = calls_of_the_write(writer, folder, edits, in_place)
                for name, earlier, count in calls:
                    for nth in range(1, count + 1):
                        for fault in (FAULTS[-1:] if quick else FAULTS):
                            prepare(folder, in_place)
                            when = earlier + nth
                            status = run(writer, folder, edits, in_place,
                                         ["-o", "/dev/null", "-e", f"trace={name}",
                                          "-e", f"inject={name}:{fault}:when={when}"])
                            os.chmod(folder, 0o755)
                            verdict = judge(folder, status, new)
                            tally["runs"] += 1
                            tally[verdict] += 1
                            if verdict == "anything else":
                                others.append(f"{'in place' if in_place else 'atomic'} {case}: "
                                              f"{name} call {nth} {fault}: status {status}")
            print(f"{'in place' if in_place else 'atomic'}: " + ", ".join(
                f"{key} {tally[key]}" for key in ["runs", "success", "failure, old file",
                                                   "failure, file may be damaged", "killed, reads old",
                                                   "killed, reads new", "anything else"]))
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(root)
    for line in others:
        print(line)
    return 1 if others else 0


if __name__ == "__main__":
    sys.exit(main())
