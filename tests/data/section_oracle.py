# Oracle of the crystal sections, independent of the program's section code: the
# section of a convex crystal by the plane x = h is the polygon cut from a large
# square by the half-planes n_y*y + n_z*z <= d - n_x*h of its faces (shapely).
#
# Input (file named by the first argument), one record per line, in cases that each
# begin with "case NAME" (a file without one is a single case):
#   case NAME
#   height H
#   face CRYSTAL NX NY NZ D
#   segment ID Y1 Z1 Y2 Z2        (section edges found by the program)
# Output, each case after its line "case NAME":
#   crystal K area A              section area of each crystal (0 when missed)
#   vertex K Y Z                  corners of crystal K's section polygon
#   union area A                  area of the union of the crystals' sections
#   edges area A                  area of the regions the segments enclose
#   segment ID boundary B inside I
#       B: largest distance of the segment's points (ends, midpoint, quarters) from
#       the union's boundary; I: 1 when its midpoint lies in the union's interior
import sys

from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import polygonize, unary_union

BIG = 1000.0


def halfplane(ny, nz, c):
    """The polygon n_y*y + n_z*z <= c within the big square; None for all, empty for none."""
    norm = (ny * ny + nz * nz) ** 0.5
    if norm < 1e-12:
        return None if c >= -1e-9 else Polygon()
    uy, uz = ny / norm, nz / norm
    c /= norm
    # a point on the line, the line's direction, and the inward normal -u
    py, pz = c * uy, c * uz
    ty, tz = -uz, uy
    m = 4 * BIG
    return Polygon([
        (py + m * ty, pz + m * tz),
        (py - m * ty, pz - m * tz),
        (py - m * ty - m * uy, pz - m * tz - m * uz),
        (py + m * ty - m * uy, pz + m * tz - m * uz),
    ])


def corners(poly):
    """Vertices of a convex polygon without repeats or straight-through points."""
    if poly.is_empty or poly.geom_type != "Polygon":
        return []
    pts = list(poly.exterior.coords)[:-1]
    out = []
    for p in pts:
        if not out or abs(p[0] - out[-1][0]) > 1e-9 or abs(p[1] - out[-1][1]) > 1e-9:
            out.append(p)
    if len(out) > 1 and abs(out[0][0] - out[-1][0]) <= 1e-9 and abs(out[0][1] - out[-1][1]) <= 1e-9:
        out.pop()
    keep = []
    n = len(out)
    for i in range(n):
        a, b, c = out[i - 1], out[i], out[(i + 1) % n]
        cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
        if abs(cross) > 1e-12:
            keep.append(b)
    return keep


def solve(h, faces, segments):
    polys = []
    for k in sorted(faces):
        poly = box(-BIG, -BIG, BIG, BIG)
        for nx, ny, nz, d in faces[k]:
            hp = halfplane(ny, nz, d - nx * h)
            if hp is not None:
                poly = poly.intersection(hp)
        polys.append(poly)
        print("crystal %d area %.12g" % (k, poly.area))
        for y, z in corners(poly):
            print("vertex %d %.12g %.12g" % (k, y, z))

    union = unary_union(polys)
    print("union area %.12g" % union.area)
    lines = [LineString([(s[0], s[1]), (s[2], s[3])]) for _, s in segments]
    enclosed = sum(p.area for p in polygonize(unary_union(lines))) if lines else 0.0
    print("edges area %.12g" % enclosed)

    border = union.boundary
    for ident, (y1, z1, y2, z2) in segments:
        far = 0.0
        for t in (0.0, 0.25, 0.5, 0.75, 1.0):
            far = max(far, border.distance(Point(y1 + t * (y2 - y1), z1 + t * (z2 - z1))))
        mid = Point(0.5 * (y1 + y2), 0.5 * (z1 + z2))
        inside = 1 if union.contains(mid) and border.distance(mid) > 1e-6 else 0
        print("segment %s boundary %.12g inside %d" % (ident, far, inside))


def main():
    cases = []
    with open(sys.argv[1]) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == "case" or not cases:
                cases.append({"name": w[1] if w[0] == "case" else "", "h": 0.0, "faces": {}, "segments": []})
                if w[0] == "case":
                    continue
            c = cases[-1]
            if w[0] == "height":
                c["h"] = float(w[1])
            elif w[0] == "face":
                c["faces"].setdefault(int(w[1]), []).append([float(x) for x in w[2:6]])
            elif w[0] == "segment":
                c["segments"].append((w[1], [float(x) for x in w[2:6]]))
    for c in cases:
        print("case %s" % c["name"])
        solve(c["h"], c["faces"], c["segments"])


main()
