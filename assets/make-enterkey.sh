#!/bin/sh
# Regenerates enterkey.jpg from enterkey.svg: 484 x 277 pixels, grey-tone,
# baseline (not progressive) JPEG, as the Enter-key window shows it; and its
# Greek and Turkish forms, whose caption names the Enter keys in that
# language (enterkey-el.jpg, enterkey-tr.jpg).
#   ./make-enterkey.sh            all three
#   ./make-enterkey.sh el tr      only the languages named ("en" is English)
# Needs ImageMagick, and rsvg-convert or gdk-pixbuf-thumbnailer (with the
# SVG loader) to draw the gradients; ImageMagick's own SVG reader is the
# last resort and draws them poorly.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp --suffix=.png)
svg=$(mktemp --suffix=.svg)
trap 'rm -f "$tmp" "$svg"' EXIT

caption_of() {
    case "$1" in
        en) echo "ENTER keys" ;;
        el) echo "πλήκτρα ENTER" ;;
        tr) echo "ENTER tuşları" ;;
        *) echo "make-enterkey.sh: no caption for language $1" >&2; exit 1 ;;
    esac
}

render() {
    local language=$1 output=enterkey.jpg
    [ "$language" = en ] || output=enterkey-$language.jpg
    sed "s/>ENTER keys</>$(caption_of "$language")</" enterkey.svg >"$svg"
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert -w 484 -h 277 -o "$tmp" "$svg"
    elif command -v gdk-pixbuf-thumbnailer >/dev/null 2>&1; then
        gdk-pixbuf-thumbnailer -s 484 "$svg" "$tmp"
    else
        echo "make-enterkey.sh: no librsvg tool found, using ImageMagick's SVG reader" >&2
        convert -density 96 "$svg" "$tmp"
    fi

    # A little grain makes the drawing look photographed; the fixed seed keeps
    # the output the same from run to run.
    convert "$tmp" -resize '484x277!' -background '#202020' -flatten \
        -colorspace Gray -seed 2007 -attenuate 0.3 +noise Gaussian \
        -colorspace Gray -type Grayscale \
        -interlace none -quality 90 -strip "$output"
}

[ $# -gt 0 ] || set -- en el tr
for language in "$@"; do
    render "$language"
done
