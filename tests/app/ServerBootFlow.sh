#!/usr/bin/env bash
# The boot with the stand-in game server: after consent the start probes the server, signs in with the
# device identity, syncs the clock, reads the account (a new player: no server copy) and hands over
# to the meta scene. The run is paced in real time, since the server answers in real time, and ends
# with its script (or by SIGTERM after 30 s).
set -euo pipefail
SERVER=$1 GAME=$2 CONTENT=$3 SCRIPT=$4 WORK=$5
rm -rf "$WORK" && mkdir -p "$WORK"
. "$(dirname "$0")/FakeServer.sh"
start_fake_server "$SERVER" "$(dirname "$0")/../data/server" "$WORK"
code=0
timeout -s TERM 30 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" --server "$address" \
  --script "$SCRIPT" >"$WORK/game.log" 2>&1 || code=$?
if [ $code -ne 0 ] || ! tr '\n' ' ' <"$WORK/game.log" | grep -Eq \
  'Start: consent given.*Start: server reachable.*Player [0-9a-f]{8} .*Time after sync.*ServerSave False. LocalSave False.*Start: hand over to the meta scene.*Loading: IdleMeta.*Exit with code 0'; then
  cat "$WORK/game.log"
  exit 1
fi
# The device identifier never reaches the log in the clear.
id=$(head -c 36 "$WORK/data/DeviceId" 2>/dev/null || true)
if [ -n "$id" ] && grep -qF "$id" "$WORK/game.log"; then
  echo "the device identifier is in the log"
  exit 1
fi
echo "server boot: the start signed in and reached the meta scene"
