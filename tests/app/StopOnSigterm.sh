#!/usr/bin/env bash
# A headless run without a limit, ended by SIGTERM once its root scope has started: it exits 0, says
# why it stopped, and the pause save is on disk.
#   StopOnSigterm.sh GAME DATA CONTENT [EMULATOR...]
# EMULATOR runs the game of a cross build (it passes the signal on).
set -u
game=$1 data=$2 content=$3
shift 3
rm -rf "$data"
"$@" "$game" --headless --data "$data" --content "$content" >"$data.out" 2>&1 &
pid=$!
# The root scope has started once the first start's time is logged.
for _ in $(seq 1 1200); do
  grep -q "First time start" "$data/LogFile" 2>/dev/null && break
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
status=$?
fail() { echo "$1"; cat "$data.out"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
grep -q "Stopped by SIGTERM" "$data.out" || fail "no 'Stopped by SIGTERM' line"
grep -q "Save game 1" "$data.out" || fail "no pause save"
ls "$data"/SaveData/*.binx >/dev/null 2>&1 || fail "no saved records in $data/SaveData"
