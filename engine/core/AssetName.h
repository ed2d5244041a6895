// The name of something a component field points at in the content: a sprite ("button",
// "emoji:🐱", "shape:circle", see SpriteAtlas.h), a sound ("click", a file in content/sounds),
// a font family ("regular", "bold") or the key of a text in the game's text tables. In code
// it is a std::string in every way; its type tells the template loader what the name stands
// for, so the content check finds every sprite, sound, font and text a template names, in
// any field, list, dictionary or record.
//
//   tv::SpriteName spOpen;                 // instead of std::string
//   std::vector<tv::SpriteName> frames;
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tv {

enum class AssetKind { Sprite, Sound, Font, Text };

template <AssetKind K>
struct AssetName : std::string {
  static constexpr AssetKind kind = K;
  using std::string::string;
  AssetName() = default;
  // Explicit, so that `cond ? aString : aName` stays a std::string; assigning a string is fine.
  explicit AssetName(const std::string& s) : std::string(s) {}
  explicit AssetName(std::string&& s) : std::string(std::move(s)) {}
  AssetName& operator=(const std::string& s) { std::string::operator=(s); return *this; }
  AssetName& operator=(std::string&& s) { std::string::operator=(std::move(s)); return *this; }
  AssetName& operator=(const char* s) { std::string::operator=(s); return *this; }
};

using SpriteName = AssetName<AssetKind::Sprite>;
using SoundName = AssetName<AssetKind::Sound>;
using FontName = AssetName<AssetKind::Font>;
using TextKey = AssetName<AssetKind::Text>;

// One asset name given by a template.
struct AssetUse {
  AssetKind kind;
  std::string name;
  std::string file, objectPath, field;  // where the template gives it
};

// While one is alive, every asset name a template load reads is recorded here (the content
// check). Ordinary loads record nothing.
class AssetUseRecorder {
 public:
  AssetUseRecorder();
  ~AssetUseRecorder();
  AssetUseRecorder(const AssetUseRecorder&) = delete;
  AssetUseRecorder& operator=(const AssetUseRecorder&) = delete;
  static AssetUseRecorder* Active();
  std::vector<AssetUse> uses;

 private:
  AssetUseRecorder* previous_;
};

}  // namespace tv

template <tv::AssetKind K>
struct std::hash<tv::AssetName<K>> : std::hash<std::string> {};
