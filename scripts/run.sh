#!/bin/sh
# Installs, builds and starts the app in a window (under a virtual display when there is none).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ "$TAPLING_NO_XVFB" != 1 ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" ./tapling "$@"
fi
exec ./tapling "$@"
