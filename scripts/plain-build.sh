#!/usr/bin/env bash
# Builds without our presets: configured from the sources alone at Release (-O3) with the default
# generator, as someone outside them would, one deliverable (Scenova, with its scene reader) and the
# simulated host with the host's libraries. Unlike such a build, which shows its warnings and goes
# on, this one makes them errors (-DQB_WERROR=ON, as every build of ours), so that a warning only a
# Release build shows fails CI, which runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/plain-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQB_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target Scenova hostsim
