#!/usr/bin/env bash
# The server leaderboards against the stand-in game server: a player who has passed the might boards'
# waves starts the game; after sign-in the followers and might boards join their groups, each reporting
# its status once, for its first period, with its league or "World". A restart on the same data takes
# up the saved groups and reports no new period.
set -euo pipefail
SERVER=$1 GAME=$2 CONTENT=$3 INPUT=$4 WORK=$5
rm -rf "$WORK" && mkdir -p "$WORK"
fail() { echo "$1"; cat "$WORK/game.log"; exit 1; }
timeout -s TERM 60 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" --battle Main:6 \
  --script "$INPUT/battle-past-wave-six.txt" >"$WORK/game.log" 2>&1 || fail "the battle run failed"
"$SERVER" --port 0 --data "$(dirname "$0")/../data/server" >"$WORK/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q "listening on" "$WORK/server.log" && break
  sleep 0.1
done
address=$(sed -n 's/^fake_game_server: listening on //p' "$WORK/server.log")
[ -n "$address" ] || { cat "$WORK/server.log"; exit 1; }
events=$WORK/data/AnalyticsEvents.jsonl
status() { grep -c "\"event\":\"$1\".*\"LeaderboardNumber\":$2,.*\"LeaderboardType\":\"$3\"" "$events" || true; }
for run in first restart; do
  timeout -s TERM 30 "$GAME" --headless --data "$WORK/data" --content "$CONTENT" --server "$address" \
    --script "$INPUT/hub-idle.txt" >"$WORK/game.log" 2>&1 || fail "the $run run failed"
  for board in "LeaderboardStatus League_1" "LeaderboardStatus World" "MightLeaderboardStatus League_1" \
    "MightLeaderboardStatus World"; do
    set -- $board
    [ "$(status "$1" 1 "$2")" = 1 ] || fail "$run run: not one $1 of period 1 for $2"
    [ "$(status "$1" 2 "$2")" = 0 ] || fail "$run run: $1 of a second period for $2"
  done
done
for board in ByTierFollowers GlobalFollowers ByTierMight GlobalMight; do
  ls "$WORK/data/SaveData" | grep -q "^Meta.Leaderboards.${board}ServerLeaderboardState" ||
    fail "no saved record of the board $board"
done
echo "server leaderboards: four boards joined their groups once and a restart took them up again"
