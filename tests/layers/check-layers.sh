#!/usr/bin/env bash
# check-layers.sh [ROOT]: checks from the include lines that the source folders only point down:
#
#   window/, web/ -> commands/ -> drawing/, problem/ -> scene/
#
# A folder may include its own files and those of the folders below it; drawing/ and problem/
# do not include each other, nor do the two front ends window/ and web/; Qt (<Q...>) is used in
# window/ only and the browser's API (<emscripten...>) in web/ only. Every include
# that breaks a rule is listed with its file, line and the rule; the status is then 1.
# ROOT is the source tree (default: the one this script belongs to).
set -euo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
[ -d "$root" ] || { echo "usage: check-layers.sh [ROOT]" >&2; exit 2; }

# The folders that each folder may include, itself first.
declare -A MAY_INCLUDE=(
  [window]="window commands drawing problem scene"
  [web]="web commands drawing problem scene"
  [commands]="commands drawing problem scene"
  [drawing]="drawing scene"
  [problem]="problem scene"
  [scene]="scene"
)
LAYERS=(window web commands drawing problem scene)

# why FROM TO: the reason why folder FROM may not include from folder TO.
why() {
  local from=$1 to=$2
  case "$to" in
    window | web | commands | drawing | problem | scene) ;;
    *)
      echo "$to/ is not one of the program's folders"
      return
      ;;
  esac
  if { [ "$from" = drawing ] && [ "$to" = problem ]; } || { [ "$from" = problem ] && [ "$to" = drawing ]; }; then
    echo "drawing/ and problem/ do not include each other"
  elif { [ "$from" = window ] && [ "$to" = web ]; } || { [ "$from" = web ] && [ "$to" = window ]; }; then
    echo "the front ends window/ and web/ do not include each other"
  else
    local allowed
    allowed=$(sed 's|\([a-z]*\)|\1/|g; s| |, |g' <<<"${MAY_INCLUDE[$from]}")
    echo "$to/ lies above $from/, which includes from $allowed only"
  fi
}

violations=0
report() {
  echo "$1: $2: $3"
  violations=$((violations + 1))
}

checked=0
for layer in "${LAYERS[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    relative=${file#"$root/"}
    number=0
    while IFS= read -r line || [ -n "$line" ]; do
      number=$((number + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*)[\"\>] ]] || continue
      kind=${BASH_REMATCH[1]}
      target=${BASH_REMATCH[2]}
      if [ "$kind" = "<" ]; then
        if [ "$layer" != window ] && [[ "$target" =~ ^Q ]]; then
          report "$relative:$number" "#include <$target>" "Qt is used in window/ only"
        fi
        if [ "$layer" != web ] && [[ "$target" =~ ^emscripten ]]; then
          report "$relative:$number" "#include <$target>" "the browser's API is used in web/ only"
        fi
        continue
      fi
      # A quoted include without a folder names a file beside the including one.
      [[ "$target" == */* ]] || continue
      folder=${target%%/*}
      allowed=" ${MAY_INCLUDE[$layer]} "
      if [[ "$allowed" != *" $folder "* ]]; then
        report "$relative:$number" "#include \"$target\"" "$(why "$layer" "$folder")"
      fi
    done <"$file"
  done < <(find "$root/$layer" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z)
done

if [ "$checked" -eq 0 ]; then
  echo "no sources under $root/{${LAYERS[*]}}" | tr ' ' ','
  exit 2
fi
if [ "$violations" -gt 0 ]; then
  echo "$violations include(s) in $checked files break the layering" \
    "(window/, web/ -> commands/ -> drawing/, problem/ -> scene/)"
  exit 1
fi
echo "the includes of $checked files point down only"
