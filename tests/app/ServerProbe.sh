#!/usr/bin/env bash
# Runs the stand-in game server on a free port and the probe against it: sign-in, time, mail, an
# upload and its download must answer what the data folder and the upload hold, identifiers redacted.
set -euo pipefail
SERVER=$1 PROBE=$2 DATA=$3 WORK=$4
rm -rf "$WORK" && mkdir -p "$WORK/up"
. "$(dirname "$0")/FakeServer.sh"
start_fake_server "$SERVER" "$DATA" "$WORK"
"$PROBE" "$address" sign-in --id player-banned | grep -q '"IsBanned":true'
# The source names the device that saved, so it is shown as its hash (of "Tablet _ 1234") only.
"$PROBE" "$address" sign-in --id player-with-save | grep -q '"LastSaveSource":"#f46c4986cdf9f3f0"'
"$PROBE" "$address" time | grep -Eq '^"[0-9]{4}-'
"$PROBE" "$address" mail | grep -q '"grade":"{\\"Tier\\":0'
printf '{"Coins":41}' >"$WORK/up/Tests.Meta.WalletState.json"
[ "$("$PROBE" "$address" upload "$WORK/up" --id probe-1)" = true ]
"$PROBE" "$address" download "$WORK/down" --id probe-1 | grep -q '"Records":1'
[ "$(cat "$WORK/down/Tests.Meta.WalletState.json")" = '{"Coins":41}' ]
if "$PROBE" "$address" download "$WORK/none" --id nobody >/dev/null; then exit 1; fi
echo "server probe: all answers as expected"
