#!/usr/bin/env bash
# Installs the Debian packages the console, its simulator and its tests need,
# the tools that make and check the manual pages and the package, and clang
# 19, its sanitizer and fuzzer runtimes and the symbolizer for the sanitizer
# configuration, and Qt's further image format plugins (SVG among them),
# which desktop machines have and which the tests must run with.
# Idempotent and quiet; uses sudo when not run as root.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libsnmp-dev snmpd snmp libgtest-dev
  xvfb xauth imagemagick iproute2
  scdoc lintian desktop-file-utils appstream
  libqt6svg6 qt6-image-formats-plugins
  clang-19 libclang-rt-19-dev llvm-19
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
