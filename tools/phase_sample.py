#!/usr/bin/env python3
"""CPU time and context switches of a running process while a phase lasts.

    tools/phase_sample.py PID STOPFILE

Samples every thread's /proc/PID/task/TID/schedstat and status every 0.2 s until STOPFILE
exists, and adds up each thread's growth between samples, so that a thread that ends during
the phase (Qt's pooled threads expire after 30 s) keeps what it did up to its last sample
instead of taking its whole history out of the sum. Prints: cpu% switches/s of the main
thread, switches/s of all threads.
"""
import glob
import os
import sys
import time


def switches(path):
    total = 0
    for line in open(path):
        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
            total += int(line.split()[1])
    return total


def sample(pid):
    tasks = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            cpu = int(open(f"{task}/schedstat").read().split()[0])
            tasks[os.path.basename(task)] = (cpu, switches(f"{task}/status"))
        except (OSError, ValueError, IndexError):
            pass
    return tasks


def main():
    pid, stop = sys.argv[1], sys.argv[2]
    last = sample(pid)
    start = time.monotonic()
    cpu = main_switches = all_switches = 0
    while True:
        done = os.path.exists(stop)
        now = sample(pid)
        for tid, (c, s) in now.items():
            c0, s0 = last.get(tid, (0, 0))  # a thread born in the phase counts from 0
            cpu += c - c0
            all_switches += s - s0
            if tid == pid:
                main_switches += s - s0
        last = {**last, **now}
        if done:
            break
        time.sleep(0.2)
    seconds = time.monotonic() - start
    print(f"{cpu / 1e9 / seconds * 100:.3f} {main_switches / seconds:.1f} {all_switches / seconds:.1f}")


if __name__ == "__main__":
    main()
