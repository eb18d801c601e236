#!/usr/bin/python3
"""Reference interfacial angles, computed with numpy.

Prints one case per line:
  a b c alpha beta gamma  h1 k1 l1  h2 k2 l2  angle
the angle in degrees between the normals of the faces (h1 k1 l1) and (h2 k2 l2),
in repr form. The direct axes are built with a along x and b in the x-y plane (not
the program's frame), the reciprocal axes as the inverse transposed.
"""
import numpy as np

CELLS = {
    "cubic": (5.0, 5.0, 5.0, 90.0, 90.0, 90.0),
    "hexagonal": (4.9133, 4.9133, 5.4053, 90.0, 90.0, 120.0),
    "monoclinic": (5.7, 15.2, 6.5, 90.0, 100.0, 90.0),
    "triclinic": (8.14, 12.79, 7.16, 94.3, 116.6, 87.7),
}

CASES = [
    ("cubic", (1, 0, 0), (0, 1, 0)),
    ("cubic", (1, 0, 0), (-1, 0, 0)),
    ("cubic", (1, 0, 0), (1, 0, 0)),
    ("cubic", (1, 1, 1), (1, 0, 0)),
    ("cubic", (2, 2, 2), (1, 1, 1)),
    ("cubic", (1000, -999, 1), (1, 0, 0)),
    ("hexagonal", (1, 0, 0), (0, 1, 0)),
    ("hexagonal", (1, 0, 1), (0, 1, 1)),
    ("hexagonal", (1, 0, 0), (0, 0, 1)),
    ("monoclinic", (1, 0, 0), (0, 0, 1)),
    ("monoclinic", (1, 1, 0), (1, -1, 0)),
    ("monoclinic", (1, 1, 1), (-1, 1, 1)),
    ("triclinic", (1, 0, 0), (0, 1, 0)),
    ("triclinic", (0, 0, 1), (0, 1, 0)),
    ("triclinic", (1, -1, 1), (2, 0, 1)),
]


def direct(a, b, c, al, be, ga):
    al, be, ga = np.radians([al, be, ga])
    cx = np.cos(be)
    cy = (np.cos(al) - np.cos(be) * np.cos(ga)) / np.sin(ga)
    cz = np.sqrt(1.0 - cx * cx - cy * cy)
    return np.array([[a, 0.0, 0.0],
                     [b * np.cos(ga), b * np.sin(ga), 0.0],
                     [c * cx, c * cy, c * cz]])


for name, p, q in CASES:
    cell = CELLS[name]
    recip = np.linalg.inv(direct(*cell)).T  # rows a*, b*, c*
    n1 = np.array(p, dtype=float) @ recip
    n2 = np.array(q, dtype=float) @ recip
    cos = np.dot(n1, n2) / (np.linalg.norm(n1) * np.linalg.norm(n2))
    angle = float(np.degrees(np.arccos(np.clip(cos, -1.0, 1.0))))
    print(" ".join(repr(float(x)) for x in cell), *p, *q, repr(angle))
