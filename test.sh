#!/usr/bin/env bash
# Builds Kwintel (installing what is missing) and runs every test suite: the unit tests,
# the same unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, the Qt window
# tests and the end-to-end game under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
jobs="$(nproc)"

echo "== unit, window and end-to-end tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DKWINTEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "All test suites passed."
