#pragma once
// The two vector products the layer drawing shares: the normal of a shaded triangle (left
// unnormalised, GL_NORMALIZE or the lighting scales it) and the plain cross product that the
// projected vector arrows build their planes with.

// (P0 - P1) x (P1 - P2): points up for a triangle wound anticlockwise seen from above.
void TriangleNormal(const double& x0, const double& y0, const double& z0, const double& x1,
                    const double& y1, const double& z1, const double& x2, const double& y2,
                    const double& z2, double& nx, double& ny, double& nz);

// c = a x b.
void CrossProduct(const double& ax, const double& ay, const double& az, const double& bx,
                  const double& by, const double& bz, double& cx, double& cy, double& cz);
