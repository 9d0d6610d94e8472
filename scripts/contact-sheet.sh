#!/bin/sh
# Builds the asset tree and lays out every sprite frame and every map on PNG pages in OUT_DIR
# (default build/contact-sheet), for reviewing the art at a glance.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/contact-sheet}
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target assets contactsheet
mkdir -p "$out"
"$root/build/tools/contactsheet/contactsheet" "$root/build/assets" "$out"
