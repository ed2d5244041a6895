// Scene tags the meteorite level compares with.
#pragma once

struct Tag {
  static constexpr const char* EARTH_TAG = "Earth";
  static constexpr const char* METEORITE = "Meteorite";
  static constexpr const char* SHIELD_TAG = "shield";
};
