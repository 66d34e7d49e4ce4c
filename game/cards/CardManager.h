#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/cards/CardInfo.h"
#include "game/cards/CardRow.h"
#include "game/cards/OwnedCard.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/data/PlayerCardTypeData.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemSlotType.h"

class ButtonCost;
class CardList;
class CardSlot;
class MasteryControl;
class MasteryGroup;
class RenderUnitManager;
struct RandomReward;
struct ZrItem;
namespace engine {
class GameObject;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine

// Owner of everything the game calls a card: the card table, the lists of cards owned
// from each source, their merge into the owned-card dictionary and the account-wide
// stat sums of the global stat cards.
class CardManager : public engine::Behaviour {
public:
    using CardList = std::vector<CardInfo>;
    using SpriteList = std::vector<const engine::Sprite*>;

    static inline engine::Ref<CardManager> instance;  // the first to wake keeps it

    // Tables, set by the scene builder.
    const Card* cardDB = nullptr;
    const PlayerCardType* playerCardType = nullptr;
    engine::Ref<RenderUnitManager> renderUnitManager;  // the portrait store, set by the scene builder

    // The offer panel, set by the scene builder: the panel, its line of remaining points,
    // the parent of the offered card faces and the offer's header icon and title.
    engine::Ref<engine::Transform> selectPanel;
    // Where the in-run offer shows while a battle hides the home's panel, set by the scene
    // builder; the other offers show where the panel was built.
    engine::Ref<engine::Transform> playSelectRoot;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Transform> cardHolder;
    engine::Ref<engine::Image> cardHolderIcon;
    engine::Ref<engine::Text> cardHolderText;
    // The template of one offered card face (a CardSlot at its root), made under cardHolder.
    const engine::Template* cardSlot = nullptr;
    // The owned-card list views redrawn when the offer panel closes.
    std::vector<engine::Ref<::CardList>> cardLists;

    // The owned-card lists. A setter keeps the caller's list itself (not a copy), so
    // later changes to it are seen by the next merge; the caller's list must live as
    // long as this manager (the save record's lists do). Null = not set.
    CardList* cardListItem = nullptr;
    CardList* cardListSelected = nullptr;
    CardList* cardListCharacter = nullptr;
    CardList* cardListPlayer = nullptr;
    CardList* cardListCharacterUpgrade = nullptr;
    CardList* cardListMastery = nullptr;
    CardList* cardListMastery2 = nullptr;  // never merged
    CardList* cardListSkill = nullptr;
    // The lists concatenated by MakeTotalCardList.
    CardList cardTotal;
    // The in-run picks of the component's life (never emptied).
    CardList selectedCard;

    // Card name to the merged owned card, in first-insertion order of the last merge.
    // Each entry keeps the first card row of its name (null when the table has none).
    OwnedCardDic curCardDic;
    // The sums of the global stat cards (base layer only).
    UnitStatsCalulated stateCalulated;

    // Offer state. A row stands in `list` once per unit of its weight.
    std::vector<const CardData*> list;
    int count = 3;         // cards the current offer shows
    std::string cardType;  // the kind of the current offer
    std::vector<const CardData*> playCardList;
    int remainCardPoint = 0;
    int remainChest = 0;  // the points of the level-card or chest slot being shown

    // The weighted skill pool: one entry per ticket.
    std::vector<std::string> randomList;

    // Card pictures by group, indexed by the card number within the group's block.
    SpriteList listCardStatsImg, listCardGeneralImg, listCardPlaySelectCardImg, listCardSelectHeroSkill,
        listCardSelectHeroCard, listCardSelectUnit, listCardSelectHeroStats, listCardPlayerCardImg,
        listCardPotionCardImg, listCardWeaponCardImg, listCardWeaponBasicSelectImg, listCardWeaponBasicImg,
        listCardClassCardImg, listCardPlayerCardSelectImg, listCardWeaponStartImg, listCardWeaponStartBaseImg,
        listCardMythImg, listCardJobImg, listCardWeaponMasteryImg, listCardRewardImg, listCardRandomBuffImg,
        listCollectImg;
    // The five element badges ("PCL", "PCD", "PCDH", "PCLF", "PCE").
    SpriteList listCardEleImg;
    // The face background colour by level shown, and the group pictures by CardGroup.
    std::vector<engine::Color> gradeColor;
    SpriteList groupImage;

