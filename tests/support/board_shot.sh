# Sourced by the tests that read the real window's board from screenshots.
# The caller sets work, and left and top to the screen position of client
# pixel (0, 0) of the fixed 641 x 465 layout (the window at its first size).

shoot() { import -window root "$work/shot.png"; }

# Classifies the pixels of the board and the list from one screenshot:
# "cells R W" counts cells holding red and cells holding white pixels,
# "lines N" counts list bands of 17 pixels holding white text.
analyse() {
  convert "$work/shot.png" -crop "641x465+$left+$top" +repage -depth 8 txt:- | awk '
    NR > 1 {
      split($1, at, /[,:]/); x = at[1]; y = at[2]
      colour = $3
      if (x >= 32 && x < 416 && y >= 32 && y < 416) {
        cell = int(x / 32) "," int(y / 32)
        if (colour == "#FF0000") red[cell] = 1
        if (colour == "#FFFFFF") white[cell] = 1
      }
      if (x >= 448 && x < 625 && y >= 34 && y < 412 && colour == "#FFFFFF") band[int((y - 34) / 17)] = 1
    }
    END {
      r = 0; w = 0; n = 0
      for (c in red) r++
      for (c in white) w++
      for (b in band) n++
      printf "cells %d %d lines %d\n", r, w, n
    }'
}

