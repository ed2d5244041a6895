/*
 * Converts colours to and from text and does the matrix arithmetic behind transforms. Matrices are
 * stored by column, with the element at (row, col) in m[col * 4 + row] and the translation in
 * m[12] to m[14]. TRS builds a matrix, operator* chains two, and Inverse undoes one.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstdio>

namespace tv {

bool Color::Parse(const std::string& text, Color* out) {
  static const struct { const char* name; Color c; } kNames[] = {
      {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
      {"clear", {0, 0, 0, 0}},   {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},    {"orange", {1, 0.65f, 0, 1}},
  };
  // Names match exactly, so "Red" is not found here and then fails the '#' test as well.
  for (auto& n : kNames)
    if (text == n.name) { *out = n.c; return true; }
  if (text.empty() || text[0] != '#') return false;
  std::string h = text.substr(1);
  // Checking the digits first means nib and byte below only ever see valid hex characters.
  for (char c : h)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  auto nib = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10); };
  auto byte = [&](size_t i) { return (nib(h[i]) * 16 + nib(h[i + 1])) / 255.0f; };
  // A single digit runs from 0 to 15, so dividing by 15 makes "f" full strength: "#f80" gives 1,
  // 0.533, 0.
  if (h.size() == 3) {
    *out = {nib(h[0]) / 15.0f, nib(h[1]) / 15.0f, nib(h[2]) / 15.0f, 1};
    return true;
  }
  if (h.size() == 6 || h.size() == 8) {
    *out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
    return true;
  }
  return false;
}

std::string Color::ToHex() const {
  // Adding 0.5 rounds to the nearest step instead of truncating: 0.5 becomes 128, printed as "80".
  // Clamping first keeps each channel to two digits.
  auto q = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", q(r), q(g), q(b), q(a));
  return buf;
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
  // Rotation order as the editor applies it: Z first, then X, then Y (R = Ry * Rx * Rz).
  float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  // Row-major 3x3 of Ry*Rx*Rz
  float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  // Each rotation column is multiplied by one scale component, which amounts to R * S: a point is
  // scaled before it is rotated.
  Mat4 m;
  // column-major: m[col*4 + row]
  m.m[0] = r00 * s.x; m.m[1] = r10 * s.x; m.m[2] = r20 * s.x; m.m[3] = 0;
  m.m[4] = r01 * s.y; m.m[5] = r11 * s.y; m.m[6] = r21 * s.y; m.m[7] = 0;
  m.m[8] = r02 * s.z; m.m[9] = r12 * s.z; m.m[10] = r22 * s.z; m.m[11] = 0;
  m.m[12] = t.x; m.m[13] = t.y; m.m[14] = t.z; m.m[15] = 1;
  return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      // Row of this matrix times column of o, so the product applies o first and this matrix
      // second.
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out m[12] to m[14]: a direction or offset is rotated and scaled but not moved.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
  // Affine: invert the 3x3 part, then the translation.
  float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  // Cofactors of the first row. They give the determinant here and are used again below as the
  // first column of the inverse.
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  if (std::fabs(det) < 1e-12f) {
    // A flattened transform (scale 0): map everything to its origin rather than to infinity.
    for (float& v : r.m) v = 0;
    r.m[15] = 1;
    return r;
  }
  float inv = 1.0f / det;
  float i00 = A * inv, i01 = -(b * i - c * h) * inv, i02 = (b * f - c * e) * inv;
  float i10 = B * inv, i11 = (a * i - c * g) * inv, i12 = -(a * f - c * d) * inv;
  float i20 = C * inv, i21 = -(a * h - b * g) * inv, i22 = (a * e - b * d) * inv;
  r.m[0] = i00; r.m[4] = i01; r.m[8] = i02;
  r.m[1] = i10; r.m[5] = i11; r.m[9] = i12;
  r.m[2] = i20; r.m[6] = i21; r.m[10] = i22;
  float tx = m[12], ty = m[13], tz = m[14];
  // The new translation is the old one passed through the inverted 3x3 and negated. With scale 2
  // and x translation 6 this gives scale 0.5 and -3, so 10 maps back to 10 * 0.5 - 3 = 2.
  r.m[12] = -(i00 * tx + i01 * ty + i02 * tz);
  r.m[13] = -(i10 * tx + i11 * ty + i12 * tz);
  r.m[14] = -(i20 * tx + i21 * ty + i22 * tz);
  r.m[3] = r.m[7] = r.m[11] = 0;
  r.m[15] = 1;
  return r;
}

}  // namespace tv