    CardManager();

    // The mastery list from the save (in the single, boss and raid modes; otherwise the
    // earlier binding stays), merged.
    void UpdateMasteryListToPlayer();
    // Rebuilds the run skill list and merges (the new-run reset calls it).
    void UpdateSkillListToPlayer();
    // The new-run reset: every run card list and cardTotal become new empty lists (the
    // lists bound earlier are left as they are); merges nothing.
    void NewRunCardLists();
    // The run skill list: in the single, boss and raid modes the equipped actives and
    // passives with their saved records, the artifacts' cards, the owned heroes' upgrade
    // cards at the hero's level and the equipped ultimates; in every mode, a merge.
    void SetCurCardDataSkill();
    // Concatenates the owned lists into cardTotal.
    void MakeTotalCardList();
    // Builds the skill pool from the drawable "PlayerCard" rows and "RandomSkillPer".
    void MakeRandomList();
    // Removes the card-point picks of one card type (with "PlayerCard" also the
    // "PlayerCardSelect" ones), rebinds the player list and empties the saved card-point offer.
    void ResetPlayerCardList(const std::string& cardType);
    // The saved card-point picks of one card type (in the single, boss and raid modes; an
    // empty list otherwise).
    void FindCardList(const std::string& cardType, CardList& curList) const;

    // Each stores the list and merges.
    void SetCurCardDataItem(CardList& list);
    void SetCurCardDataPlayer(CardList& list);
    void SetCurCardDataCharacter(CardList& list);
    void SetCurCardDataCharacterUpgrade(CardList& list);
    void SetCurCardDataSelected(CardList& list);
    void SetCurCardDataMastery(CardList& list);
    void SetCurCardDataMastery2(CardList& list);

    // Rebuilds curCardDic from the owned lists, then the global stat sums. An owned card
    // without a card row is kept (its level still counts) but adds no stats; it is
    // logged once per merge.
    void UpdateTotalCardList();
    // Takes up a changed card table: when `cardDB` was bound anew, or its rows changed in
    // number or place, the card rows are resolved again and the owned entries re-pointed
    // at them. Cheap when nothing changed; the merge runs it first.
    void UpdateCardRows();
    // The resolved row of the first card of that name, or null.
    const CardRow* FindCardRow(std::string_view name);
    // Recomputes the global stat sums from curCardDic.
    void UpdateGlobalValue();
    // Run once the save has loaded; skills need no upgrade pass, so it does nothing.
    void UpgradeAllSkill() {}

    // The summed value of a stat over the owned global stat cards.
    float GetGlobalVaule(UnitStatsType stats) const;

    // The first card row with that name, or null.
    const CardData* GetCardData(std::string_view name) const;
    // The row's card name; empty when there is no row.
    std::string GetName(std::string_view name) const;
    // (value1, value2, value3, value4, adfactor, apfactor); zeros when there is no row.
    std::tuple<float, float, float, float, float, float> GetCardValue(std::string_view name) const;
    // Makes no object.
    engine::GameObject* MakeCard(std::string_view name) const;
    // New lists of the matching rows, in table order.
    std::vector<const CardData*> GetCardDataList(std::string_view group) const;
    std::vector<const CardData*> GetCardDataList(std::string_view group, std::string_view group2) const;
    std::vector<const CardData*> GetCardDataList(std::string_view group, int grade) const;
    std::vector<const CardData*> GetCardDataList(std::string_view group, int grade, int weight) const;
    std::vector<const CardData*> GetCardDataListGroup2(std::string_view group2) const;
    // Rows of that value type with a weight above 0.
    std::vector<const CardData*> GetCardDataListValueType(std::string_view valuetype) const;
    std::vector<const CardData*> GetCardDataByWay(std::string_view valueway) const;
    // The first row of that value string, or null.
    const CardData* GetCardDataValue(std::string_view valuestring) const;
    // The one shared empty row that getters answer for "no card".
    static const CardData& EmptyCardData();
    // Row `idx` of the account-level table, or null.
    const PlayerCardTypeData* GetCardType(int idx) const;
    // The owned card of that name, or an empty record (level 0).
    CardInfo GetCardInfo(std::string_view name) const;
    // The owned card of that name with its row, or null; allocates nothing.
    const OwnedCard* FindCardInfo(std::string_view name) const;
    // The same lookup as GetCardInfo.
    CardInfo GetMasteryInfo(std::string_view name) const { return GetCardInfo(name); }
    // The owned "WeaponBasicSelect" card, else the item list's "WeaponStartBase" card,
    // else an empty record.
    CardInfo GetCurrentActive() const;
    // The card's row (or null) and its owned record.
    std::pair<const CardData*, CardInfo> GetEquipedSkillCardData(std::string_view name) const;

