#!/usr/bin/env bash
# The hub's server screens against the stand-in game server, as a player meets them: the profile's
# mail button opens the mail window with the test mail (its newest mail, which has no gifts, claimed
# on opening) and a picture of it is taken; the promo-code button's window takes a typed code whose
# items arrive as resources received from "Promocodes". Each run is a first launch of its own.
set -euo pipefail
SERVER=$1 GAME=$2 CONTENT=$3 MAIL_SCRIPT=$4 PROMO_SCRIPT=$5 WORK=$6
rm -rf "$WORK" && mkdir -p "$WORK"
. "$(dirname "$0")/FakeServer.sh"
start_fake_server "$SERVER" "$(dirname "$0")/../data/server" "$WORK"

# Against the server a run plays in real time; each is a first launch, whose login calendar is claimed
# and its reward shown before the screens under test.
run() {
  local name=$1 script=$2 code=0
  (cd "$WORK" && timeout -s TERM 210 "$GAME" --headless --data "$WORK/$name-data" --content "$CONTENT" \
    --server "$address" --script "$script" --screenshot "$WORK/$name-last.png" >"$WORK/$name.log" 2>&1) || code=$?
  if [ $code -ne 0 ] || ! grep -q "Exit with code 0" "$WORK/$name.log"; then
    echo "the $name run failed ($code):"
    grep -v '^\[Debug\]' "$WORK/$name.log" | tail -40
    exit 1
  fi
}

run mail "$MAIL_SCRIPT"
[ -s "$WORK/mail-window.png" ] || { echo "no picture of the mail window"; exit 1; }
if grep -q "do not parse" "$WORK/mail.log"; then
  echo "a test mail's texts did not read"
  exit 1
fi

run promo "$PROMO_SCRIPT"
if ! grep -h '"event":"ResourceReceived"' "$WORK"/promo-data/*.jsonl | grep -q '"Source":"Promocodes"'; then
  echo "no resource was received from the promo code"
  exit 1
fi
echo "server screens: the mail window listed the mail and the promo code granted its items"
