#!/usr/bin/env bash
# usage: expect-report.sh CANARY FAULT PATTERN
# Runs the canary with one fault; passes when the process fails and its output has the
# sanitizer's report (an extended regular expression).
set -uo pipefail
output=$("$1" "$2" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL: the fault '$2' ended with status 0"
  echo "$output"
  exit 1
fi
if ! grep -Eq "$3" <<<"$output"; then
  echo "FAIL: no report matching '$3' for the fault '$2' (status $status)"
  echo "$output"
  exit 1
fi
echo "the fault '$2' was reported and ended the process with status $status"
