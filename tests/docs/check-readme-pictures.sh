#!/usr/bin/env bash
# check-readme-pictures.sh: every picture that a Markdown file of the tree shows (its README.md by
# default) is there: the file exists in the tree and, in a git work tree, git keeps it (it is
# tracked, and no ignore rule drops it). Pictures on the web (http://, https://) are left out.
# Lists each missing picture with the line that shows it.
#
# usage: check-readme-pictures.sh TREE [MARKDOWN-FILE...]
set -uo pipefail

tree=${1:?usage: check-readme-pictures.sh TREE [MARKDOWN-FILE...]}
shift
[ $# -gt 0 ] || set -- README.md
cd "$tree" || exit 2
in_git=false
git rev-parse --is-inside-work-tree >/dev/null 2>&1 && in_git=true

failures=0
checked=0
for page in "$@"; do
  [ -f "$page" ] || { echo "FAIL: no $page in $tree"; failures=$((failures + 1)); continue; }
  # ![text](path "title") and <img src="path">, one per line of output: LINE:PATH
  pictures=$(grep -noE '!\[[^]]*\]\([^) ]+|<img[^>]*src="[^"]+"' "$page" |
    sed -E 's/^([0-9]+):!\[[^]]*\]\(/\1:/; s/^([0-9]+):<img[^>]*src="([^"]+)"/\1:\2/')
  while IFS=: read -r line picture; do
    [ -n "$picture" ] || continue
    case $picture in http://* | https://*) continue ;; esac
    path="$(dirname "$page")/${picture#./}"
    path=${path#./}
    checked=$((checked + 1))
    if [ ! -f "$path" ]; then
      echo "FAIL: $page:$line shows $picture, which is not in the tree"
      failures=$((failures + 1))
    elif $in_git && git check-ignore -q --no-index "$path"; then
      echo "FAIL: $page:$line shows $picture, which an ignore rule of git drops ($(git check-ignore -v --no-index "$path"))"
      failures=$((failures + 1))
    elif $in_git && ! git ls-files --error-unmatch "$path" >/dev/null 2>&1; then
      echo "FAIL: $page:$line shows $picture, which git does not keep (git add it)"
      failures=$((failures + 1))
    fi
  done <<<"$pictures"
done
if [ "$failures" -gt 0 ]; then
  echo "$failures of $checked pictures missing"
  exit 1
fi
echo "PASS: $checked pictures, each there"
