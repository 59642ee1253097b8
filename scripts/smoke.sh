#!/usr/bin/env bash
# Starts the real game in a virtual display, lets it run through the loading screen and checks that it drew.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/gobble --profile "$out/profile" --quit-after 5 --screenshot "$out/shot.png"
test -s "$out/shot.png"
echo "smoke: the game ran in a window and drew a frame"
