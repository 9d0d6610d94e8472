# Sourced by the shell tests. make_work NAME makes the private folder $work under $TMPDIR (or
# /tmp when that is unset or unusable) and, at exit, removes it after a pass or a skip (status 0
# or 77) or keeps it and names it after a failure. A test with more to stop at exit traps EXIT
# itself and ends its trap with leave_work STATUS.
make_work() {
  if ! work=$(mktemp -d "${TMPDIR:-/tmp}/hero-$1-XXXXXX" 2>/dev/null); then
    echo "cannot make a folder in TMPDIR=${TMPDIR:-}; using /tmp"
    work=$(mktemp -d "/tmp/hero-$1-XXXXXX") || exit 1
  fi
  trap 'leave_work $?' EXIT
}
leave_work() {
  case $1 in
    0 | 77) rm -rf "$work" ;;
    *) echo "kept $work (the test failed)" ;;
  esac
}
