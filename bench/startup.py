#!/usr/bin/env python3
"""Start-up of Valutor against a bare Qt program that shows one message box.

Each run starts the program under Xvfb with a fresh settings folder and
measures the time until its first message box is on screen, and the peak
resident memory (VmHWM) at that moment. The two programs alternate so that
both see the same machine. Prints medians and ratios.

    python3 bench/startup.py build/valutor build/bench/bench_floor_messagebox [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_display():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write_fd), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    # Xvfb writes the number, then a line end; keep the pipe open until both.
    number = b''
    while not number.endswith(b'\n'):
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    number = number.decode().strip()
    return xvfb, ':' + number


def box_visible(env):
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Information$'],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def peak_memory_kib(pid):
    with open('/proc/%d/status' % pid) as status:
        for line in status:
            if line.startswith('VmHWM:'):
                return int(line.split()[1])
    return 0


def one_run(program, display):
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM='xcb')
        begin = time.perf_counter()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while not box_visible(env):
                if time.perf_counter() - begin > 20:
                    raise RuntimeError('%s showed no box' % program)
            elapsed = time.perf_counter() - begin
            memory = peak_memory_kib(process.pid)
        finally:
            process.kill()
            process.wait()
        return elapsed, memory


def measured_run(program, display, tries=3):
    # A start that never shows its box (a lost X connection under load) is
    # tried again rather than ending the whole comparison.
    for attempt in range(tries):
        try:
            return one_run(program, display)
        except RuntimeError:
            if attempt == tries - 1:
                raise


def main():
    program, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    xvfb, display = start_display()
    results = {program: [], floor: []}
    try:
        measured_run(program, display)  # warm the file cache
        measured_run(floor, display)
        for _ in range(runs):
            for candidate in (program, floor):
                results[candidate].append(measured_run(candidate, display))
    finally:
        xvfb.kill()
    medians = {}
    for candidate, samples in results.items():
        medians[candidate] = (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))
        print('%-45s time to first box %7.1f ms   peak memory %7.1f MiB' %
              (os.path.basename(candidate), medians[candidate][0] * 1000, medians[candidate][1] / 1024))
    print('ratio (valutor / floor): time %.2fx, memory %.2fx' %
          (medians[program][0] / medians[floor][0], medians[program][1] / medians[floor][1]))


if __name__ == '__main__':
    main()
