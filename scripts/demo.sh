#!/usr/bin/env bash
# Sets up, builds and runs the main job on the bundled example: Scenova imports a scene in the
# simulated host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default >/dev/null
out="${DEMO_OUT:-$PWD/out/demo}"
mkdir -p "$out"
build/default/host/hostsim import examples/scenes/cube.obj --library "$out/library" \
  --prefs "$out/preferences" --data "$out/data"
