/*
 * Assembles the title scene in code and hands its parts to Intro and PlayFabLogin, which run it
 * afterwards. Build makes the canvas and the two components first, then fills in their fields as
 * each picture, label and button comes into being. Siblings draw in the order they are made, so
 * the order of the calls is also the layering: background, login panel, curtains, waiting circle,
 * labels. Clicks reach the components through the listeners given to MakeButton, while
 * CurtainSlide turns the state of each curtain's animator into a position.
 */
#include "game/scenes/IntroScene.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/Intro.h"
#include "game/foundation/PlayFabLogin.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;

using namespace scene_parts;

namespace {

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                           const std::string& caption, std::function<void()> onClick) {
    engine::Image* back = Picture(name, parent, pos, {420, 110}, "UI/Button", true, UiPalette::kButton);
    auto* button = back->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    Label("Text", &back->transform(), {0, 0}, {400, 100}, caption, 40);
    return button;
}

// Moves a curtain as its animator plays: in place while closed, sliding out sideways over
// the open clip, out of sight while open and back in over the close clip.
class CurtainSlide : public engine::Behaviour {
public:
    float direction = -1.0f;  // -1: opens to the left

protected:
    // The position is worked out afresh from the animator's state each time and nothing is
    // remembered between frames, so a jump from one state to another cannot leave the curtain out
    // of step.
    void LateUpdate() override {
        auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
        auto* animator = GetComponent<engine::Animator>();
        if (!rt || !animator) return;
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
        // Normalized time can run past 1 when a clip has ended; clamped, the curtain rests at the
        // end of its path.
        const float t = engine::Mathf::Clamp01(state.normalizedTime);
        // A state with none of the three names below counts as closed.
        float open = 0.0f;
        if (state.IsName("Open")) open = t;
        else if (state.IsName("Opened")) open = 1.0f;
        else if (state.IsName("Close")) open = 1.0f - t;
        // The ends 0 and 1 map to themselves, so going from Open to Opened makes no jump; in
        // between, 0.25 becomes 0.0625 * 2.5 = 0.156 and 0.5 stays 0.5.
        open = open * open * (3.0f - 2.0f * open);  // eases in and out
        // A full opening shifts the curtain by its own width: one 960 wide with direction -1 goes
        // from x 0 to -960, just clear of its half.
        rt->anchoredPosition = {direction * open * rt->rect().width, 0.0f};
    }
};

// Each curtain covers its half of the screen, whatever the screen's shape.
GameObject* MakeCurtain(const char* name, engine::Transform* parent, bool left) {
    engine::Image* curtain = Picture(name, parent, {0, 0}, {0, 0}, "UI/Curtain", true, UiPalette::kCurtain);
    auto* rt = dynamic_cast<engine::RectTransform*>(&curtain->transform());
    // The anchors alone give the size, which is why the picture is made with a size of zero: the
    // left curtain spans x 0 to 0.5, the right one 0.5 to 1, and they meet in the middle.
    rt->anchorMin = {left ? 0.0f : 0.5f, 0.0f};
    rt->anchorMax = {left ? 0.5f : 1.0f, 1.0f};
    // The curtains lie over the login panel, so they must let the pointer through to its buttons.
    curtain->raycastTarget = false;
    curtain->gameObject()->AddComponent<engine::Animator>()->controller = "Curtain";
    // Both curtains run the same controller; only the sign of the direction makes them part.
    curtain->gameObject()->AddComponent<CurtainSlide>()->direction = left ? -1.0f : 1.0f;
    return curtain->gameObject();
}

}  // namespace

void IntroScene::Build() {
    engine::EventSystem::FindOrCreate();

    // The cloud-save component outlives the title scene and must exist before a login answers.
    if (!PlayFabSaveData::instance) {
        GameObject* cloud = GameObject::Create("PlayFabSaveData");
        cloud->AddComponent<PlayFabSaveData>();
        engine::DontDestroyOnLoad(cloud);
    }

    GameObject* canvasObject = GameObject::Create("IntroCanvas");
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    canvasRect->sizeDelta = {1920, 1080};
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = &canvasObject->transform();

    engine::Image* background = Picture("Background", canvas, {0, 0}, {0, 0}, "UI/TitleBack", true, UiPalette::kTitleBack);
    UiPalette::Stretch(dynamic_cast<engine::RectTransform*>(&background->transform()));
    background->raycastTarget = false;
    Label("Title", &background->transform(), {0, 230}, {1400, 200}, "Keepfront", 128, UiPalette::kTitleText);

    GameObject* introObject = GameObject::Create("Intro");
    auto* intro = introObject->AddComponent<Intro>();
    auto* login = introObject->AddComponent<PlayFabLogin>();
    auto* sound = introObject->AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    // The two components refer to each other and sit on one object, so they come and go together.
    login->intro = intro;
    intro->playFabLogin = login;
    intro->sound = sound;
    intro->startSound = engine::AudioClip::Get("GameStart");
    intro->doorOpenSound = engine::AudioClip::Get("DoorOpen");
    intro->doorCloseSound = engine::AudioClip::Get("DoorClose");

    // The login panel sits behind the curtains, which open over it at start.
    engine::Image* loginPanel = Picture("LoginPanel", canvas, {0, -200}, {900, 420}, "UI/Window", true, UiPalette::kWindow);
    // HeadlessGuest::EnterLobby looks the guest button up by the path
    // IntroCanvas/LoginPanel/ButtonPanel/BtnGuest. Renaming or moving a part of that chain here
    // means changing the path there, or the button is never pressed.
    engine::Transform* buttons = &Rect("ButtonPanel", &loginPanel->transform(), {0, 0}, {900, 420})->transform();
    // The listeners hold Refs and test them before the call, so a click does nothing once its
    // component is gone.
    engine::Ref<PlayFabLogin> loginRef(login);
    engine::Ref<Intro> introRef(intro);
    MakeButton("BtnGoogle", buttons, {0, 80}, "Google", [loginRef] {
        if (loginRef) loginRef->OnSignInButtonClicked();
    });
    MakeButton("BtnGuest", buttons, {0, -80}, "Guest", [introRef] {
        if (introRef) introRef->OnGuestLogin();
    });
    intro->loginPanel = loginPanel->gameObject();
    intro->buttonPanel = buttons->gameObject();

    // Made after the login panel so that they cover it; made earlier, they would open behind it.
    intro->curtainLeft = MakeCurtain("CurtainLeft", canvas, true);
    intro->curtainRight = MakeCurtain("CurtainRight", canvas, false);

    engine::Image* circle = Picture("CirclePanel", canvas, {0, -200}, {160, 160}, "UI/LoadingCircle", true, UiPalette::kTitleText);
    circle->raycastTarget = false;
    // Built hidden, at the same spot as the login panel and later among the siblings, so it draws
    // over both panel and curtains when shown.
    circle->gameObject()->SetActive(false);
    intro->circlePanel = circle->gameObject();

    // The version in the bottom-right corner, the login's word across the top.
    intro->ver = Label("Version", canvas, {0, 0}, {360, 50}, "", 28, UiPalette::kDimText);
    // Aligned right so that the text keeps its distance from the screen's edge whatever its
    // length. The label starts out empty, which EnterLobby takes as no version yet.
    intro->ver->alignment = engine::TextAnchor::MiddleRight;
    UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&intro->ver->transform()), {1, 0}, {-30, 20});
    login->text = Label("Status", canvas, {0, 0}, {1400, 60}, "", 30, UiPalette::kTitleText);
    UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&login->text->transform()), {0.5f, 1}, {0, -90});
}
