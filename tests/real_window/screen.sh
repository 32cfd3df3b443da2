# Shared by the real-window tests: reading screenshots. Source it; do not run it.

# The colour of one screen pixel as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 { print $3 }'; }

# How many pixels of a region (WxH+X+Y) have exactly this colour: the colour made white and
# everything else black, the mean times the area.
count_colour() {
  convert "$1" -crop "$2" +repage -depth 8 -fill black +opaque "$3" -fill white -opaque "$3" -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info:
}

# The first run of at least MIN white pixels along a 1-pixel line of the screenshot
# (geometry WxH+X+Y): prints its start and its length, or nothing.
white_run() {
  convert "$1" -crop "$2" -depth 8 txt:- | awk -F'[,:]' -v min="$3" -v axis="$4" '
    NR > 1 {
      pos = (axis == "x") ? $1 : $2
      if ($0 ~ /#FFFFFF/) { if (len == 0) start = pos; len++ }
      else { if (len >= min) { print start, len; found = 1; exit } len = 0 }
    }
    END { if (!found && len >= min) print start, len }'
}

# The bounding box of the pixels of one colour in a screenshot: prints left top right bottom,
# or nothing.
colour_box() {
  local box
  box=$(convert "$1" -fill black +opaque "$2" -format '%@' info: 2>/dev/null)
  # WxH+X+Y; an image without the colour trims to nothing
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  [ "${BASH_REMATCH[1]}" -gt 1 ] || return 1
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} $((BASH_REMATCH[3] + BASH_REMATCH[1] - 1)) $((BASH_REMATCH[4] + BASH_REMATCH[2] - 1))"
}

# The window's outer rectangle on the screen, its frame (title bar) included: prints left
# top right bottom.
outer_rect() {
  local id=$1 x y w h left right top bottom
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $NF }')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
  w=$(xwininfo -id "$id" | awk '/Width:/ { print $NF }')
  h=$(xwininfo -id "$id" | awk '/Height:/ { print $NF }')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F'= ' '{ gsub(",", ""); print $2 }')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((x + w + ${right:-0})) $((y + h + ${bottom:-0}))"
}
