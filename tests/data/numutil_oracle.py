#!/usr/bin/python3
"""Reference results for the matrix routines, computed with numpy.

Prints one case per line, every matrix column by column (element (i, j) at
i + n*j from 0), numbers in repr form so that they read back exactly:
  inv N  a[N*N]  inverse[N*N]  determinant
  mul    a[9]  b[9]  a@b[9]
  sq     a[9]  a@a[9]
The matrices are random with a fixed seed (condition number at most 1000), so the cases are the same at every run.
"""
import numpy as np

rng = np.random.default_rng(20160302)


def flat(m):
    return " ".join(repr(float(x)) for x in m.flatten(order="F"))


for n, count in ((3, 20), (5, 20), (8, 5)):
    for _ in range(count):
        a = rng.uniform(-10.0, 10.0, size=(n, n))
        while np.linalg.cond(a) > 1e3:  # keep the 1e-12 comparison meaningful
            a = rng.uniform(-10.0, 10.0, size=(n, n))
        print("inv", n, flat(a), flat(np.linalg.inv(a)), repr(float(np.linalg.det(a))))

for _ in range(10):
    a = rng.uniform(-3.0, 3.0, size=(3, 3))
    b = rng.uniform(-3.0, 3.0, size=(3, 3))
    print("mul", flat(a), flat(b), flat(a @ b))
    print("sq", flat(a), flat(a @ a))