    // Card values by name, at the owned level L (0 when not owned). In the dungeon mode
    // the per-level steps of player cards count ten times (k = 10, else 1).
    // value1 + perlevel1 × L; -1 without a row.
    float GetCardInfoValue(std::string_view name) const;
    // (value1 + perlevel1 × L) × 0.01 + 1; -1 without a row.
    float GetCardInfoPerValue(std::string_view name) const;
    // (adfactor + k × perlevel3 × (L − 1), apfactor + k × perlevel4 × (L − 1)) for an owned
    // entry (even at level 0); (0, 0) when not in the dictionary or without a row.
    std::pair<float, float> GetCardPerValue(std::string_view name) const;
    // An owned "PlayerCard": value1 + k × perlevel1 × (L − 1); another type: perlevel1 × L;
    // (the empty row, 0) when not owned, at level 0 or without a row.
    std::pair<const CardData*, float> GetEquipedCardDataByWay(std::string_view name) const;
    // perlevel1 × L; (the empty row, 0) when not owned, at level 0 or without a row.
    std::pair<const CardData*, float> GetEquipedSkillCardDataByWay(std::string_view name) const;
    // 0 at level 0 or without a row; else perlevel1 + k' × perlevel2 × (L − 1), k' = k for
    // a "PlayerCard" entry and 1 otherwise.
    float GetCardSkillValue(std::string_view name) const;
    // With L' the level in the saved skill list: 0 at 0, else perlevel1 + perlevel2 × (L' − 1).
    float GetCardSkillValue(const CardData& row) const;

    // Appends item cards to the item's card list until it holds min(grade + cardCount - 1,
    // maxCardMax): card i drawn from the rows whose `cardgroup2` is the row's
    // `cardtypelist[i]`, at level itemGrade + 2 × grade + 3 for "ItemCardType1" to
    // "ItemCardType3", else 1. Cards already there stay; a missing pool or pool type stops
    // the draw (logged).
    void AddRandomCardItem(ZrItem& item) const;

    // Clears the item's card options and fills them again as AddRandomCardItem does. The
    // draw goes into a scratch list first: when it would leave fewer options than the
    // item had (a pool or card type missing, logged), the old options stay.
    void ResetRandomCardItem(ZrItem& item) const;
    // Redraws option idx from the pool of `cardtypelist[idx]`, at level 1; the number of
    // options stays. An index outside the options or the card types, or an empty pool,
    // changes nothing (logged): false. True when it redrew.
    bool ResetRandomCardItem(ZrItem& item, int idx) const;

