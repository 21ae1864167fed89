#!/usr/bin/env bash
# The real program under a Greek or a Turkish locale, on a real X server:
#   languages.sh PROGRAM LOCPATH el_GR.UTF-8|tr_TR.UTF-8
# LOCPATH holds the locale, built privately with localedef (the system's
# locales are not touched). The start box, the converter window, its menus
# and its status bar must read in that language, an amount with the
# locale's decimal comma must convert, and the File menu's access letters
# must end the program (the Greek Exit's access letter, "Έ", typed as the
# plain "ε" of the Greek layout).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

fail() {
  echo "languages: $*" >&2
  if [ -s "${work:-}/program.log" ]; then
    echo "languages: the program said:" >&2
    sed 's/^/  /' "$work/program.log" >&2
  fi
  exit 1
}

. "$here/a11y-session.sh" "$0" "$@"

program=$1
locpath=$2
locale=$3
[ -f "$locpath/$locale/LC_CTYPE" ] || fail "no locale $locale in $locpath"

# What the program must show, and the keys that reach File, Exit.
case "$locale" in
  el_*)
    start_caption='Πληροφορίες'
    start_line='Η τελευταία ισοτιμία του προγράμματος ήταν:'
    title=' Valutor – Μετατροπέας νομισμάτων'
    menus=('Αρχείο' 'Εργαλεία' 'Βοήθεια')
    ready='Κατάσταση: Έτοιμο...'
    converted='Κατάσταση: Η μετατροπή έγινε!'
    rate='Ισοτ.: 1,708601'
    exit_keys=(alt+Greek_alpha Greek_epsilon)
    layout=gr
    ;;
  tr_*)
    start_caption='Bilgi'
    start_line='Bu programda en son kullanılan kur:'
    title=' Valutor Döviz Dönüştürücü'
    menus=('Dosya' 'Araçlar' 'Yardım')
    ready='Durum: Hazır...'
    converted='Durum: Dönüştürüldü!'
    rate='Kur: 1,708601'
    exit_keys=(alt+d k)
    ;;
  *) fail "no texts known for $locale" ;;
esac

. "$here/xserver.sh"
unset LANGUAGE LC_MESSAGES
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb LOCPATH=$locpath LANG=$locale LC_ALL=$locale
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_CONFIG_HOME"
"$python" "$here/a11y.py" ready || fail "the accessibility bus did not start"

focus() { timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }
a11y() { A11Y_TIMEOUT=$timeout "$python" "$here/a11y.py" "$1" "$app" "${@:2}"; }

"$program" >>"$work/program.log" 2>&1 &
app=$!
needs_app=1
poll "no start box captioned $start_caption" first_window "^$start_caption\$"
box=$polled
a11y find "$start_caption" "$start_line" || fail "the start box does not read: $start_line"
focus "$box"
xdotool key --clearmodifiers Return

poll "no converter window captioned '$title'" first_window "^$title\$"
main=$polled
for menu in "${menus[@]}"; do
  a11y find "$title" "$menu" || fail "no menu $menu"
done
a11y find "$title" "$ready" || fail "the status bar does not read: $ready"
a11y find "$title" "$rate" || fail "the status bar does not read: $rate"

# An amount with the locale's decimal comma; Tab selects the result, Ctrl+C
# copies it.
focus "$main"
xdotool type --delay 50 "12,44"
xdotool key --clearmodifiers Return Tab ctrl+c
clipboard() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "21,25" ]; }
poll "12,44 pounds did not give 21,25 (clipboard: $(xclip -o -selection clipboard 2>/dev/null))" clipboard
a11y find "$title" "$converted" || fail "the status bar does not read: $converted"

# File, Exit by the access letters of this language, typed on its own
# keyboard layout: xdotool would otherwise bind each Greek letter to a spare
# key for a moment, and the program may read that key after it is unbound.
[ -z "${layout:-}" ] || setxkbmap "$layout" || fail "setxkbmap $layout failed"
focus "$main"
xdotool key --clearmodifiers "${exit_keys[0]}"
menu() { xdotool search --onlyvisible --pid "$app" | grep -vx "$main" | grep .; }
poll "the File menu's access letter opened no menu" menu
xdotool key --clearmodifiers "${exit_keys[1]}"
gone() { ! kill -0 "$app" 2>/dev/null; }
needs_app=
poll "the File menu's access letters did not end the program" gone
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "languages: $locale passed"
