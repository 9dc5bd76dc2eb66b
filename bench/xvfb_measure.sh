# Helpers of bench/run_benchmarks.sh: a private Xvfb display, the programs started in it, and what is
# read about them from /proc. Sourced; every program started is ended again by stop_all.

# Audio goes to a file sink in real time, so the music costs what it costs on a sound card.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb.sh"

STARTED=()
XVFB_PID=""

started() { STARTED+=("$1"); }

stop_all() {
  for p in "${STARTED[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Ends one program we started and waits for it.
finish() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# From the chooser: the first level, Start; returns once the chooser has gone.
start_match() {
  xdotool windowfocus "$1" 2>/dev/null || true
  press Down Tab Tab Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "V O R N A X" >/dev/null 2>&1 || { sleep 0.5; return 0; }
    sleep 0.1
  done
  echo "bench: the match did not start" >&2
  return 1
}

# Play while measuring: player 1 walks and fires, player 2 fires.
hold_keys_in_match() { xdotool keydown Right keydown KP_0 keydown Tab; }
release_keys() { xdotool keyup Right keyup KP_0 keyup Tab; }

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core that process $1 uses over $2 seconds.
cpu_percent() {
  local before after t0 t1 hz
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$1"); t0=$(date +%s.%N)
  sleep "$2"
  after=$(cpu_ticks "$1"); t1=$(date +%s.%N)
  awk -v a="$before" -v b="$after" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
    'BEGIN { printf "%.1f\n", 100 * (b - a) / hz / (t1 - t0) }'
}

peak_rss_mb() {
  awk '/^VmHWM:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# Ticks per second over $2 seconds from the "<ms> <tickCount>" lines skarna_ticks writes to $1.
tick_rate() {
  local first last
  first=$(tail -n 1 "$1")
  sleep "$2"
  last=$(tail -n 1 "$1")
  echo "$first $last" | awk '{
    ticks = $4 - $2; if (ticks < 0) ticks += 100000   # tickCount starts again at 1 after 100000
    printf "%.1f\n", 1000 * ticks / ($3 - $1) }'
}
