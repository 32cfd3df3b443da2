#!/usr/bin/env bash
# Compares the traces of the scripted sessions with those kept in tests/trace/golden:
#   check-traces.sh TRACE_PROGRAM
# hand.trace.gz holds the hand-made sessions in full; sweep-SEED-COUNT.digest one hash per session
# of a generated sweep. On a difference it shows the first lines that differ. To see a drawing
# call in full, run the program with --calls here and in the version the traces came from.
set -euo pipefail
program=$1
golden=$(cd "$(dirname "${BASH_SOURCE[0]}")/golden" && pwd)
status=0

if ! diff <(gunzip -c "$golden/hand.trace.gz") <("$program") >/tmp/trace-diff.$$; then
    echo "the hand-made sessions differ from $golden/hand.trace.gz (kept < > now):"
    head -40 /tmp/trace-diff.$$
    status=1
fi
for kept in "$golden"/sweep-*.digest; do
    name=$(basename "$kept" .digest)
    IFS=- read -r _ seed count <<<"$name"
    if ! diff "$kept" <("$program" --digest --sweep "$count" "$seed") >/tmp/trace-diff.$$; then
        echo "sessions of the sweep $seed/$count differ from $kept:"
        head -20 /tmp/trace-diff.$$
        status=1
    fi
done
rm -f /tmp/trace-diff.$$
[ "$status" -eq 0 ] && echo "every trace as kept"
exit "$status"
