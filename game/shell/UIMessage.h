#pragma once

#include <string>
#include <vector>

#include "engine/co/Coroutine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/UIScreen.h"

// The message service: stacked toasts, the main banner with a reward slot, the small
// banner and the info panel. Toasts and banners keep real time; the info panel holds
// on game time. The scene objects are set by the scene builder.
class UIMessage : public UIScreen {
public:
    // One toast slot: a scene object with a text (child 0) and an image (child 1).
    class UIMsgItem {
    public:
        engine::Ref<engine::GameObject> rootObj;
        engine::Ref<engine::RectTransform> rectT;
        engine::Ref<engine::CanvasGroup> canvasG;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> image;

        UIMsgItem() = default;
        explicit UIMsgItem(engine::GameObject* obj) : rootObj(obj) { Init(); }
        virtual ~UIMsgItem() = default;
        virtual void Init();
    };

    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    float scaleZoomed = 1.15f;
    engine::Ref<engine::GameObject> messageObj;
    std::vector<UIMsgItem> msgList;
    static inline engine::Ref<UIMessage> instance;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> panelImg;
    engine::Ref<engine::Text> panelName;
    engine::Ref<engine::Text> panelDesc;
    engine::Ref<engine::GameObject> MainTextSmall;
    engine::Ref<engine::GameObject> MainText;
    engine::Ref<engine::GameObject> MainTextRewardSlot;
    int maxMessageCount = 3;
    // Where the toast column starts (the stack's top padding): in the lobby, and during a
    // battle, where it stands below the board so the fight stays in view.
    float toastTopLobby = 420.0f;
    float toastTopBattle = 595.0f;

    // A toast through the shared instance; nothing happens when there is none.
    static void DisplayMessage(const std::string& msg, const engine::Sprite* sprite, bool isImportant);
    static void DisplayMessageStack(const std::string& msg, const engine::Sprite* sprite, bool isImportant);
    // The info panel through the shared instance.
    static void DisplayPanel(const std::string& msg, const std::string& msg2, const engine::Sprite* sprite, bool isImportant);

    // Shows a toast in the first free slot; dropped when every slot is busy.
    void _DisplayMessageStack(const std::string& msg, const engine::Sprite* sprite, bool isImportant);
    // The main banner with `msg` and the reward slot, for `time` seconds of real time.
    void StartMainText(const std::string& msg, float time, const engine::Sprite* icon, int count);
    // The small banner with `msg` and an optional icon, for `time` seconds of real time.
    void StartMainTextSmall(const std::string& msg, float time, const engine::Sprite* sprite);
    void SetMainText(const std::string& msg, const engine::Sprite* icon, int count);
    void SetMainTexSmall(const std::string& msg, const engine::Sprite* sprite);
    void OffMainText();
    void OffMainTextSmall();
    void DisplayPanelSingle(const std::string& msg, const std::string& msg2, const engine::Sprite* sprite, bool isImportant);

    // The toast colours.
    static constexpr engine::Color kImportantColor{0.9f, 0.9f, 0.2f, 1.0f};
    static constexpr engine::Color kNormalColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Co Toast(UIMsgItem slot);
    // A scale step on real time, run like a fade: start value on its first frame,
    // the end value set at its end.
    engine::Co ScaleStep(engine::Ref<engine::GameObject> target, engine::Vector3 from, engine::Vector3 to, float duration);
    engine::Co MainTextSequence(std::string msg, float time, const engine::Sprite* icon, int count);
    engine::Co MainTextSmallSequence(std::string msg, float time, const engine::Sprite* sprite);
    engine::Co PanelSequence(std::string msg, std::string msg2, const engine::Sprite* sprite);

    engine::Coroutine mainTextRoutine_;
    engine::Coroutine mainTextSmallRoutine_;
    engine::Coroutine panelRoutine_;
};
