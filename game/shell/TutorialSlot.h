#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows a list of extra objects while its own object is shown (a tutorial overlay that
// also lights up parts of the lobby outside its own tree).
class TutorialSlot : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> enableList;

protected:
    void OnEnable() override { SetAll(true); }
    void OnDisable() override { SetAll(false); }

private:
    void SetAll(bool active) {
        for (const auto& obj : enableList) {
            if (obj) obj->SetActive(active);
        }
    }
};
