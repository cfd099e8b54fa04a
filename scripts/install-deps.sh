#!/usr/bin/env bash
# Installs what building and testing the system needs on Debian. Safe to run
# again; skips the package manager when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsoci-dev sqlite3 libsqlite3-dev
  libyaml-cpp-dev rapidjson-dev libssl-dev openssl
  libasound2-dev libasound2-plugins alsa-utils
  libpng-dev libsystemd-dev libudev-dev
  zlib1g-dev console-setup-linux
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra fonts-material-design-icons-iconfont
  python3 python3-yaml socat python3-pyvisa-py
  python3-numpy python3-scipy sox
  tzdata
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The programs ask for queues deeper than a stock machine's limit of 10; they
# cope with less, but as root we can give them what the instrument has.
if [ "$(id -u)" -eq 0 ] && [ -w /proc/sys/fs/mqueue/msg_max ]; then
  [ "$(cat /proc/sys/fs/mqueue/msg_max)" -ge 2048 ] || echo 2048 > /proc/sys/fs/mqueue/msg_max 2>/dev/null || true
fi
