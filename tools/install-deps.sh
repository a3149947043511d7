#!/bin/sh
# Debian packages the data generator needs: Qt for drawing, giflib for the
# GIF writer, and the fonts the tile faces and labels are drawn with.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    cmake ninja-build g++ pkg-config \
    qt6-base-dev libgif-dev \
    fonts-noto-cjk fonts-liberation2 fontconfig