    // ---- Hero skill cards ----
    // (active, passive, ultimate): the open slots at account level lv, each the number of
    // entries of its General int list ("ActiveSkillCount", "PassiveSkillCount",
    // "UltimateSkillCount") at or below lv. The lists need not be sorted.
    std::tuple<int, int, int> GetSkillCount(int lv) const;
    // Equips the card into the list of its kind (the row's `valueway` "Ultimate", else
    // `isactive`): appended while there is room, otherwise it replaces the earliest
    // ultimate, or the active or passive of the lowest owned level (the earliest among
    // equal levels). A kind with no open slot changes nothing. An empty list takes the
    // name whatever the cap (a cap below 1 is logged once). Plays the equip sound on an
    // append and closes the card detail popup. A name without a row changes nothing.
    void SetSkillCard(const CardInfo& card);
    // Removes the first entry of the card's name from its kind's list; the equip sound
    // and the popup closed.
    void RemoveSkillCard(const CardInfo& card);
    // Spends "SkillUpgradeCount"[grade] copies for one level, and moves the record to the
    // end of the saved list; the upgrade sound, the mission, the quest and the popup
    // closed. Without a record, a row, enough copies or a cost for the grade it changes
    // nothing (logged).
    void UpgradeSkillCard(const CardInfo& card);
    // "SkillUpgradeCount"[grade], or -1 for a grade outside the list.
    int GetSkillUpgradeCount(int grade) const;
    // Adds copies to the saved record (moved to the end), or makes the record at level 1
    // with those copies. The flag is not read.
    void AddSkillInfo(const std::string& name, int count, bool flag);
    // Sets the saved record's level, copies kept (moved to the end), or makes the record
    // with 0 copies; with `update`, rebuilds the run skill list.
    void SetSkillInfo(const std::string& name, int lv, bool update);
    // The stage start: every equipped active, passive and hero card back at level 1, each
    // owned artifact's card at the artifact's level, then the run skill list rebuilt.
    void InitSkillStartStage();
    // The saved skill list made anew from the equipped actives alone, each at level 1
    // with 0 copies.
    void UpdateSkillInfo();
    // The saved records of the equipped actives in equip order (names without a record
    // skipped), in the single, boss and raid modes; empty in other modes.
    CardList SetCurCardDataSkillActive() const;
    // Every owned card whose row's `valueway` is "PassiveEffect", in dictionary order.
    CardList SetCurCardDataSkillPassive() const;
    // The saved record of the first equipped ultimate that has one; false in other modes
    // or when none has.
    bool SetCurCardDataSkillUltimate(CardInfo& info) const;
    // The first owned card of type "ClassCard", or an empty record.
    CardInfo SetCurCardDataSkillClassSkill() const;
    // The owned entry of the first character card whose row's `cardgroup3` is
    // "RaceActive" and that is owned; false when there is none or no character list.
    bool SetCurCardDataSkillRace(CardInfo& info) const;
    // Draws count skills from the skill pool (with replacement) and grants a copy of each,
    // with the missions and quests, then saves and shows the reward popup. An empty pool
    // grants, saves and shows nothing (logged).
    void GetRandomSkill(int count);

    // The saved skill record of that name (the save's skill list), or an empty record.
    CardInfo GetSkillCardInfo(std::string_view name) const;
    // The saved skill record of that name, or null; allocates nothing.
    const CardInfo* FindSkillCardInfo(std::string_view name) const;
    // The card's picture, or null when it has none.
    const engine::Sprite* GetImage(std::string_view name) const;
    // The picture list of a card row (without the borrowed-value walk) with the card's
    // index in it; null for a group without pictures or a key without a number.
    SpriteList* ImageList(const CardData& row, int& index);
    const SpriteList* ImageList(const CardData& row, int& index) const;
    // The unit portrait of the level cards that have no picture of their own: a
    // "SelectHero" row the portrait named by `desc`, an "UpgradeUnit" or "ChangeUnit" row
    // of grade 1 the unit-type portrait named by `desc`; otherwise null.
    const engine::Sprite* GetRawImage(std::string_view name) const;
    // The picture of the card named by the row's `valuestring`.
    const engine::Sprite* GetStatsImage(std::string_view name) const;
    // The element badge of the row's `cardgroup2`, or null.
    const engine::Sprite* GetCardEleImg(const CardData* row) const;
    // The row's `desc` as stored; empty without a row.
    std::string GetCardDesc(std::string_view name) const;
    // The card's description at level `lv`, its placeholders filled with coloured values.
    std::string GetCardDesc(std::string_view name, int lv) const;
    // The stat texts of the descriptions.
    std::string GetCardGeneralStatsValue(const CardData& row, int lv) const;
    std::string GetGeneralStats(const CardData& row, int lv, float factor) const;
    std::string GetGeneralStatsValue(const CardData& row, int lv) const;

