#!/usr/bin/env bash
# Builds Kwintel (installing what is missing) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh play
exec build/kwintel
