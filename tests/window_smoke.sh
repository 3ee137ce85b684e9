#!/bin/sh
# The app in a real window under a virtual display: a scripted mouse click on the cow building
# reaches its touch callback (the scene switch is logged) and the window's screenshot is written.
# Usage: window_smoke.sh <path to tapling> <output folder>
set -e
exe="$1"; out="$2"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run or xdotool missing: skipped"; exit 77
fi
if [ -z "$TAPLING_IN_XVFB" ]; then
  TAPLING_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
mkdir -p "$out"
unset SDL_VIDEODRIVER
"$exe" --seconds 5 --mute --log-level debug --screenshot "$out/window.png" > "$out/window.log" 2>&1 &
pid=$!
w=$(xdotool search --sync --name tapling | head -1)
sleep 2
xdotool mousemove --window "$w" 470 380 click 1
wait $pid
grep -q "enterScene cow" "$out/window.log" || { echo "the click did not reach the cow building"; cat "$out/window.log"; exit 1; }
[ -s "$out/window.png" ] || { echo "no screenshot"; exit 1; }
echo "ok: the click reached the building; screenshot $out/window.png"