    // Opening of the offers. Each plays the offer-open sound and writes the slot's points
    // into `desc`. With points (or `force`) the offer panel is shown and registered with
    // the back key, whose press hides it and redraws the point menu; without, nothing more.
    // A slot outside the saved slots is refused (logged) before anything happens.
    void OpenLevelSelect(int slot, bool force);  // level-card slot 0 to 9
    void OpenRewardSelect(int index);            // chest slot 0 to 4
    // The card-point offer: shown while the player cards picked are fewer than the points.
    void OpenCardSelect();
    // The in-run offer, drawn anew while the stage has card points; not while the panel shows.
    void OpenPlayCardSelect(int level);
    // Only the sound and the points text of the level-card slot.
    void OpenHeroSelect(int slot);
    // The dungeon offer: the sound, its text, and the panel hidden.
    void OpenCardSelectDungeon(int level, const PlayerCardTypeData& type);
    // The dungeon offer draws nothing: false.
    bool GenCardSelectPanelDungeon(int level, const PlayerCardTypeData& type);
    void UpdateCardSelectCost() {}
    // Redraws every owned-card list view, then hides the offer panel.
    void CloseCardSelect();
    // Whether the offer panel is shown.
    bool IsSelectPanelShown() const;

    // Builds the pool `list` (and `count`, `cardType`) of an offer kind: "SelectCardPerLv"
    // with the slot, "SelectCard" with the chest grade, "PlaySelectCard"; any other kind
    // leaves the pool empty.
    void SetCardSelectInfo(const std::string& kind, int level);
    // Whether a "ChangeUnit" card may be offered: the next step of its unit type's chain.
    bool CanChangeUnitInfoCard(const std::string& card) const;
    // The in-run source rows: the "ActiveEffect" level cards and each placed hero's
    // character cards, each once per unit of weight. Rows made for the character cards
    // are kept by the manager until the next rebuild.
    std::vector<const CardData*>& SetPlayCardList(std::vector<const CardData*>& target, int level);
    void GeneratePlayCardList();
    // Empties `target`.
    std::vector<const CardData*>& SetSelectCardPerLvCardList(std::vector<const CardData*>& target, int level);
    // Draw or re-show an offer as card faces under cardHolder (the old faces go first);
    // false when no face was made (an empty pool, logged), and the panel is then not to open.
    bool GenLvSelectPanel(int slot);
    bool GenRewardSelectPanel(int index);
    bool GenCardSelectPanel();
    bool GenPlaySelectPanel(int level);

