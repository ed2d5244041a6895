// Templates: one JSON file per object tree, under content/.
//
//   { "name": "Level_Sample", "rect": true, "size": [1080, 1500], "anchor": "stretch",
//     "components": [ {"type": "Level_Sample", "dragUI1": "@Pans/Box1"} ],
//     "children": [ {"name": "Pans", "children": [ {"name": "Box1", "pos": [0, 120]} ]},
//                   {"name": "Ok", "template": "Parts/LabelButton", "pos": [0, -400]} ] }
//
// Node keys: name, tag, layer, active, rect, pos ([x,y] or [x,y,z]; the anchored position
// for rects), rot (z or [x,y,z]), scale (s, [x,y] or [x,y,z]), size, anchor ("stretch",
// "top", "bottom", "left", "right", "center", "top-left", ... or [x,y]), anchorMin, anchorMax,
// pivot, components, children, template, set, comment.
// References are "@path" from the root of the file they are written in ("@" is that root) or
// "%Name" anywhere in the scene.
//
// Parts. A node with "template": "Parts/NumberTile" places that file's tree (any template
// under content/ can be placed; reusable pieces live in content/Parts/). The placing node's keys
// apply on top of the part's root: its name, node keys, its components (a component of a type
// the part's root already has overrides that component's fields; another type is added) and
// its children (added after the part's own). Values inside the part are set with "set", one
// entry a value, keyed "[object path inside the part/]Type.field":
//
//   {"name": "Num45", "template": "Parts/NumberTile", "pos": [300, 0],
//    "set": {"Value/Text.text": "45", "Image.color": "#ffcc00", "Badge/GameObject.active": false}}
//
// Type is a component type on that object (or a base of it); the pseudo-type GameObject sets
// a node key (active, pos, size, rot, scale, anchor, pivot, tag, layer...) of that object.
// References bind across the boundary both ways: a value written in the placing file (a
// component field, an "onClick" target, a "set" value) resolves from the placing file's root,
// and may point into the part ("@Grid/Num45/Value"); a part's own "@" paths resolve from the
// placed root, so each placed copy points into itself. Parts may place parts.
// Bounds of one instantiation, over every nested file: objects nest at most kMaxTemplateDepth
// deep, parts at most kMaxTemplateFiles files deep, at most kMaxTemplateObjects objects are
// made (a part that places the next one twice, fifteen files down, is an error naming the files,
// not a million objects), and every template path is relative and stays inside content/.
// Load errors read "file: object path: field 'name': what", the file being the one the bad
// value is written in and the path the object's path in the built tree.
//
// A template is parsed once; instantiating it copies the cached tree. Templates are kept in
// the house layout by tools/format_templates.py (see docs/architecture.md).
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

constexpr int kMaxTemplateDepth = 64;       // object nesting, counted through every part
constexpr int kMaxTemplateFiles = 16;       // files placing files
constexpr int kMaxTemplateObjects = 20000;  // objects made by one instantiation

// A template path the loader accepts: relative, '/'-separated, no "." or ".." segment, no drive
// or backslash ("Parts/NumberTile").
bool IsContentTemplatePath(const std::string& path);

class Templates {
 public:
  // "Levels/Level_Sample" -> content/Levels/Level_Sample.json, created under parent.
  // On a load error: logs every error (file, object path, field) and returns null.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  // The cached, never-woken tree (null on error; errors appended when given).
  static GameObject* Prototype(const std::string& path, std::vector<std::string>* errors = nullptr);
  static bool Exists(const std::string& path);
  // Loads without caching and lists every error.
  static bool Validate(const std::string& path, std::vector<std::string>* errors);
  // Builds a tree straight from JSON (awake, under parent); `file` names it in messages.
  static GameObject* Build(const Json& json, const std::string& file, Transform* parent,
                           std::vector<std::string>* errors);
  static void ClearCache();
  static std::string FilePath(const std::string& path);

  // Cached prototypes stay within a byte budget (their estimated size): past it the least
  // recently used are dropped, never one named by Keep. A dropped one is parsed again when
  // next asked for.
  static constexpr size_t kDefaultCacheBudget = 8u << 20;
  static void SetCacheBudget(size_t bytes);
  static size_t CacheBudget();
  static size_t CachedBytes();
  static size_t CachedCount();
  static bool IsCached(const std::string& path);
  // The templates never dropped from the cache (the game keeps the current and next level's).
  static void Keep(std::vector<std::string> paths);
};

}  // namespace tv
