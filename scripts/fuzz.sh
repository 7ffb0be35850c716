#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the `fuzz` preset: Debian's clang with libFuzzer, address and
# undefined-behaviour sanitizers), writes each one's seed corpus and runs each for a bounded time,
# one after another on one core. Not part of CI.
#
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
#
# SECONDS per harness (default 60). Harnesses: fuzz_prefs_block fuzz_addon_prefs fuzz_project
# fuzz_script fuzz_part_xml fuzz_fbx_shading fuzz_scene_stream (default all). The corpus grows in build/fuzz/corpus/<harness>; a
# finding is saved in build/fuzz/findings/<harness>/ and ends the script with exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(fuzz_prefs_block fuzz_addon_prefs fuzz_project fuzz_script fuzz_part_xml fuzz_fbx_shading fuzz_scene_stream)

if ! dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "fuzz: needs the Debian packages clang and libclang-rt-14-dev" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2
build=build/fuzz
"$build/fuzz/fuzz_seeds" "$build/seeds"

status=0
for harness in "${harnesses[@]}"; do
  corpus="$build/corpus/$harness"
  findings="$build/findings/$harness"
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $harness for ${seconds}s"
  if ! "$build/fuzz/$harness" "$corpus" "$build/seeds/$harness" -max_total_time="$seconds" -timeout=25 \
       -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "fuzz: $harness found a fault; the input is in $findings" >&2
    status=1
  fi
done
exit $status
