#pragma once
// Scene and template files: JSON trees of objects with their components.
//
//   { "objects": [ OBJECT, ... ] }                      a scene
//   { "object": OBJECT }                               a template
//   OBJECT = { "name": "Block", "tag": "Player", "active": true,
//              "position": [x, y, z], "scale": [x, y, z] | s, "rotation": [x, y, z] | z,
//              "components": [ { "type": "Label", "enabled": true, FIELD: VALUE, ... } ],
//              "children": [ OBJECT, ... ] }
//
// An object may instance a template and then say only what is its own:
//
//   { "template": "Scene/Speaker", "name": "Speaker", "position": [-610, 400],
//     "override": { "Picture": { "depth": 14 }, "Button#2": { ... } },
//     "components": [ ... added ... ], "children": [ ... added after the template's ... ] }
//
// Its name and placement replace the template's; "override" sets fields of the
// components the template gave, by type ("Type#2" for a second of a type).
//
// References are object paths inside the same file ("UI Root/Panel/Button#2").
// Inside a template they start at the template's root, by the name its file
// gives it, wherever the template is instanced; overrides are read in the
// instancing file, so they may point anywhere in it.
// Building has three phases: every object is built, then every reference and
// binding is resolved, then the lifecycle runs (by the engine, once placed).
// All faults of a file are collected; any fault refuses the whole file.
#include "value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class SceneFile {
  public:
    struct Built {
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<std::string> errors;
        bool ok() const { return errors.empty(); }
    };

    // The most a file of each kind may hold; a real one is far smaller.
    static constexpr size_t kMaxSceneBytes = 4u << 20, kMaxTemplateBytes = 1u << 20,
                            kMaxManifestBytes = 8u << 20, kMaxSettingsBytes = 1u << 20;
    // Deeper nesting than this is refused before it is parsed (no real file comes near).
    static constexpr int kMaxDepth = 256;
    // Objects one file may build, counting those of its templates (a scene holds a few dozen).
    static constexpr size_t kMaxObjects = 10000;

    // Reads a JSON file: a regular file (not a FIFO or a device) of at most maxBytes.
    // On failure returns null with err "FILE:LINE:COL: ..." or "FILE: ...".
    static json parseFile(const std::string& file, std::string& err, size_t maxBytes = kMaxSceneBytes);
    static json parseText(const std::string& text, const std::string& label, std::string& err);

    // Builds the objects of a document. `label` names the file in errors.
    static Built build(Engine& engine, const json& doc, const std::string& label, bool isTemplate);

    // Resolves a path among the given roots; "name" is ambiguous where siblings share it.
    static GameObject* resolvePath(const std::vector<GameObject*>& roots, const std::string& path,
                                   bool strict, std::string& err);
};

} // namespace engine
