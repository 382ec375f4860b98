#!/usr/bin/env bash
# --quality holds for the run in the scenes that read the saved game's level: SCENE drawn at
# quality 0 and at 5, over a saved game at level 3, must look different.
#
#   QualityOption.sh CALLEJON RENDER_CHECK SCENE OUT_DIR
set -euo pipefail
callejon=$1 checker=$2 scene=$3 out=$4
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
mkdir -p "$out"
for q in 0 5; do
  rm -f "$out/$scene-q$q.png"
  "$callejon" --scene "$scene" --frames 20 --quality "$q" --data-dir "$work/data" --screenshot "$out/$scene-q$q.png"
done
"$checker" differ "$out/$scene-q0.png" "$out/$scene-q5.png"
