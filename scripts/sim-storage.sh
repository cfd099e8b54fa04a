#!/usr/bin/env bash
# Plugs simulated storage into a desktop run of PavoCore (the root folder that
# scripts/run.sh printed):
#   ZEL_ROOT=/tmp/zelroot.XXXXXX scripts/sim-storage.sh add /dev/sda1 vfat
#   ZEL_ROOT=/tmp/zelroot.XXXXXX scripts/sim-storage.sh remove /dev/sda1
# The node names an SD card (/dev/mmcblk0p1) or a USB drive (/dev/sdb1); the
# type is what the card is formatted with (vfat, exfat, ext4, ntfs, or any
# other text for a medium the instrument cannot read).
set -euo pipefail
if [ -z "${ZEL_ROOT:-}" ] || [ $# -lt 2 ]; then
  echo "usage: ZEL_ROOT=<root> $0 add|remove <node> [<type>]" >&2
  exit 2
fi
fifo="$ZEL_ROOT/sim/storage/events"
if [ ! -p "$fifo" ]; then
  echo "$fifo is missing: is PavoCore running under that root?" >&2
  exit 1
fi
echo "$*" >"$fifo"
