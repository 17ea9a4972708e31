"""Measures where the board's labels stand on a screenshot of the main window.

Usage: label_offsets.py shot.png
Prints two lines, "columns" and "rows", each with twelve numbers: how far, in
device pixels, the ink of each column letter lies from the middle of its
cell across (positive: to the right), and the ink of each row number from
the middle of its row down (positive: lower).

The cells are the runs of pixel columns (rows) that are black over at least
half the board's height (width): the grid lines between them are not black.
The labels are the white pixels in the strip above the board and in the
strip left of it. The board must be empty, as at the start.
"""

import subprocess
import sys


def mask(path, colour, rotate):
    """The pixels of one colour as a grey map, 255 where the colour is."""
    arguments = ["convert", path]
    if rotate:
        arguments += ["-rotate", "90"]
    # Through a colour the window never shows, so that white can be asked for too.
    arguments += ["-fill", "#010203", "-opaque", colour, "-fill", "black", "+opaque", "#010203",
                  "-fill", "white", "-opaque", "#010203", "-depth", "8", "pgm:-"]
    data = subprocess.run(arguments, check=True, capture_output=True).stdout
    # "P5\n<width> <height>\n255\n" then one byte a pixel.
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def cells(lines):
    """The runs of lines holding at least half the most black pixels any line holds."""
    counts = [line.count(255) for line in lines]
    limit = max(counts) / 2
    found = []
    for index, count in enumerate(counts):
        if count >= limit:
            if found and found[-1][1] == index - 1:
                found[-1][1] = index
            else:
                found.append([index, index])
    return found


def offsets(white, across, along):
    """For each cell of `across`, the white ink in the strip before the first cell of `along`."""
    strip_end = along[0][0]
    strip_start = max(0, strip_end - (along[0][1] - along[0][0] + 1))
    result = []
    for first, last in across:
        low, high = None, None
        for line in white[strip_start:strip_end]:
            segment = line[first - 2:last + 3]
            left = segment.find(255)
            if left < 0:
                continue
            right = segment.rfind(255)
            low = left if low is None else min(low, left)
            high = right if high is None else max(high, right)
        if low is None:
            result.append(float("nan"))
        else:
            result.append((low + high) / 2 + first - 2 - (first + last) / 2)
    return result


def main():
    path = sys.argv[1]
    # Pixel columns are the rows of the picture turned a quarter clockwise,
    # in the same order.
    black_rows, black_columns = mask(path, "#000000", False), mask(path, "#000000", True)
    white_rows, white_columns = mask(path, "#FFFFFF", False), mask(path, "#FFFFFF", True)
    columns, rows = cells(black_columns), cells(black_rows)
    # A column letter's ink across is a span of a white row above the board;
    # a row number's ink down is a span of a white pixel column left of it.
    # Turned clockwise, the picture's left edge becomes its top.
    height = len(black_rows)
    turned_rows = [[height - 1 - last, height - 1 - first] for first, last in reversed(rows)]
    column_offsets = offsets(white_rows, columns, rows)
    row_offsets = [0.0 - value for value in reversed(offsets(white_columns, turned_rows, columns))]
    # + 0.0 keeps "-0.0" out of the output.
    print("columns", " ".join(f"{value + 0.0:.1f}" for value in column_offsets))
    print("rows", " ".join(f"{value + 0.0:.1f}" for value in row_offsets))
    return 0 if len(columns) == 12 and len(rows) == 12 else 1


if __name__ == "__main__":
    sys.exit(main())
