#!/usr/bin/python3
"""Central distances of growth zones as right-endpoint Riemann sums.

Reads one case per line on standard input:
  powers STEP TOTAL a1 a2 b2 a3 b3 a4 b4
  intervals STEP TOTAL r1 e1 r2 e2 ...
and prints, for each case, one line with the distance reached at every zone time
t_k = k STEP (k = 1, 2, ... while t_k <= TOTAL, within 1e-9): the sum over the
zones so far of STEP * rate(t_k). Rates: powers a1 + a2 t^b2 + a3 t^b3 + a4 t^b4;
intervals the rate of the first interval whose end time is not before t, the last
interval's rate after the last end time, 0 without intervals.
"""
import sys
from fractions import Fraction


def rate_powers(p, t):
    a1, a2, b2, a3, b3, a4, b4 = p
    return a1 + a2 * t ** b2 + a3 * t ** b3 + a4 * t ** b4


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
        rate = rate_powers if kind == "powers" else rate_intervals
        d, out, k = 0.0, [], 1
        while k * step <= total + Fraction(1, 10**9):
            t = float(k * step)
            d += float(step) * rate(p, t)
            out.append(repr(d))
            k += 1
        print(" ".join(out))


main()
