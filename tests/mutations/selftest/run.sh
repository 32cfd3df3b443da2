#!/usr/bin/env bash
# The mutation script on a tiny tree: a fault that the test catches is reported as caught, one
# that every test lets through as surviving, and entries that cannot be planted or run (text
# not found, found twice, not building, no test) as errors of the list, not as caught. The
# tree is left as it was.
#
# usage: run.sh WORK-DIRECTORY
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=${1:?usage: run.sh WORK-DIRECTORY}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

before=$(cat "$here/tree/answer_test.cpp")
output=$("$here/../../../scripts/mutate" --source "$here/tree" --work "$work" --jobs 2 "$here/faults.list" 2>&1)
status=$?
echo "$output"
echo "--- status $status"
[ "$status" -eq 1 ] || fail "status $status, not 1"
expect() {
  grep -qE "$1" <<<"$output" || fail "no line: $1"
}
expect '^caught +caught-by-its-test '
expect '^SURVIVED survives-every-test .*: Nothing that a test checks\.$'
expect '^ERROR +text-not-found .*text not found in answer_test\.cpp'
expect '^ERROR +text-found-twice .*found [0-9]+ times'
expect '^ERROR +does-not-build .*does not build'
expect '^ERROR +no-test-matches .*match no test'
expect '^6 faults: 1 caught, 1 survived, 4 errors in the list; [0-9]+ min [0-9.]+ s$'
if grep -qE '^caught +(text-not-found|text-found-twice|does-not-build|no-test-matches)' <<<"$output"; then
  fail "an entry that could not be planted counts as caught"
fi
[ "$(cat "$here/tree/answer_test.cpp")" = "$before" ] || fail "the tree was changed"
copy="$work/src/answer_test.cpp"
[ "$(cat "$copy")" = "$before" ] || fail "the copy keeps a fault"

# --check reads the same list without building: the same four errors, and status 1
check=$("$here/../../../scripts/mutate" --check --source "$here/tree" "$here/faults.list" 2>&1)
status=$?
echo "$check"
[ "$status" -eq 1 ] || fail "--check: status $status, not 1"
grep -qE '^6 entries, 2 with errors$' <<<"$check" || fail "--check does not count the two entries whose text is wrong"

[ "$failures" -eq 0 ] || exit 1
echo "the mutation script tells caught, surviving and broken entries apart"
