#pragma once

#include <functional>
#include <string>

#include "engine/co/Co.h"
#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"

struct CardData;
namespace engine {
class Button;
class Sprite;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

// One card face: picture, name, level, description, price and the rows of small unit or
// skill icons that explain the card. The offer panels make one per offered card; the
// card detail popup holds one.
class CardSlot : public engine::Copyable<CardSlot> {
public:
    std::string stringKey;  // the card shown
    int lv = 0;             // passed through to the pick (grade or offer value)
    int userLv = 0;         // the level shown; 0 = none
    int costGold = 0;       // 0 or less: no price in that currency
    int costRuby = 0;

    // Scene references, set by the scene builder.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Text> cardDesc;
    engine::Ref<engine::Text> cardLv;
    engine::Ref<engine::Transform> costTrans;  // the cost area
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Image> cardTypeImage;    // unused
    engine::Ref<engine::Image> cardTypeImagebg;  // unused
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> cardGroupImage;  // unused
    engine::Ref<engine::Image> cardTypeEle;     // unused
    // Template of a small icon: child 0 an image; a tooltip on the icon.
    engine::Ref<engine::GameObject> unitIcon;
    engine::Ref<engine::GameObject> defaultUnitIcon;  // unused
    engine::Ref<engine::Transform> unitRoot;          // first icon row
    engine::Ref<engine::Transform> unitRoot2;         // second icon row
    engine::Ref<engine::GameObject> effect;           // unused
    engine::Ref<engine::Text> descName1;              // captions of the two rows
    engine::Ref<engine::Text> descName2;
    engine::Ref<engine::GameObject> arrowImage;  // template of an arrow between icons
    engine::Ref<engine::Button> button;          // the face's own button

    std::string weaponName;  // the weapon card of the weapon pick

    // Stores the five values.
    void SetCard(const std::string& stringKey, int lv, int userLv, int costGold, int costRuby);
    // The same, and the weapon pick's name.
    void SetWeaponCard(const std::string& stringKey, int lv, int userLv, int costGold, int costRuby);
    // Draws the face from the tables and balances of now; when activeBtn, a click runs the
    // callback. The button is interactable exactly when the price can be paid. A name
    // without a card row leaves the face as it was.
    void Init(std::function<void()> callback, bool activeBtn, bool isLvTextColor);

    // The picks: each calls the card manager's pick with (stringKey, lv, userLv), then
    // refreshes the screens that show its result.
    void SelectCard();
    void SelectPlayCard();
    void SelectCardReward();
    void SelectLvCard();
    void SelectWeaponCard();  // with weaponName
    void SelectCardDungeon();

    // Waits half a second.
    engine::Co UIEnable();

private:
    // Steps of the drawing: the two icon rows and their parts; each answers whether it
    // drew anything.
    void DrawIconRows(const CardData& row);
    bool AddHeroSkillIcons(const CardData& row);
    bool AddUnitIcons(const CardData& row, bool arrows);
    bool AddStatIcons(const CardData& row);
    engine::GameObject* AddIcon(engine::Transform* row, const engine::Sprite* sprite, const std::string& key, bool skill);
    void AddArrow(engine::Transform* row);
};
