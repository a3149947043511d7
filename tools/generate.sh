#!/bin/sh
# Builds the data generator in build-tools/ and writes every file of data/ and the
# desktop icons in packaging/icons/.
# Contact sheets for looking at the artwork go to build-tools/contact/.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tools"
mkdir -p "$build"
# Keep the build directory out of version control without touching the
# repository's own ignore file.
printf '*\n' > "$build/.gitignore"
cmake -S "$root/tools" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
mkdir -p "$build/contact"
QT_QPA_PLATFORM=offscreen "$build/kwintel_datagen" "$root/data" "$build/contact" "$root/tools/help" \
    "$root/packaging/icons"
