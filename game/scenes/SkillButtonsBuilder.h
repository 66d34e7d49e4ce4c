#pragma once

#include <string>

class PanelController;
namespace engine {
class Button;
class Slider;
class Transform;
}  // namespace engine

// The skill buttons of the battle layout, on the play panel, and their manager:
//   SkillButtons              the row along the bottom
//     BtnSkill0..BtnSkill2    one button per active-skill slot (the General int
//                             "ActiveSkillCount"): its back takes the tap
//       Icons                 the first child: three pictures of the skill's card
//         Shade Picture Badge
//       CoolDown              the slider: full when ready, else the seconds since the last use
//   PassiveRoot               the row of held passive cards, one PassiveSlot each (its first
//                             child "Image" shows the card)
// The manager (ActiveManager) sits under the managers and binds the buttons at each battle
// start.
class SkillButtonsBuilder {
public:
    static void Build(engine::Transform* managers, PanelController* panels);

    // A square battle button of `size` as the skill and potion rows have them: the button
    // ("Icons" with Shade, Picture, Badge under it; the picture dims while it cools down)
    // and its "CoolDown" slider; hidden until a binding shows it.
    struct CoolDownButton {
        engine::Button* button = nullptr;
        engine::Slider* slider = nullptr;
    };
    static CoolDownButton MakeCoolDownButton(const std::string& name, engine::Transform* row, float size);
};
