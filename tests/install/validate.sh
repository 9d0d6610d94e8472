#!/bin/sh
# Validates a desktop entry or an AppStream metainfo file with the freedesktop tools.
# Usage: validate.sh desktop-entry|metainfo FILE. Exit 77 (skipped) when no validator is installed.
set -u
kind=$1
file=$2
skip() {
  echo "skipped: $1 is not installed (scripts/install-deps.sh test installs it)"
  exit 77
}
case "$kind" in
  desktop-entry)
    command -v desktop-file-validate >/dev/null 2>&1 || skip desktop-file-validate
    out=$(desktop-file-validate "$file" 2>&1)
    status=$?
    [ -n "$out" ] && echo "$out"
    [ "$status" -eq 0 ] || exit 1
    # Warnings leave the exit status at 0: only hints may stand.
    if echo "$out" | grep -v ": hint: " | grep -q .; then exit 1; fi
    ;;
  metainfo)
    if command -v appstreamcli >/dev/null 2>&1; then
      appstreamcli validate --no-net --explain "$file"
    elif command -v appstream-util >/dev/null 2>&1; then
      appstream-util validate-relax --nonet "$file"
    else
      skip "appstreamcli (or appstream-util)"
    fi
    ;;
  *) echo "usage: $0 desktop-entry|metainfo FILE" >&2; exit 2 ;;
esac