    // Picks: the click on an offered face. Each plays the card-collect sound, applies the
    // card and uses one point of its offer. The paying picks (level-card and card-point)
    // change nothing, logged, when the wallet cannot pay the card's gold and Ruby.
    // The level-card pick: the card's effect by its `cardgroup3`, the price, one point of
    // the slot and its saved offer; closes when the slot is empty, then opens the next
    // pending level card. userLv is not used.
    void SelectLvCard(const std::string& name, int slot, int userLv);
    // The chest pick: the grant by the card's name, one point of the chest and its saved
    // offer; reopens while the chest has points, else closes. userLv is not used.
    void SelectRewardCard(const std::string& name, int index, int userLv);
    // The card-point pick: the card at max(1, userLv) into the saved card-point picks, the
    // price; reopens while points remain, else closes.
    void SelectCard(const std::string& name, int lv, int userLv);
    // The in-run pick: the card's effect at userLv and one stage card point; reopens at
    // level 1 while points remain.
    void SelectPlayCard(const std::string& name, int lv, int userLv);
    // The dungeon pick: the sound and the panel closed, nothing else.
    void SelectCardDungeon(const std::string& name, int lv, int userLv);
    // An in-run card's effect by its row's `valueway`: "ActiveEffect" spawns the effect,
    // "GenUnit" starts placing the unit (and applies its stats card), "UnitTypeStats"
    // joins the in-run picks.
    void ActiveCardEffect(CardInfo info);
    // One random item of one of those slot types (the item manager draws the rarity), at
    // least at level lv, shown in the single-item popup.
    void HandleItemRewardRandom(const std::vector<ItemSlotType>& slots, ItemGrade grade, int lv);
    // One item of that slot type and forced rarity, shown in the reward popup.
    void HandleItemReward(ItemSlotType slot, ItemGrade grade, int lv);
    // One item of those slot types and forced rarity, shown in the single-item popup.
    void HandleItemReward(const std::vector<ItemSlotType>& slots, ItemGrade grade, int lv);
    // The currency of a "SelectRuby_", "SelectDia_", "SelectSkill_" or "SelectChar_" card:
    // trunc(row.value1) of it. lv is not used.
    void HandleGemOrDiamond(const std::string& name, int lv, const CardData& row);
    // Debug: every level-card slot's points picked at random from its offers.
    void AutoSelectCardAll();

    // Mastery: sets the card's level in the saved mastery-card list (a new record is
    // appended, level 0 removes an old one, another level moves it to the end), then hands
    // the list to the run. A name without a record or a card row changes nothing (logged).
    void SetMasteryInfo(const std::string& name, int lv);
    // The same on the second mastery list, then the same hand-over of the first list.
    void SetMastery2Info(const std::string& name, int lv);
    // Points granted minus the levels held, over every record of the list (level-card
    // picks included, so it may be negative).
    int RemainMasteryPoint() const;
    int RemainMastery2Point() const;
    // The second list's record of that name, or an all-empty record.
    CardInfo GetMastery2Info(std::string_view name) const;
    CardInfo GetMastery2CardInfo(std::string_view name) const { return GetMastery2Info(name); }
    // The first record of that card type held at level 1 or more, or null.
    static const CardInfo* FirstHeldMastery(const CardList& list, std::string_view cardType);
    // Charges the reset's price (masteryResetBtn); once paid, reports the quest, clears the
    // mastery list, hands it to the run and rebuilds the tree. An unpaid price changes
    // nothing (logged).
    void ResetMastery();

    // The card detail popup, set by the scene builder: its root, its face and the two
    // buttons its closing hides.
    engine::Ref<engine::GameObject> cardPanel;
    engine::Ref<CardSlot> cardInfo;
    engine::Ref<engine::GameObject> resetBtn;
    engine::Ref<engine::GameObject> skillEquipBtn;
    engine::Ref<engine::GameObject> skillUpgradeBtn;
    // The mastery form: child 0 holds the minus button, child 1 the plus button; the
    // backdrop behind the form.
    engine::Ref<engine::GameObject> masteryBtn;
    engine::Ref<engine::GameObject> masteryBg;
    engine::Ref<MasteryControl> masteryControl;
    engine::Ref<ButtonCost> masteryResetBtn;
    engine::Ref<engine::GameObject> skillRemoveSelectPanel;  // not used
    engine::Ref<engine::Text> masteryCount;                   // not used
    // The mastery form of the popup for a card of the group's tree at its mastery level:
    // the face, the minus button and, while isCanupgrade, points remain and the level is
    // below max, the plus button. Each opening pushes a back-key entry. isMastery is only
    // passed on.
    void OpenCardMasteryIcon(const CardInfo& card, MasteryGroup* group, int max, bool isMastery, bool isCanupgrade);
    // Rebinds the minus button (to the lower without a refresh) and the plus button, and
    // shows the plus button under the same conditions as the opening.
    void UpdateMasteryBtn(const CardInfo& card, MasteryGroup* group, int max, bool isCanupgrade);
    void UpdateMasteryBtn() {}
    void UpdateMasteryBtn2() {}
    void OpenSkillRemoveSelectPanel() {}
    // The plain popup: the face at card.cardLv without a price, its button inactive; the
    // back key hides it. The flags are not read.
    void OpenCardIcon(const CardInfo& card, bool canReset, bool canEquip, bool isSkill);
    void CloseCardIcon();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override;

private:
    // True in the single, boss and raid modes.
    static bool InRunMode();
    // k of the value getters: 10 in the dungeon mode, else 1.
    static float DungeonFactor();
    template <class Match>
    std::vector<const CardData*> RowsWhere(Match match) const;

