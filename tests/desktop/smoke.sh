#!/usr/bin/env bash
# The desktop build opens its window under a virtual X server, draws the demo with the software
# renderer for 120 frames and writes a screenshot that has the window's size and real content.
# Usage: smoke.sh PATH/TO/village
set -euo pipefail
village="$1"
check="$(dirname "$village")/image_check"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
# Sanitizer builds: the X11 and D-Bus libraries SDL loads keep small allocations past SDL_Quit,
# in modules already unloaded, that the leak checker cannot attribute. Memory errors still count.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$village" --demo --frames 120 --screenshot "$work/shot.png" --data-dir "$work/data"
"$check" "$work/shot.png" --size 540x960 --varied
