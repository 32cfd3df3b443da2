#!/usr/bin/env bash
# check-event-loop.sh [ROOT]: the program never runs an event loop inside another. Runs go on
# from the one event loop that main() starts; no source of the program handles events itself
# (processEvents), makes an event loop (QEventLoop) or opens a dialog modally (exec()), since
# any of these lets a handler start while another is not finished. Lists each place found.
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
found=$(cd "$root" && grep -rnE 'processEvents|QEventLoop|[.>]exec[[:space:]]*\(|::exec[[:space:]]*\(' \
  --include='*.cpp' --include='*.h' window desktop web commands drawing problem scene 2>/dev/null |
  grep -vE '^(window|desktop/[a-z]+)/main\.cpp:[0-9]+:[[:space:]]*return QApplication::exec\(\);' || true)
if [ -n "$found" ]; then
  echo "an event loop inside the event loop:"
  echo "$found"
  exit 1
fi
echo "no nested event loop"
