#!/usr/bin/env bash
# Installs what the armhf cross build and its emulated tests need on Debian:
# the cross compiler, qemu-user and the libraries as :armhf packages through
# multiarch. Safe to run again; skips the package manager when everything is
# there. The package manager's plan is simulated first and refused when it
# would remove or downgrade an installed package: a multiarch -dev package
# that cannot stand beside the host's must not take the host's away.
set -euo pipefail

packages=(
  g++-arm-linux-gnueabihf qemu-user
  libgtest-dev:armhf libgmock-dev:armhf
  libsoci-dev:armhf libsqlite3-dev:armhf libssl-dev:armhf
  libasound2-dev:armhf libpng-dev:armhf zlib1g-dev:armhf
  libsystemd-dev:armhf libudev-dev:armhf
  libcairo2-dev:armhf libfreetype-dev:armhf
  # libyaml-cpp-dev cannot be installed for two architectures at once (it
  # would remove the host's): the build takes the host's headers, which are
  # the same, and links this runtime library (cmake/armhf-toolchain.cmake).
  libyaml-cpp0.7:armhf
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ! dpkg --print-foreign-architectures | grep -qx armhf; then
  "${sudo_cmd[@]}" dpkg --add-architecture armhf
  "${sudo_cmd[@]}" apt-get update -qq
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

"${sudo_cmd[@]}" apt-get update -qq
plan="$(LC_ALL=C "${sudo_cmd[@]}" apt-get -s install --no-install-recommends "${missing[@]}")"
if grep -E '^Remv ' <<<"$plan" >&2 || grep -E '^Inst .*\[.*\] \(' <<<"$plan" | awk '
     { old = $3; new = $4; gsub(/[][()]/, "", old); gsub(/[][()]/, "", new)
       if (system("dpkg --compare-versions \"" old "\" gt \"" new "\"") == 0) { print; bad = 1 } }
     END { exit !bad }' >&2; then
  echo "install-deps-armhf: refusing a plan that removes or downgrades the packages above" >&2
  exit 1
fi
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
