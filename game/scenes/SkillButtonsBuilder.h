#pragma once

class PanelController;
namespace engine {
class Transform;
}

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
};
