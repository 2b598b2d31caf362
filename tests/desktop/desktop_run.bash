# Sourced by the desktop smoke scripts: the build under test ($1), its image checker, a scratch
# folder removed on exit, and SDL pointed at the virtual X server.
village="$1"
check="$(dirname "$village")/image_check"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
# Sanitizer builds: the X11 and D-Bus libraries SDL loads keep small allocations past SDL_Quit,
# in modules already unloaded, that the leak checker cannot attribute. Memory errors still count.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
