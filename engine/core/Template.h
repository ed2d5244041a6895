// Templates: the editor's output, one JSON file per object tree, under content/.
//
//   { "name": "Level_Sample", "rect": true, "size": [1080, 1500], "anchor": "stretch",
//     "components": [ {"type": "Level_Sample", "dragUI1": "@Pans/Box1"} ],
//     "children": [ {"name": "Pans", "children": [ {"name": "Box1", "pos": [0, 120]} ]},
//                   {"name": "Ok", "template": "UI/Button", "pos": [0, -400]} ] }
//
// Node keys: name, tag, layer, active, rect, pos ([x,y] or [x,y,z]; the anchored position
// for rects), rot (z or [x,y,z]), scale (s, [x,y] or [x,y,z]), size, anchor ("stretch",
// "top", "bottom", "left", "right", "center" or [x,y]), anchorMin, anchorMax, pivot,
// components, children, template (a nested template; this node's keys override it).
// References are "@path" from the template root ("@" is the root) or "%Name" anywhere.
// A template is parsed once; instantiating it copies the cached tree.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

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
};

}  // namespace tv
