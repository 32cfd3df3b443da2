#!/usr/bin/env bash
# check-layers.sh [ROOT]: checks that the source folders only point down:
#
#   desktop/, web/ -> commands/ -> drawing/, problem/ -> scene/
#
# From the include lines: a folder may include its own files and those of the folders below it;
# drawing/ and problem/ do not include each other, nor do the two front ends desktop/ and web/;
# Qt (<Q...>) is used in desktop/ only and the browser's API (<emscripten...>) in web/ only. The
# core's tests (tests/LAYER/) include by their layer's rule, also through the test helpers that
# they include (tests/doubles/, a fixture of another layer's tests).
#
# From the CMake files: each core folder is the library collision_FOLDER, which lists its files
# (every .cpp and .h of the folder, no glob); a target of a folder's CMakeLists.txt links the
# libraries of the folders that the folder may include only (collision_core, the whole core,
# counts as commands/; collision_page is the web page's).
#
# Every line that breaks a rule is listed with its file, line and the rule; the status is then 1.
# ROOT is the source tree (default: the one this script belongs to).
set -euo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
[ -d "$root" ] || { echo "usage: check-layers.sh [ROOT]" >&2; exit 2; }

# The folders that each folder may include and link, itself first.
declare -A MAY_INCLUDE=(
  [desktop]="desktop commands drawing problem scene"
  [web]="web commands drawing problem scene"
  [commands]="commands drawing problem scene"
  [drawing]="drawing scene"
  [problem]="problem scene"
  [scene]="scene"
)
LAYERS=(desktop web commands drawing problem scene)
CORE_LAYERS=(commands drawing problem scene)

# why FROM TO VERB: the reason why folder FROM may not include (VERB include) or link (VERB
# link) from folder TO.
why() {
  local from=$1 to=$2 verb=$3
  case "$to" in
    desktop | web | commands | drawing | problem | scene) ;;
    *)
      echo "$to/ is not one of the program's folders"
      return
      ;;
  esac
  if { [ "$from" = drawing ] && [ "$to" = problem ]; } || { [ "$from" = problem ] && [ "$to" = drawing ]; }; then
    echo "drawing/ and problem/ do not $verb each other"
  elif { [ "$from" = desktop ] && [ "$to" = web ]; } || { [ "$from" = web ] && [ "$to" = desktop ]; }; then
    echo "the front ends desktop/ and web/ do not $verb each other"
  else
    local allowed
    allowed=$(sed 's|\([a-z]*\)|\1/|g; s| |, |g' <<<"${MAY_INCLUDE[$from]}")
    if [ "$verb" = include ]; then
      echo "$to/ lies above $from/, which includes from $allowed only"
    else
      echo "$to/ lies above $from/, which links $allowed only"
    fi
  fi
}

violations=0
report() {
  echo "$1: $2: $3"
  violations=$((violations + 1))
}

# sources DIR: the C++ files under DIR, NUL-separated, in a fixed order.
sources() {
  find "$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z
}

# includes FILE: each include line of FILE as LINE<TAB>KIND<TAB>TARGET, KIND being < or ".
includes() {
  local number=0 line
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*)[\"\>] ]] || continue
    printf '%s\t%s\t%s\n' "$number" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  done <"$1"
}

# --- Include lines of the program's folders ---------------------------------------------------
checked=0
for layer in "${LAYERS[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    relative=${file#"$root/"}
    while IFS=$'\t' read -r number kind target; do
      if [ "$kind" = "<" ]; then
        if [ "$layer" != desktop ] && [[ "$target" =~ ^Q ]]; then
          report "$relative:$number" "#include <$target>" "Qt is used in desktop/ only"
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
        report "$relative:$number" "#include \"$target\"" "$(why "$layer" "$folder" include)"
      fi
    done < <(includes "$file")
  done < <(sources "$root/$layer")
done

if [ "$checked" -eq 0 ]; then
  echo "no sources under $root/{${LAYERS[*]}}" | tr ' ' ','
  exit 2
fi

