#!/usr/bin/python3
"""Writes data/HALL.DAT, the list of the 530 space-group settings the space-group
morphology dialog offers, from data/space-group-settings.tsv.

Usage: gen_hall.py [OUTPUT]   (default: data/HALL.DAT beside this tool)

One setting a line, ended by LF, in fixed columns counted from 1:
  1-3    blank
  4-11   the number with ":" and the setting ("14:b1"), as the program keeps it
  12-14  blank
  15-27  the Hermann-Mauguin symbol: the full symbol for the monoclinic groups 3-15,
         else the first label, with ":1", ":2", ":H" or ":R" for an origin or axis choice
  28     blank
  29-    the Hall symbol
No line is longer than 61 characters, the most the program reads of one.
"""
import csv
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAXLINE = 61


def hmsymbol(number, ext, labels):
    alts = [a.strip() for a in labels.split("=")]
    # Monoclinic labels read "P_21/c = P_1_21/c_1": the second names the setting.
    symbol = alts[1] if 3 <= number <= 15 and len(alts) > 1 else alts[0]
    symbol = symbol.replace("_", " ")
    if ext and ext[0] in "12HR":
        symbol += ":" + ext[0]
    return symbol


def line(hall, number, ext, labels):
    num = "%d:%s" % (number, ext) if ext else "%d" % number
    hm = hmsymbol(number, ext, labels)
    hall = hall.strip()
    if len(num) > 8 or len(hm) > 13 or len(hall) > MAXLINE - 28:
        raise SystemExit("setting %s does not fit the columns: %r %r" % (num, hm, hall))
    return "   %-8s   %-13s %s" % (num, hm, hall)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "HALL.DAT")
    with open(os.path.join(ROOT, "data", "space-group-settings.tsv"), newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))[1:]
    text = "".join(line(r[0], int(r[1]), r[2], r[3]) + "\n" for r in rows)
    with open(out, "w", newline="") as f:
        f.write(text)


if __name__ == "__main__":
    main()
