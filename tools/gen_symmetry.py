#!/usr/bin/python3
"""Writes the Cartesian symmetry files of data/symmetry: for each point group the proper
rotations, the centre flag (0: the group has a centre, which the program applies itself)
and one SYMOP line for each kind of symmetry element (the program copies it by the
matrices).

Usage: gen_symmetry.py [FOLDER]   (default: data/symmetry beside this tool)

File layout, read by the format "%10s%4d%5d" and " %lf %lf %lf": the symbol, the centre
flag and the number of matrices on line 1; then per matrix a label line and its three
rows (the matrix maps a face normal v to M v); then the SYMOP lines: direction x y z and
the element code (n: n-fold axis, -2: mirror plane, -n: n-fold rotoinversion axis).
Icosahedral groups stand with three 2-fold axes along x, y and z and a 5-fold axis
along (0, 1, phi).
"""
import itertools
import os
import sys

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PHI = (1.0 + 5.0 ** 0.5) / 2.0


def axis_rotation(axis, turns):
    """Rotation by 360/turns degrees about axis (Rodrigues' formula)."""
    a = np.asarray(axis, float)
    a /= np.linalg.norm(a)
    t = 2.0 * np.pi / turns
    k = np.array([[0, -a[2], a[1]], [a[2], 0, -a[0]], [-a[1], a[0], 0]])
    return np.eye(3) + np.sin(t) * k + (1.0 - np.cos(t)) * (k @ k)


def key(m):
    return tuple(np.round(m, 9).ravel() + 0.0)


def closure(generators):
    """Every product of the generators, identity first."""
    found = {key(np.eye(3)): np.eye(3)}
    todo = [np.eye(3)]
    while todo:
        a = todo.pop()
        for g in generators:
            p = g @ a
            if key(p) not in found:
                found[key(p)] = p
                todo.append(p)
    return [snap(m) for m in found.values()]


def signed_permutations():
    """The 24 rotations of the cube: signed permutation matrices of determinant 1."""
    out = []
    for perm in itertools.permutations(range(3)):
        for signs in itertools.product((1, -1), repeat=3):
            m = np.zeros((3, 3))
            for r, c in enumerate(perm):
                m[r, c] = signs[r]
            if round(np.linalg.det(m)) == 1:
                out.append(m)
    return out


# The entries the rotations of the cube and of the icosahedron have.
EXACT = sorted({s * v for s in (1.0, -1.0) for v in (0.0, 0.5, 1.0, PHI / 2.0, 0.5 / PHI)})


def snap(m):
    """The matrix with each entry made the exact value it stands for."""
    out = np.array([[min(EXACT, key=lambda e: abs(e - x)) for x in row] for row in m])
    assert np.abs(out - m).max() < 1e-9, m
    return out


def icosahedral():
    return closure([np.diag([-1.0, -1.0, 1.0]),
                    np.array([[0.0, 0, 1], [1, 0, 0], [0, 1, 0]]),
                    axis_rotation((0.0, 1.0, PHI), 5)])


# symbol, file name, centre flag, rotations, SYMOP lines (direction, code)
GROUPS = [
    ("1", "1", 1, [np.eye(3)], []),
    ("mmm", "mmm", 0, [np.diag(d) for d in ([1.0, 1, 1], [1, -1, -1], [-1, 1, -1], [-1, -1, 1])],
     [((1, 0, 0), 2), ((0, 1, 0), 2), ((0, 0, 1), 2),
      ((1, 0, 0), -2), ((0, 1, 0), -2), ((0, 0, 1), -2)]),
    ("m-3m", "m-3m", 0, signed_permutations(),
     [((1, 1, 1), 3), ((1, 0, 0), 4), ((1, 0, 0), -2), ((1, 1, 0), -2), ((1, 1, 0), 2)]),
    ("532", "532", 1, icosahedral(),
     [((0, 1, PHI), 5), ((1, 1, 1), 3), ((1, 0, 0), 2)]),
    ("m-3-5", "m-3-5", 0, icosahedral(),
     [((0, 1, PHI), -5), ((1, 1, 1), -3), ((1, 0, 0), 2), ((1, 0, 0), -2)]),
]


def order(m):
    """Identity first, then by rotation angle and by the entries: a fixed order."""
    return (-round(np.trace(m), 9), tuple(-x for x in key(m)))


def number(x):
    x = float(x) + 0.0  # no "-0"
    return "%.16f" % x if x < 0 else " %.16f" % x


def text(symbol, centre, mats, ops):
    lines = ["%-10s%4d%5d" % (symbol, centre, len(mats))]
    for i, m in enumerate(sorted(mats, key=order), 1):
        lines.append("Matrix %d" % i)
        for row in m:
            lines.append(" " + " ".join(number(x) for x in row))
    for d, code in ops:
        lines.append("SYMOP " + " ".join("%.16g" % x for x in d) + " %d" % code)
    return "\n".join(lines) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "symmetry")
    os.makedirs(folder, exist_ok=True)
    for symbol, name, centre, mats, ops in GROUPS:
        assert len(symbol) <= 5 and len(mats) <= 62 and len(ops) <= 12, symbol
        with open(os.path.join(folder, name + ".sym"), "w", newline="\n") as f:
            f.write(text(symbol, centre, mats, ops))


if __name__ == "__main__":
    main()
