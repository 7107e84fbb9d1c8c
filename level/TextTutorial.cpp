/*
 * Drives the scene's shared hint. Awake caches the transform and text mesh that Show relies on,
 * then switches the object off until a zone calls Show.
 */
#include "level/TextTutorial.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

TextTutorial::TextTutorial() {
  SetCallbacks(0);
}

void TextTutorial::Awake() {
  ClaimInstance();
  _transform = &transform();
  _view = GetComponent<engine::TextMesh>();
  gameObject().SetActive(false);
}

void TextTutorial::OnDestroy() {
  ReleaseInstance();
}

void TextTutorial::Show(std::string content, engine::Vec2 position) {
  _transform->SetPosition({position, 0});
  gameObject().SetActive(true);
  if (_view) _view->text = Wrap(std::move(content));
}

void TextTutorial::Hide() {
  gameObject().SetActive(false);
}

std::string TextTutorial::Wrap(std::string content) {
  int sinceBreak = 0;
  for (size_t i = 0; i < content.size(); ++i, ++sinceBreak) {
    // On the first line a space at index 19 is passed over, while one at index 20 stays and gets
    // the break after it, at 21.
    if (sinceBreak >= kCharactersPerLine && content[i] == ' ') {
      content.insert(i + 1, 1, '\n');
      sinceBreak = 0;
    }
  }
  return content;
}
