#!/usr/bin/env bash
# Draws the program's icon: the cross-section of a three-core cable (navy sheath, light
# filler, three copper conductors in coloured insulation). Each size is drawn large and
# scaled down, so the circles come out smooth; 16x16 gets a simpler drawing that stays
# legible. Needs ImageMagick 6 (convert). Run it from anywhere; it writes beside itself.
set -euo pipefail
cd "$(dirname "$0")"

# draw SIZE OUTPUT PRIMITIVES: PRIMITIVES are in a 512x512 canvas.
draw() {
    local size=$1 output=$2 primitives=$3
    convert -size 512x512 xc:none -draw "$primitives" \
        -filter Lanczos -resize "${size}x${size}" \
        -define png:color-type=6 -define png:bit-depth=8 "PNG32:$output"
}

sheath="fill #1F4E79 stroke #143452 stroke-width 10 circle 256,256 256,10"
filler="fill #E6E6E6 stroke none circle 256,256 256,52"

# One core at the angle's centre (cx,cy): insulation ring, copper, a highlight.
core() {
    local cx=$1 cy=$2 colour=$3
    echo "fill $colour stroke #333333 stroke-width 6 circle $cx,$cy $cx,$((cy - 86))"
    echo "fill #C87533 stroke #8A4B1C stroke-width 6 circle $cx,$cy $cx,$((cy - 52))"
    echo "fill #F2B27A stroke none circle $((cx - 16)),$((cy - 16)) $((cx - 16)),$((cy - 32))"
}

# Centres at 120 degrees on a circle of radius 104 around the middle.
cores="$(core 256 152 '#B03A2E') $(core 346 308 '#F1C40F') $(core 166 308 '#2E86C1')"
draw 48 korvel-48.png "$sheath $filler $cores"

# At 16 pixels the insulation rings would blur into the copper: a thick sheath and three
# plain copper conductors read better.
small_sheath="fill #1F4E79 stroke none circle 256,256 256,0"
small_filler="fill #E6E6E6 stroke none circle 256,256 256,72"
small_core() { echo "fill #C0651E stroke none circle $1,$2 $1,$(($2 - 62))"; }
small_cores="$(small_core 256 158) $(small_core 341 305) $(small_core 171 305)"
draw 16 korvel-16.png "$small_sheath $small_filler $small_cores"

convert korvel-16.png korvel-48.png korvel.ico
