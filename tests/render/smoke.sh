#!/usr/bin/env bash
# The rendering smoke test: the sandbox street drawn for some frames at quality 0 and 5 (and
# three times through an OpenGL ES 3 context: into the window, stretched onto it, and through
# the edge filter), each frame saved as a PNG and looked at by
# render_check: not blank, the HUD where the scene lays it out, the two levels different; and
# SeeThrough.json (beside this script), where an awning stands between the camera and the
# fighter: it must be drawn see-through while its twin aside stays solid; and Muy alta's
# frame with its edge filter against the same frame without it.
#
#   smoke.sh CALLEJON RENDER_CHECK SCENE_JSON OUT_DIR xvfb|offscreen
#
# xvfb: a virtual X server (xvfb-run); offscreen: SDL's EGL driver, no X server at all.
set -euo pipefail
callejon=$1 checker=$2 scene=$3 out=$4 driver=$5

if [ "$driver" = xvfb ] && [ -z "${CALLEJON_SMOKE_INSIDE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "smoke: xvfb-run is missing (scripts/setup installs xvfb)"; exit 1; }
  export CALLEJON_SMOKE_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi
if [ "$driver" = offscreen ]; then
  unset DISPLAY WAYLAND_DISPLAY
  export SDL_VIDEODRIVER=offscreen
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
mkdir -p "$out"
rm -f "$out"/*.png

shoot() {  # name, then callejon's options
  local name=$1
  shift
  "$callejon" --scene Calle --frames 12 --data-dir "$work/data" --screenshot "$out/$name.png" "$@"
  [ -s "$out/$name.png" ] || { echo "smoke: callejon $* saved no screenshot"; exit 1; }
}

hud=(--meter MedidorDeSalud --label ContadorDeVidas --label ContadorDeDinero --button BotonPausa)
shoot quality0 --quality 0
shoot quality5 --quality 5
shoot gles3 --quality 3 --gles
shoot gles0 --quality 0 --gles
shoot gles5 --quality 5 --gles
"$checker" picture "$out/quality0.png" "$scene" "${hud[@]}"
"$checker" picture "$out/quality5.png" "$scene" "${hud[@]}"
"$checker" picture "$out/gles3.png" "$scene" "${hud[@]}"
"$checker" picture "$out/gles0.png" "$scene" "${hud[@]}"
"$checker" picture "$out/gles5.png" "$scene" "${hud[@]}"
"$checker" differ "$out/quality0.png" "$out/quality5.png"

# The shipped assets with the see-through scene added.
assets=$(dirname "$(dirname "$scene")")
mkdir -p "$work/assets/scenes"
assets=$(cd "$assets" && pwd)
# Copied, not linked: the game refuses assets reached through a link out of their folder.
for d in "$assets"/*; do [ "$(basename "$d")" = scenes ] || cp -R "$d" "$work/assets/"; done
cp "$(dirname "$0")/SeeThrough.json" "$work/assets/scenes/"
CALLEJON_ASSETS=$work/assets "$callejon" --scene SeeThrough --frames 12 --quality 3 --data-dir "$work/data" --screenshot "$out/seethrough.png"
"$checker" seethrough "$out/seethrough.png" 0.5 0.62 0.88 0.65

# Muy alta smooths its edges: the same frame with the filter turned off in a copy of the table.
cp "$scene" "$work/assets/scenes/"
CALLEJON_ASSETS=$work/assets "$callejon" --scene Calle --frames 12 --quality 4 --data-dir "$work/data" --screenshot "$out/smooth.png"
sed -i '/"Muy alta"/s/"smoothEdges": true/"smoothEdges": false/' "$work/assets/quality.json"
grep -q '"Muy alta".*"smoothEdges": false' "$work/assets/quality.json" || { echo "smoke: Muy alta does not smooth its edges"; exit 1; }
CALLEJON_ASSETS=$work/assets "$callejon" --scene Calle --frames 12 --quality 4 --data-dir "$work/data" --screenshot "$out/hard.png"
"$checker" smoother "$out/smooth.png" "$out/hard.png"
echo "smoke: $driver renders the street and its HUD"
