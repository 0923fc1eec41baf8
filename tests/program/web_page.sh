#!/usr/bin/env bash
# The web build in a phone's browser: builds the page (scripts/build-web.sh, its libraries
# cached in build-web-cache/) and drives it in headless Chromium (web/test/page_test.mjs):
# touch on RIDE!, the run and its HUD on screen, a coin total kept across a reload.
# Screenshots land in build-web-cache/shots/. Skipped, with one line, where the web
# toolchain is not installed (scripts/setup-web.sh --test installs it; CI does).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! "$root/scripts/setup-web.sh" --check --test; then
  echo "SKIP: the web toolchain is not installed (scripts/setup-web.sh --test)"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$root/scripts/build-web.sh" >"$log" 2>&1; then
  tail -30 "$log"
  echo "FAIL: the web build failed"
  exit 1
fi
shots=$root/build-web-cache/shots
mkdir -p "$shots"
node "$root/web/test/page_test.mjs" "$root/build-web" "$shots"
