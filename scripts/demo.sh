#!/usr/bin/env bash
# Sets up, builds and runs the main job on the bundled example: Scenova imports a scene in the
# simulated host, and the demo shows where the new library part is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only what the demo runs: the command-line host and the Scenova deliverable it loads.
cmake --preset default >/dev/null
cmake --build --preset default --target hostsim Scenova >/dev/null
out="${DEMO_OUT:-$PWD/out/demo}"
mkdir -p "$out"
build/default/host/hostsim import examples/scenes/cube.obj --library "$out/library" \
  --prefs "$out/preferences" --data "$out/data"
echo
found=0
while IFS= read -r data; do
  echo "Library part: $(dirname "$data")"
  found=1
done < <(find "$out/library" -name libpartdata.xml | sort)
if [ "$found" -eq 0 ]; then
  echo "No library part was written into $out/library"
  exit 1
fi
