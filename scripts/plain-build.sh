#!/usr/bin/env bash
# Builds as someone outside our presets does: configured from the sources alone at Release (-O3)
# with the default generator, one deliverable (Scenova, with its scene reader) and the simulated
# host with the host's libraries. Warnings are errors here, as in every build of ours. CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/plain-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQB_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target Scenova hostsim
