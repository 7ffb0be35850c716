#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping what is already there.
set -euo pipefail
# The compilers and CMake with the Ninja generator of the presets; GoogleTest for the tests; the Open
# Asset Import Library for scene reading; nlohmann-json for the simulated host's scripts and projects;
# zlib for the writer tests' archive checks.
packages=(build-essential cmake ninja-build libgtest-dev libassimp-dev nlohmann-json3-dev zlib1g-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