# --- Include lines of the core's tests --------------------------------------------------------
# reached FILE: the program folders that FILE includes from, directly or through the files of
# tests/ that it includes, each as FOLDER<TAB>VIA (VIA: the test helper it came through, empty
# when FILE includes it itself). Follows each helper once.
declare -A FOLLOWED=()
reached() {
  local file=$1 via=$2 number kind target
  while IFS=$'\t' read -r number kind target; do
    [ "$kind" = '"' ] && [[ "$target" == */* ]] || continue
    if [[ "$target" == tests/* ]]; then
      [ -f "$root/$target" ] || continue
      [ -z "${FOLLOWED[$target]:-}" ] || continue
      FOLLOWED[$target]=1
      reached "$root/$target" "${via:-$target}"
    else
      printf '%s\t%s\n' "${target%%/*}" "$via"
    fi
  done < <(includes "$file")
}

tests_checked=0
for layer in "${CORE_LAYERS[@]}"; do
  [ -d "$root/tests/$layer" ] || continue
  while IFS= read -r -d '' file; do
    tests_checked=$((tests_checked + 1))
    relative=${file#"$root/"}
    allowed=" ${MAY_INCLUDE[$layer]} "
    while IFS=$'\t' read -r number kind target; do
      [ "$kind" = '"' ] && [[ "$target" == */* ]] || continue
      FOLLOWED=()
      if [[ "$target" == tests/* ]]; then
        [ -f "$root/$target" ] || continue
        FOLLOWED[$target]=1
        found=$(reached "$root/$target" "$target")
      else
        found=$(printf '%s\t\n' "${target%%/*}")
      fi
      while IFS=$'\t' read -r folder via; do
        [ -n "$folder" ] || continue
        [[ "$allowed" != *" $folder "* ]] || continue
        reason=$(why "$layer" "$folder" include)
        [ -z "$via" ] || reason="$reason (through $via)"
        report "$relative:$number" "#include \"$target\"" "$reason"
        break
      done <<<"$found"
    done < <(includes "$file")
  done < <(sources "$root/tests/$layer")
done

# --- Link lines and file lists of the CMake files ---------------------------------------------
# statements FILE: each CMake command of FILE as LINE<TAB>COMMAND<TAB>ARGUMENTS, comments left
# out, a command over several lines on one.
statements() {
  awk '
    function flush() {
      gsub(/[ \t]+/, " ", args); sub(/^ /, "", args); sub(/ $/, "", args)
      print start "\t" tolower(name) "\t" args
      name = ""; args = ""
    }
    {
      text = $0; i = 1; n = length(text)
      while (i <= n) {
        c = substr(text, i, 1)
        if (depth == 0) {
          if (c == "#") break
          if (match(substr(text, i), /^[A-Za-z_][A-Za-z0-9_]*[ \t]*\(/)) {
            name = substr(text, i, RLENGTH); sub(/[ \t]*\($/, "", name)
            start = NR; depth = 1; quoted = 0; args = ""
            i += RLENGTH
            continue
          }
          i++
          continue
        }
        if (quoted) {
          if (c == "\\") { args = args substr(text, i, 2); i += 2; continue }
          if (c == "\"") quoted = 0
        } else if (c == "\"") {
          quoted = 1
        } else if (c == "#") {
          break
        } else if (c == "(") {
          depth++
        } else if (c == ")") {
          depth--
          if (depth == 0) { flush(); i++; continue }
        }
        args = args c
        i++
      }
      if (depth > 0) args = args " "
    }' "$1"
}

# folder_of_target NAME: the folder whose library NAME is; nothing for a target of no folder.
folder_of_target() {
  case "$1" in
    collision_core) echo commands ;;
    collision_page) echo web ;;
    collision_desktop | collision_web | collision_commands | collision_drawing | collision_problem | collision_scene)
      echo "${1#collision_}"
      ;;
  esac
}

cmake_checked=0
for layer in "${LAYERS[@]}"; do
  [ -d "$root/$layer" ] || continue
  cmake="$root/$layer/CMakeLists.txt"
  relative=${cmake#"$root/"}
  core=0
  [[ " ${CORE_LAYERS[*]} " == *" $layer "* ]] && core=1
  if [ ! -f "$cmake" ]; then
    [ "$core" -eq 0 ] || report "$relative" "no library collision_$layer" "each core folder is a library of its own"
    continue
  fi
  cmake_checked=$((cmake_checked + 1))
  listed=""
  declared=0
  while IFS=$'\t' read -r number command arguments; do
    read -ra words <<<"$arguments"
    case "$command" in
      target_link_libraries)
        for word in "${words[@]:1}"; do
          folder=$(folder_of_target "$word")
          [ -n "$folder" ] || continue
          if [[ " ${MAY_INCLUDE[$layer]} " != *" $folder "* ]]; then
            report "$relative:$number" "${words[0]} links $word" "$(why "$layer" "$folder" link)"
          fi
        done
        ;;
      add_library)
        if [ "${words[0]:-}" = "collision_$layer" ]; then
          declared=1
          listed=" ${words[*]:1} "
        fi
        ;;
      file)
        if [ "$core" -eq 1 ] && [[ "${words[0]:-}" == GLOB* ]]; then
          report "$relative:$number" "file(${words[0]})" "a core library lists its files: a glob takes in whatever lands in the folder"
        fi
        ;;
    esac
  done < <(statements "$cmake")
  [ "$core" -eq 1 ] || continue
  if [ "$declared" -eq 0 ]; then
    report "$relative" "no library collision_$layer" "each core folder is a library of its own"
    continue
  fi
  while IFS= read -r -d '' file; do
    name=${file#"$root/$layer/"}
    [[ "$listed" == *" $name "* ]] ||
      report "$layer/$name" "not in the file list of collision_$layer" "$relative lists every file of the folder"
  done < <(sources "$root/$layer")
done

if [ "$violations" -gt 0 ]; then
  echo "$violations line(s) break the layering (desktop/, web/ -> commands/ -> drawing/, problem/ -> scene/)"
  exit 1
fi
echo "the includes of $checked files and $tests_checked core tests point down only," \
  "and so do the link lines of $cmake_checked CMake files"