    const CardRow* RowAt(const CardData* data) const;
    engine::Ref<engine::Transform> homeSelectRoot_;  // the offer panel's parent as built
    // The shared steps of the level-card and chest opens: the sound, the points text and
    // remainChest; false when the offer is not to be shown.
    bool BeginOpen(int points, bool force);
    // Registers the offer panel with the back key and shows it.
    void ShowSelectPanel();
    // Puts the offer panel where it is seen: the in-run offer on the battle layout while that
    // shows (during a battle), every other offer where the builder made it, on the home.
    void PlaceSelectPanel(bool inRun);
    // Whether a level-card row may enter the pool of `slot` (side effects on `count` and
    // the once-per-build flags).
    bool IsLvCardEligible(const CardData& row, int slot, bool& changeUnitTaken, bool& weaponTaken);
    // The offered names: a saved offer's names that have rows, else a weighted draw from
    // the pool without repeats, appended to `saved` when there is one.
    std::vector<std::string> DrawOffer(RandomReward* saved, const std::string& what);
    // Destroys every face under cardHolder.
    void ClearCardHolder();
    // One face under cardHolder: the card, its shown levels and cost, and its pick.
    CardSlot* MakeCardFace(const std::string& name, int lv, int userLv, int costGold, int costRuby);

    // Steps 1 to 4 of a level change on the first or the second mastery list, then the
    // hand-over of the first.
    void SetSavedLevel(bool second, const std::string& name, int lv);
    // The mastery popup's steps on the popup's own copy of the card, which its handlers
    // share and change.
    void OpenMasteryPopup(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max, bool isCanupgrade);
    void BindMasteryBtns(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max, bool isCanupgrade,
                         bool refreshOnLower);
    void ShowMasteryPlus(const CardInfo& card, int max, bool isCanupgrade);
    void LowerMastery(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max, bool isCanupgrade,
                      bool refresh);
    void RaiseMastery(const std::shared_ptr<CardInfo>& card, MasteryGroup* group, int max, bool isCanupgrade);

    // The saved skill list, or null without a save manager (logged).
    static std::vector<CardInfo>* SavedSkills();
    // The equipped list the card row's kind goes to, and its kind's slot count and cap.
    std::vector<std::string>* EquipedSkillList(const CardData& row, int& slots, int& cap) const;
    // Moves the record at `at` of the saved skill list to its end with its new values.
    static void MoveSkillToEnd(std::vector<CardInfo>& skills, size_t at, CardInfo changed);
    // Whether a General cap below 1 was reported.
    bool skillCapLogged_ = false;

    // The rows made for the in-run offer's character cards.
    std::vector<std::unique_ptr<CardData>> playCardRows_;
    // The description parts of the level cards, hero skills and race cards, and D, the
    // damage text of the hero a card belongs to.
    std::string LevelCardDesc(const CardData& row, int lv) const;
    std::string HeroSkillDesc(const CardData& row) const;
    std::string RaceDesc(const CardData& row, int lv) const;
    std::string HeroDamageText(const CardData& row) const;

    // One resolved row per card-table row, and which table it was built from.
    std::vector<CardRow> cardRows_;
    const Card* rowsTable_ = nullptr;
    const CardData* rowsData_ = nullptr;
    size_t rowsCount_ = 0;

    // The lists every new manager starts with (empty).
    CardList ownItem_, ownSelected_, ownCharacter_, ownPlayer_, ownCharacterUpgrade_, ownMastery_, ownMastery2_,
        ownSkill_;
};
