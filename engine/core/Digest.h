// Message digests of our own (MD5 for the analytics signature, SHA-256 for the device id), so
// every platform, the browser build too, computes them without a crypto library.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

std::array<uint8_t, 16> Md5(const void* data, size_t size);
std::array<uint8_t, 32> Sha256(const void* data, size_t size);

// Lowercase hex of the first n bytes (all of them by default).
template <size_t N>
std::string DigestHex(const std::array<uint8_t, N>& digest, size_t n = N) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n && i < N; ++i) {
    out += digits[digest[i] >> 4];
    out += digits[digest[i] & 15];
  }
  return out;
}

}  // namespace tv
