#!/usr/bin/env python3
"""RSS of a running process by kind of mapping, from /proc/PID/smaps.

    tools/smaps_breakdown.py PID

Kinds: Qt (libQt6* and the Qt plugins), the audio stack (SDL2, SDL2_mixer and every library
SDL2_mixer needs that Qt does not), other libraries, heap (the brk heap and anonymous
mappings), the window's shared-memory backing store (SysV or memfd segments), and the rest
(fonts, caches, stacks, ...).
"""
import re
import subprocess
import sys


def needed_closure(library):
    """The file names of every library `library` loads, itself included."""
    try:
        out = subprocess.run(["ldd", library], capture_output=True, text=True).stdout
    except OSError:
        return set()
    names = {library.rsplit("/", 1)[-1]}
    for line in out.splitlines():
        m = re.search(r"=>\s+(\S+)", line)
        if m:
            names.add(m.group(1).rsplit("/", 1)[-1])
    return names


def find_library(name):
    out = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if line.strip().startswith(name) and "x86-64" in line:
            return line.split("=>")[-1].strip()
    return None


def main():
    pid = sys.argv[1]
    mixer = find_library("libSDL2_mixer-2.0.so.0")
    qt = find_library("libQt6Widgets.so.6")
    audio = needed_closure(mixer) if mixer else set()
    if qt:
        audio -= needed_closure(qt)
    audio |= {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0"}
    sizes = {}
    kind = "rest"
    for line in open(f"/proc/{pid}/smaps"):
        head = line.split()
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            path = head[5] if len(head) > 5 else ""
            base = path.rsplit("/", 1)[-1]
            if "/SYSV" in path or path.startswith("/memfd:") or "/dev/shm/" in path:
                kind = "backing store (shm)"
            elif "libQt6" in base or "/qt6/plugins/" in path:
                kind = "Qt"
            elif any(base.startswith(a) for a in audio):
                kind = "audio stack"
            elif ".so" in base:
                kind = "other libraries"
            elif path in ("", "[heap]"):
                kind = "heap"
            else:
                kind = "rest"
        elif head and head[0] == "Rss:":
            sizes[kind] = sizes.get(kind, 0) + int(head[1])
    total = sum(sizes.values())
    for name in ("Qt", "other libraries", "heap", "audio stack", "backing store (shm)", "rest"):
        print(f"  {name:22s} {sizes.get(name, 0) / 1024:6.1f}")
    print(f"  {'total':22s} {total / 1024:6.1f}")


main()
