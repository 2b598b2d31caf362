#!/usr/bin/env bash
# The desktop build opens its window under a virtual X server, draws the demo with the software
# renderer for 120 frames and writes a screenshot that has the window's size and real content.
# Usage: smoke.sh PATH/TO/village
set -euo pipefail
source "$(dirname "$0")/desktop_run.bash"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$village" --demo --frames 120 --screenshot "$work/shot.png" --data-dir "$work/data"
"$check" "$work/shot.png" --size 540x960 --varied
