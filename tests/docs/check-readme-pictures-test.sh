#!/usr/bin/env bash
# check-readme-pictures-test.sh: the check of the README's pictures on small trees: one whose
# pictures are all there (it must pass), one with a picture missing, and git trees with a
# picture that an ignore rule drops and one that is not added (each must fail and name it).
set -uo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check-readme-pictures.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# tree DIR: a README that shows three pictures (Markdown, HTML, and one on the web).
tree() {
  mkdir -p "$1/docs/more"
  cat >"$1/README.md" <<'MD'
# A program

![The window](docs/window.png)

Some text, and <img alt="icon" src="./docs/more/icon.png" width="32"> inline.

![On the web](https://example.org/picture.png)
MD
  printf 'png' >"$1/docs/window.png"
  printf 'png' >"$1/docs/more/icon.png"
}

# expect NAME STATUS PATTERN DIR: the check of DIR ends with STATUS and says PATTERN.
expect() {
  local output status
  output=$(bash "$check" "$4" 2>&1) && status=0 || status=$?
  [ "$status" -eq "$2" ] || fail "$1: status $status, not $2: $output"
  grep -q -- "$3" <<<"$output" || fail "$1: no \"$3\" in: $output"
}

tree "$tmp/whole"
expect "every picture there" 0 "PASS: 2 pictures" "$tmp/whole"

tree "$tmp/missing"
rm "$tmp/missing/docs/more/icon.png"
expect "a picture missing" 1 "README.md:5 shows ./docs/more/icon.png, which is not in the tree" "$tmp/missing"

if command -v git >/dev/null; then
  tree "$tmp/ignored"
  (cd "$tmp/ignored" && git init -q && printf '*.png\n' >.gitignore && git add -A)
  expect "a picture that an ignore rule drops" 1 "README.md:3 shows docs/window.png, which an ignore rule" "$tmp/ignored"

  tree "$tmp/kept"
  (cd "$tmp/kept" && git init -q && git add -A)
  expect "every picture kept by git" 0 "PASS: 2 pictures" "$tmp/kept"

  tree "$tmp/unadded"
  (cd "$tmp/unadded" && git init -q && git add README.md docs/window.png)
  expect "a picture not added" 1 "shows ./docs/more/icon.png, which git does not keep" "$tmp/unadded"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "PASS"
