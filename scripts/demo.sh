#!/usr/bin/env bash
# Sets up, builds and runs the main job on the bundled example: Scenova imports a scene in the
# simulated host, and the demo shows where the new library part is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only what the demo runs: the command-line host and the Scenova deliverable it loads. The build
# shows its progress as it goes (Ninja's status line).
echo "demo: configuring build/default"
cmake --preset default >/dev/null
echo "demo: building hostsim and Scenova"
cmake --build --preset default --target hostsim Scenova
out="${DEMO_OUT:-$PWD/out/demo}"
# Each run imports into an empty library, so that a second run saves the part again rather than
# meeting the part of the first (the Library Part Exists dialog, which the demo does not answer).
rm -rf "$out/library"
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
