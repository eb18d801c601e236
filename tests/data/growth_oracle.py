#!/usr/bin/python3
"""Central distances of growth zones, computed independently of the program.

Reads one case per line on standard input:
  powers STEP TOTAL a1 a2 b2 a3 b3 a4 b4
  intervals STEP TOTAL r1 e1 r2 e2 ...
and prints, for each case, one line with the distance reached at every zone time
t_k = k STEP (k = 1, 2, ... while t_k <= TOTAL, within 1e-9).
powers: the rate a1 + a2 t^b2 + a3 t^b3 + a4 t^b4 integrated from 0 to t_k in closed
form (a t^b gives a t^(b+1) / (b+1)), whatever STEP is.
intervals: the sum over the zones so far of STEP * rate(t_k), the rate of the first
interval whose end time is not before t, the last interval's rate after the last end
time, 0 without intervals (the rate is constant within each step that ends at an end
time).
"""
import sys
from fractions import Fraction


def integral_powers(p, t):
    a1, a2, b2, a3, b3, a4, b4 = p
    d = a1 * t
    for a, b in ((a2, b2), (a3, b3), (a4, b4)):
        if a != 0:
            d += a * t ** (b + 1) / (b + 1)
    return d


def rate_intervals(p, t):
    pairs = list(zip(p[0::2], p[1::2]))
    if not pairs:
        return 0.0
    for r, e in pairs:
        if e >= t - 1e-9:
            return r
    return pairs[-1][0]


def main():
    for line in sys.stdin:
        w = line.split()
        if not w:
            continue
        kind, step, total = w[0], Fraction(w[1]), Fraction(w[2])
        p = [float(x) for x in w[3:]]
        d, out, k = 0.0, [], 1
        while k * step <= total + Fraction(1, 10**9):
            t = float(k * step)
            if kind == "powers":
                d = integral_powers(p, t)
            else:
                d += float(step) * rate_intervals(p, t)
            out.append(repr(d))
            k += 1
        print(" ".join(out))


main()
