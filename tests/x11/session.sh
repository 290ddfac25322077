# Sourced by the X11 tests: a virtual X server (Xvfb) with a small window manager (openbox), a
# session bus with the accessibility bus on it, the program in a folder of its own with the
# given data file, and helpers to find windows and wait for what they show (a11y.py reads the
# window as a screen reader does). Needs xvfb, xdotool, openbox, dbus, at-spi2-core and
# python3-pyatspi.
# x11_start CARVEX CVX.DAT [ARGUMENTS...]: starts both; $work is the scratch folder, $carvex the
# program's pid, $main its window. The program's standard error goes to $CARVEX_LOG when set.
for tool in Xvfb xdotool openbox dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "${0##*/}: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
# x11_stop_display: ends the program, the window manager and the X server started last, and
# waits for them, so a test that starts again leaves none behind.
x11_stop_display() {
  local pid
  for pid in ${carvex:-} ${wm:-} ${xvfb:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  carvex= wm= xvfb=
}
x11_cleanup() {
  x11_stop_display
  kill "${a11ybus:-}" 2>/dev/null || true
  kill "${dbus:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap x11_cleanup EXIT
fail() { echo "${0##*/}: $*"; exit 1; }
# Windows whose title is exactly NAME, visible.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
count_is() { [[ $(windows "$1" | wc -l) -eq $2 ]]; }
# The program's visible windows, menus and dialogs included.
carvex_windows() { xdotool search --onlyvisible --class carvex 2>/dev/null | wc -l; }
wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local seconds=$1; shift
  for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
more_windows_than() { [[ $(carvex_windows) -gt $1 ]]; }
windows_at_most() { [[ $(carvex_windows) -le $1 ]]; }
# A window other than WINDOW has the focus (a dialog it opened).
active_is_not() { [[ $(xdotool getactivewindow 2>/dev/null) != "$1" ]]; }
# What the window shows, read through the accessibility tree (see a11y.py).
a11y() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@"; }
# x11_focus WHAT: Tab until the focused widget reads WHAT ("ROLE|NAME", or its start), as a
# screen reader says it.
x11_focus() {
  for _ in $(seq 60); do
    [[ $(a11y focused) == "$1"* ]] && return 0
    xdotool key Tab
  done
  fail "Tab never reached $1"
}
# x11_wait_result TEXT: until the RESULT box shown holds TEXT (a GO or batch has run).
x11_wait_result() { a11y wait-text text - "$1" 30 || fail "RESULT never showed $1"; }
# A session bus of the test's own with the accessibility bus on it, up before the program
# starts, so the program offers its widgets to a11y.py.
x11_accessibility() {
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/dbus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/dbus")
  dbus=$(sed -n 2p "$work/dbus")
  export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  a11ybus=$!
  wait_for 20 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"
}
x11_start() {
  x11_stop_display
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  # The server writes its display number and a line end once it takes connections; a number
  # read before its line end may be cut short.
  wait_for 10 bash -c "[[ -s '$work/display' && -z \$(tail -c1 '$work/display') ]]" ||
    fail "the X server did not start"
  export DISPLAY=:$(head -1 "$work/display")
  wait_for 10 bash -c 'xdotool getdisplaygeometry >/dev/null 2>&1' ||
    fail "the X server takes no connections"
  export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
  # A small window manager, as on a desktop: focus, stacking and decorations are its work. Now
  # and then its first connection to a just started server is refused; it is started again.
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    wait_for 5 bash -c 'xdotool search --classname openbox >/dev/null' && break
    kill "$wm" 2>/dev/null || true
    ((attempt < 3)) || fail "the window manager did not start: $(cat "$work/openbox.log")"
  done
  mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$work/bin"
  [[ -n ${dbus:-} ]] || x11_accessibility
  cp "$1" "$work/bin/carvex"
  cp "$2" "$work/bin/cvx.dat"
  (cd "$work" && exec "$work/bin/carvex" "${@:3}" 2>>"${CARVEX_LOG:-/dev/null}") &
  carvex=$!
  wait_for 20 count_is "Carvex 3" 1 || fail "the window did not appear"
  main=$(windows "Carvex 3")
  xdotool windowfocus --sync "$main"
}
# x11_save_results FILE: File, Save results, the name typed into the dialog.
x11_save_results() {
  xdotool windowfocus --sync "$main"
  local before
  before=$(carvex_windows)
  xdotool key alt+f s
  wait_for 10 more_windows_than "$before" || fail "the save dialog did not open"
  wait_for 10 active_is_not "$main" || fail "the save dialog did not take the focus"
  xdotool type --delay 5 "$1"
  xdotool key Return
  wait_for 10 test -s "$1" || fail "the results were not saved"
}
# x11_found_c_and_h: the focus in FORMULA, types found C 75 and H 25 in the next two fields (an
# estimation needs two found values) and comes back to FORMULA.
x11_found_c_and_h() {
  xdotool key Tab
  xdotool type --delay 5 '75'
  xdotool key Tab
  xdotool type --delay 5 '25'
  xdotool key shift+Tab shift+Tab
}
# x11_close_discarding: File, Exit, No to saving the results, and the program ends.
x11_close_discarding() {
  xdotool windowfocus --sync "$main"
  local before
  before=$(carvex_windows)
  xdotool key alt+f x
  wait_for 10 more_windows_than "$before" || fail "closing did not ask to save the results"
  xdotool key alt+n
  wait_for 10 bash -c "! kill -0 $carvex 2>/dev/null" || fail "the window did not close"
}
# x11_close: File, Exit, and the program ends.
x11_close() {
  xdotool windowfocus --sync "$main"
  xdotool key alt+f x
  wait_for 10 bash -c "! kill -0 $carvex 2>/dev/null" || fail "the window did not close"
}
