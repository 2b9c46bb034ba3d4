#!/usr/bin/env bash
# The leaderboard overview against the stand-in game server: a first launch plays a battle past the
# might boards' waves; the next start opens the overview from the hub's button, which shows the server
# groups' rows and switches tabs, each board's opening reported as a window of its kind and grouping; a
# third start on the same data still has the overview marked as opened (checked by
# leaderboard-overview-saves).
set -euo pipefail
SERVER=$1 GAME=$2 CONTENT=$3 INPUT=$4 WORK=$5
rm -rf "$WORK" && mkdir -p "$WORK"
fail() { echo "$1"; grep -v '^\[Debug\]' "$WORK/game.log" | tail -40; exit 1; }
timeout -s TERM 60 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" --battle Main:6 \
  --script "$INPUT/battle-past-wave-six.txt" >"$WORK/game.log" 2>&1 || fail "the battle run failed"
. "$(dirname "$0")/FakeServer.sh"
start_fake_server "$SERVER" "$(dirname "$0")/../data/server" "$WORK"
(cd "$WORK" && timeout -s TERM 240 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" \
  --server "$address" --script "$INPUT/leaderboard-overview.txt" --screenshot "$WORK/overview-last.png" \
  >"$WORK/game.log" 2>&1) || fail "the overview run failed"
for shot in leaderboard-overview leaderboard-overview-world-might; do
  [ -s "$WORK/$shot.png" ] || fail "no picture $shot"
done
events=$WORK/data/AnalyticsEvents.jsonl
for window in Leaderboard_Followers_ByLeague Leaderboard_Might_ByLeague Leaderboard_Followers_World \
  Leaderboard_Might_World; do
  grep -q "\"event\":\"WindowOpened\".*\"WindowName\":\"$window\"" "$events" || fail "no WindowOpened of $window"
done
timeout -s TERM 60 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" --server "$address" \
  --script "$INPUT/hub-idle.txt" >"$WORK/game.log" 2>&1 || fail "the restart failed"
echo "leaderboard overview: the hub's button opened the server boards, each tab reported its board"
