#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class HeroAbillity;

// The bar over one unit in battle: HP, shield, mana and the level line. It follows its
// unit on every physics step and destroys itself when the unit is gone or the battle is over.
class OverlayHP : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> unit;
    engine::Ref<engine::Slider> sliderBack;  // never written
    engine::Ref<engine::Slider> sliderHP;
    engine::Ref<engine::Slider> progressHP;  // the same "Hp" slider
    engine::Ref<engine::Slider> sliderMP;    // never written
    engine::Ref<engine::Slider> sliderSH;
    engine::Ref<engine::GameObject> thisObj;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::CanvasGroup> canvasG;
    engine::Ref<engine::Text> lvText;
    engine::Ref<HeroAbillity> heroAbillity;
    engine::BigInteger curHP = 1;     // not read
    engine::BigInteger targetHP = 1;  // not read
    float startTime = 0.0f;
    engine::BigInteger startHP;
    bool bStart = false;
    bool isInit = false;
    engine::Ref<engine::Image> sliderImg;  // takes the side colour

    // Binds the bar to its unit and shows it.
    void SetUnit(engine::GameObject* tgtUnit, HeroAbillity* _heroAbillity);
    // Finds the bar's parts ("Hp", "Mana", "SH", "Info/Lv").
    void Init(HeroAbillity* _heroAbillity);
    // Places the bar over its unit; destroys it when the unit is gone or the game is in the menu.
    void UpdateScreenPos();
    // HP bar to value (0 to 1), shield bar to 0.
    void UpdateHP(float value);
    // HP and shield bars from the unit's numbers.
    void UpdateSH(const engine::BigInteger& curHP, const engine::BigInteger& maxHP, const engine::BigInteger& curSH);
    // Shows the bar (true) or hides it.
    void Hide(bool flag);

protected:
    void FixedUpdate() override { UpdateScreenPos(); }

private:
    bool warnedNoCamera_ = false;
};
