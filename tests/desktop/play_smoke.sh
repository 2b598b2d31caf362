#!/usr/bin/env bash
# The desktop game opens on the spawned world under a virtual X server, draws it for 120 frames,
# writes a screenshot with real content and, on closing, the save. Then the start view once more,
# drawn by the OpenGL renderer with filtering as on a player's machine (Mesa's software GL under
# Xvfb; plain software drawing where GL is missing), shows no grid of dark seams between tiles.
# Usage: play_smoke.sh PATH/TO/village
set -euo pipefail
source "$(dirname "$0")/desktop_run.bash"
# The terms were accepted on an earlier run, so the game goes straight to the map.
mkdir -p "$work/data" && echo 1 > "$work/data/vlm_term_of_use"
play() {  # RENDERER FRAMES SHOT
  SDL_RENDER_DRIVER="$1" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$village" --frames "$2" --screenshot "$3" --data-dir "$work/data"
}
play software 120 "$work/shot.png"
"$check" "$work/shot.png" --size 540x960 --varied
test -s "$work/data/vlm" || { echo "no save written on close" >&2; exit 1; }
grep -q '"lastEnabledZone":3' "$work/data/vlm" || { echo "the world did not spawn" >&2; exit 1; }
play opengl 120 "$work/filtered.png"
"$check" "$work/filtered.png" --size 540x960 --varied --no-seams
