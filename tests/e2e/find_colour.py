"""Prints "x,y" (window coordinates) for each underlined link drawn in a colour inside an X window,
top to bottom: just above the middle of its underline, whatever the layout."""
import subprocess
import sys

window, colour = sys.argv[1], sys.argv[2].lstrip("#")
target = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout

# Binary PPM: "P6", width, height, maximum value, then RGB bytes.
fields, pos = [], 0
while len(fields) < 4:
    while ppm[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not ppm[end:end + 1].isspace():
        end += 1
    fields.append(ppm[pos:end])
    pos = end
pixels = ppm[pos + 1:]
width, height = int(fields[1]), int(fields[2])


def exact(x, line):
    return abs(line[3 * x] - target[0]) + abs(line[3 * x + 1] - target[1]) + abs(line[3 * x + 2] - target[2]) < 12


# An underline is a long unbroken run of the link colour on one pixel row.
for y in range(height):
    line = pixels[y * width * 3:(y + 1) * width * 3]
    x = 0
    while x < width:
        if exact(x, line):
            start = x
            while x < width and exact(x, line):
                x += 1
            if x - start >= 30:
                print(f"{(start + x) // 2},{y - 5}")
        x += 1
