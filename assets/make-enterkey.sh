#!/bin/sh
# Regenerates enterkey.jpg from enterkey.svg: 484 x 277 pixels, grey-tone,
# baseline (not progressive) JPEG, as the Enter-key window shows it.
# Needs ImageMagick, and rsvg-convert or gdk-pixbuf-thumbnailer (with the
# SVG loader) to draw the gradients; ImageMagick's own SVG reader is the
# last resort and draws them poorly.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT

if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert -w 484 -h 277 -o "$tmp" enterkey.svg
elif command -v gdk-pixbuf-thumbnailer >/dev/null 2>&1; then
    gdk-pixbuf-thumbnailer -s 484 enterkey.svg "$tmp"
else
    echo "make-enterkey.sh: no librsvg tool found, using ImageMagick's SVG reader" >&2
    convert -density 96 enterkey.svg "$tmp"
fi

# A little grain makes the drawing look photographed; the fixed seed keeps
# the output the same from run to run.
convert "$tmp" -resize '484x277!' -background '#202020' -flatten \
    -colorspace Gray -seed 2007 -attenuate 0.3 +noise Gaussian \
    -colorspace Gray -type Grayscale \
    -interlace none -quality 90 -strip enterkey.jpg
