#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/roster/RenderUnit.h"

// The portrait store: one portrait per hero or unit key, loaded from "CharImage/<key>" for
// each child rig when the scene starts, and looked up by key or by unit type.
class RenderUnitManager : public engine::Behaviour {
public:
    engine::OrderedMap<std::string, engine::Ref<RenderUnit>> dicRenderUnit;  // rig name to rig
    engine::OrderedMap<std::string, const engine::Sprite*> dicRenderUnitSprites;
    bool shotNewImage = false;  // the authoring capture mode; off in play

    // The portrait of `key`, none when no rig has that name.
    const engine::Sprite* GetSpriteByName(const std::string& key) const;
    // As GetSpriteByName, except that "ARCHER", "SHIELD", "SWORD" and "MAGE" first become the
    // unit key that currently stands for that type.
    const engine::Sprite* GetImageByUnitType(const std::string& key) const;

protected:
    void Start() override;
};
