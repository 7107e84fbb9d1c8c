/*
 * Registers builders under string names; each takes a scene, creates one object in it with its
 * layer, tag and components, and returns it. The lambdas capture nothing, so they can run after
 * the registering function has returned. What differs from one placed object to the next, such as
 * a collider's outline or a label's words, is not set here.
 */
#include "scene/LevelTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "level/Pipe.h"
#include "scene/SceneTuning.h"
#include "scene/TemplateParts.h"

using engine::GameObject;
using engine::Scene;
using engine::Templates;
namespace tuning = SceneTuning;
using namespace TemplateParts;

void RegisterLevelTemplates() {
  Templates::Register("Tile", [](Scene& scene) -> GameObject& {
    GameObject& tile = NewObject(scene, "Tile", engine::Layers::kDefault);
    // Tiles never move once placed: drawn from a batch worked out once.
    AddSprite(tile, tuning::kTileSortingOrder).isStatic = true;
    return tile;
  });
  Templates::Register("Collider", [](Scene& scene) -> GameObject& {
    GameObject& ground = NewObject(scene, "Collider", GameLayers::kGround, Tags::kGround);
    // Added without points, so the outline must be supplied for each placed object.
    ground.AddComponent<engine::PolygonCollider>();
    return ground;
  });
  Templates::Register("TileBoxCollider", [](Scene& scene) -> GameObject& {
    GameObject& ground = NewObject(scene, "TileBoxCollider", GameLayers::kGround, Tags::kGround);
    AddBox(ground, {tuning::kModernTile, tuning::kModernTile});
    return ground;
  });
  Templates::Register("Pipe", [](Scene& scene) -> GameObject& {
    GameObject& pipe = NewObject(scene, "Pipe", GameLayers::kPipe, Tags::kPipe);
    // Two Classic tiles wide and one high.
    AddBox(pipe, {2 * tuning::kClassicTile, tuning::kClassicTile});
    pipe.AddComponent<Pipe>();
    // The label above a labelled pipe's mouth: the pipe's first child.
    GameObject& label = scene.CreateObject("Label", &pipe.transform());
    // The offset is local, so the label keeps its height above the pipe wherever that is placed.
    label.transform().SetLocalPosition({0, tuning::kPipeLabelHeight, 0});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.characterSize = tuning::kPipeLabelSize;
    text.sortingOrder = tuning::kPipeSortingOrder;
    return pipe;
  });
}
