"""The byte image of an Orvane lesson file: a 200-byte header, then 600 bytes for each entry.
Text fields are 8-bit (Windows-1252 for what Latin-1 shares with it), zero-filled to their width.

As a program, `lesson_file.py FILE NAME [--category C] [--colour N] [PATH ...]` writes a lesson
whose entries are the paths given, each shown under its file name."""
import argparse

HEADER_SIZE, ENTRY_SIZE = 200, 600


def field(text, width):
    data = text if isinstance(text, bytes) else text.encode("latin-1")
    return data + bytes(width - len(data))


def header(name, category=b"", colour=0):
    # Reserved (12), Name (101), Category (41), colour index (1), reserved (45).
    return bytes(12) + field(name, 101) + field(category, 41) + bytes([colour]) + bytes(45)


def entry(title, path):
    # Reserved (14), Title (61), Path (525).
    return bytes(14) + field(title, 61) + field(path, 525)


def title_of(path):
    return path.rsplit("/", 1)[-1][:60]


def main():
    parser = argparse.ArgumentParser(description="Writes an Orvane lesson file.")
    parser.add_argument("file")
    parser.add_argument("name")
    parser.add_argument("paths", nargs="*")
    parser.add_argument("--category", default="")
    parser.add_argument("--colour", type=int, default=0)
    args = parser.parse_intermixed_args()
    with open(args.file, "wb") as out:
        out.write(header(args.name, args.category, args.colour))
        for path in args.paths:
            out.write(entry(title_of(path), path))


if __name__ == "__main__":
    main()
