#!/usr/bin/env bash
# The King's view as the desktop build draws it under a virtual X server, from a village that has
# played a minute (a headless run with automatic ordering makes it): the request bubbles over his
# waiting groups show, and every one lies below the bottom of the HUD's upper bar with the
# currency bar's extra row open, where a tap reaches it.
# Usage: map_picture_smoke.sh PATH/TO/village
set -euo pipefail
source "$(dirname "$0")/desktop_run.bash"
mkdir -p "$work/data" && echo 1 > "$work/data/vlm_term_of_use"
"$village" --headless --auto-order --simulate 50 --data-dir "$work/data" >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$village" --frames 150 --screenshot "$work/home.png" --data-dir "$work/data" >/dev/null
# The upper bar, open, ends 24 + 250 interface units down: half a pixel each at 540x960.
"$check" "$work/home.png" --size 540x960 --varied --bubbles-below 137
