#!/usr/bin/env bash
# A first launch in a real window, played with real mouse events: the game runs in a virtual display, the
# mouse drops the robot of level 1 on the wrong spot and then on the right one, and frames are taken of the
# fail, the fall, the end item, the monster eating and the slide to level 2. Writes a contact sheet (default:
# first_launch.png here). Needs the dev build and Xvfb; installs xdotool and ImageMagick if they are missing.
#
# The robot walks, so the script finds it on screen before each drag: a small picture of it, taken from the
# game's own off-screen run, is searched for in a shrunken screenshot.
set -euo pipefail
need=()
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for tool in xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool##*:}")
done
if ((${#need[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${need[@]}"
fi
out_sheet="$(realpath -m "${1:-first_launch.png}")"
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Where the robot and the two drop spots are, and what the robot looks like, from an off-screen run.
printf 'level 1\nwait 4\nshot %s\ntree\n' "$work/ref.png" | build/playtest - 2>"$work/tree.txt" >/dev/null
rect() { grep -E "^ +$1 \[" "$work/tree.txt" | head -1 | sed -E 's/.*\[([0-9-]+),([0-9-]+) ([0-9]+)x([0-9]+)\].*/\1 \2 \3 \4/'; }
read -r rx ry rw rh < <(rect robot)
read -r fx fy fw fh < <(rect dropFail)
read -r tx ty tw th < <(rect dropTrue)
centre() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }
convert "$work/ref.png" -crop "$((rw * 3 / 5))x$((rh * 3 / 5))+$((rx + rw / 5))+$((ry + rh / 5))" +repage \
  -resize 25% "$work/robot.png"
band_top=$((ry - rh))
band_h=$((rh * 3))

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 540x960x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display"
build/gobble --profile "$work/profile" >/dev/null 2>&1 &
game=$!

shot() { import -window root "$work/frame-$1.png"; }
# The robot's centre on screen now: the best match of its picture in the shrunken band it walks in.
find_robot() {
  import -window root "$work/now.png"
  convert "$work/now.png" -crop "540x${band_h}+0+${band_top}" +repage -resize 25% "$work/band.png"
  local at
  # compare says "differs" through its exit status even when it finds the picture
  at=$( (compare -metric RMSE -subimage-search "$work/band.png" "$work/robot.png" null: 2>&1 || true) |
    sed -E 's/.*@ ([0-9]+),([0-9]+).*/\1 \2/')
  read -r bx by <<<"$at"
  echo "$((bx * 4 + rw / 2)) $((band_top + by * 4 + rh / 2))"
}
drag() {  # from x y to x y, as a hand would: press, a few moves, let go
  xdotool mousemove "$1" "$2" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
    sleep 0.03
  done
  xdotool mouseup 1
}

sleep 6  # the loading screen, then level 1 on its own
shot 01-level
read -r x y < <(find_robot)
drag "$x" "$y" $(centre $fx $fy $fw $fh)
sleep 0.4 && shot 02-wrong-drop
sleep 1.2 && shot 03-fetched
sleep 2.5 && shot 04-dancing-again
read -r x y < <(find_robot)
drag "$x" "$y" $(centre $tx $ty $tw $th)
sleep 1.5 && shot 05-climb
sleep 2.2 && shot 06-the-fall
sleep 1.6 && shot 07-end-item
sleep 1.2 && shot 08-monster-eats
sleep 2.6 && shot 09-the-flight
sleep 1.0 && shot 10-level-2
sleep 2.0 && shot 11-level-2

montage "$work"/frame-*.png -tile 4x -geometry 270x480+6+6 -background '#EEEEF2' "$out_sheet"
echo "first launch: $out_sheet"
