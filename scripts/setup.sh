#!/usr/bin/env bash
# Installs the Debian packages the build needs and the locale its tests use, skipping what is already
# there.
set -euo pipefail
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# The compilers and CMake with the Ninja generator of the presets; GoogleTest for the tests; the Open
# Asset Import Library for scene reading; nlohmann-json for the simulated host's scripts and projects;
# zlib for the writer tests' archive checks; the C library's locale data for a locale with a decimal
# comma.
packages=(build-essential cmake ninja-build libgtest-dev libassimp-dev nlohmann-json3-dev zlib1g-dev locales)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A C locale with a decimal comma, under which the tests check that numbers are still written with a
# point. It is enabled in the list of locales the system generates, so that a later locale-gen keeps it.
commaLocale="de_DE.UTF-8"
# grep reads the whole list (no -q): under pipefail, a list cut short would fail the check.
hasCommaLocale() { locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; }
if ! hasCommaLocale; then
  echo "setup: generating the $commaLocale locale"
  if grep -sqx "# *$commaLocale UTF-8" /etc/locale.gen; then
    "${sudo_cmd[@]}" sed -i "s/^# *$commaLocale UTF-8\$/$commaLocale UTF-8/" /etc/locale.gen
  elif ! grep -sqx "$commaLocale UTF-8" /etc/locale.gen; then
    echo "$commaLocale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
  hasCommaLocale || { echo "setup: the $commaLocale locale could not be generated" >&2; exit 1; }
fi
