#pragma once

#include <string>
#include <vector>

#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"
#include "game/cards/CardInfo.h"

class ButtonCost;
namespace engine {
class GameObject;
class Template;
class Image;
class Text;
class Transform;
}  // namespace engine

// A panel of owned cards of one group, drawn as small icons with their levels; a tap on
// an icon opens the card detail popup. Some groups have a paid reset that throws the
// group's cards away and opens a new offer.
class CardList : public engine::Copyable<CardList> {
public:
    // Template of one icon: child 0/0 the card image, child 1/0 the level text, a button.
    const engine::Template* cardIcon = nullptr;
    std::string stringKey;  // the group key
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Text> cardDesc;  // unused
    engine::Ref<engine::Image> bg;       // unused
    engine::Ref<engine::Image> cardGroupImage;
    engine::Ref<ButtonCost> resetBtn;
    engine::Ref<engine::Transform> cardRoot;  // the icons' container
    engine::Ref<engine::Text> remainCount;
    std::vector<CardInfo> curCardInfoList;
    bool isResize = true;
    bool isReset = false;

    void SetCardListType(const std::string& key) { stringKey = key; }
    // Rebuilds the panel; only while it is active in the hierarchy.
    void Init();
    // The card points not yet spent on player cards.
    void UptadeScrollCount();
    // Throws the group's cards away and opens a new offer.
    void OnReset();
    void OnClickCardIcon(const CardInfo& card);

protected:
    void OnEnable() override { Init(); }

private:
    // One icon of the card under cardRoot; withType keeps the card's type for the popup.
    void AddIcon(const CardInfo& card, bool withType);
};
