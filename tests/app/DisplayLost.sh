#!/usr/bin/env bash
# A windowed run whose X server goes away once its root scope has started: it does not die with the
# connection, but saves and exits 0 as closing the window does, and says why it stopped.
#   DisplayLost.sh GAME DATA CONTENT [EMULATOR...]
set -u
game=$1 data=$2 content=$3
shift 3
rm -rf "$data" "$data.display"
mkdir -p "$data"
fail() { echo "$1"; cat "$data.out" 2>/dev/null; kill "$server" "$pid" 2>/dev/null; exit 1; }
# The server picks a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$data.display" 2>/dev/null &
server=$!
for _ in $(seq 1 100); do
  [ -s "$data.display" ] && break
  sleep 0.1
done
[ -s "$data.display" ] || fail "the virtual X server did not start"
DISPLAY=":$(head -n1 "$data.display")" "$@" "$game" --data "$data" --content "$content" --size 540x960 \
  >"$data.out" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do
  grep -q "First time start" "$data/LogFile" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "First time start" "$data/LogFile" 2>/dev/null || fail "the game did not start in the window"
kill -TERM "$server"
wait "$server"
# The game notices at its next look at the window; a minute is far more than it needs.
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game went on without its display"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
grep -q "The display is gone: saving and ending as when the window closes" "$data.out" ||
  fail "no line saying the display is gone"
grep -q "Save game 1" "$data.out" || fail "no pause save"
grep -q "Exit with code 0" "$data.out" || fail "no orderly exit"
ls "$data"/SaveData/*.binx >/dev/null 2>&1 || fail "no saved records in $data/SaveData"
