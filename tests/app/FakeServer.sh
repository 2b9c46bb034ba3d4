# Sourced by the tests that play against the stand-in game server: start_fake_server SERVER DATA WORK runs
# it on a free port, its log in WORK/server.log, stops it when the script exits, and sets `address` to
# where it listens (the test fails with the log if it never listens).
start_fake_server() {
  local server=$1 data=$2 work=$3
  "$server" --port 0 --data "$data" >"$work/server.log" 2>&1 &
  fake_server_pid=$!
  trap 'kill $fake_server_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q "listening on" "$work/server.log" && break
    sleep 0.1
  done
  address=$(sed -n 's/^fake_game_server: listening on //p' "$work/server.log")
  [ -n "$address" ] || { cat "$work/server.log"; exit 1; }
}
