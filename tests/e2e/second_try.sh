#!/usr/bin/env bash
# Runs a scenario, and once more when it fails: a real X server on a loaded machine now and then
# loses a scenario to something outside the programs. Both runs' output stays in the log, so a
# first failure is seen even when the second try passes.
"$@" && exit 0
status=$?
[ "$status" -eq 77 ] && exit 77
echo "=== the scenario failed (status $status); second try" >&2
exec "$@"
