#include "game/scenes/IntroScene.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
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

using engine::GameObject;

namespace {

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       const char* sprite, engine::Color color = engine::Color::white()) {
    auto* image = Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Get(sprite);
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text, int fontSize = 36) {
    auto* label = Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                           const std::string& caption, std::function<void()> onClick) {
    engine::Image* back = Picture(name, parent, pos, {420, 110}, "UI/Button");
    auto* button = back->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    Label("Text", &back->transform(), {0, 0}, {400, 100}, caption, 40);
    return button;
}

GameObject* MakeCurtain(const char* name, engine::Transform* parent, float x) {
    engine::Image* curtain = Picture(name, parent, {x, 0}, {960, 1080}, "UI/Curtain");
    curtain->raycastTarget = false;
    curtain->gameObject()->AddComponent<engine::Animator>()->controller = "Curtain";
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

    Picture("Background", canvas, {0, 0}, {1920, 1080}, "UI/TitleBack")->raycastTarget = false;

    GameObject* introObject = GameObject::Create("Intro");
    auto* intro = introObject->AddComponent<Intro>();
    auto* login = introObject->AddComponent<PlayFabLogin>();
    auto* sound = introObject->AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    login->intro = intro;
    intro->playFabLogin = login;
    intro->sound = sound;
    intro->startSound = engine::AudioClip::Get("GameStart");
    intro->doorOpenSound = engine::AudioClip::Get("DoorOpen");
    intro->doorCloseSound = engine::AudioClip::Get("DoorClose");

    // The login panel sits behind the curtains, which open over it at start.
    engine::Image* loginPanel = Picture("LoginPanel", canvas, {0, -200}, {900, 420}, "UI/Window");
    engine::Transform* buttons = &Rect("ButtonPanel", &loginPanel->transform(), {0, 0}, {900, 420})->transform();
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

    intro->curtainLeft = MakeCurtain("CurtainLeft", canvas, -480);
    intro->curtainRight = MakeCurtain("CurtainRight", canvas, 480);

    engine::Image* circle = Picture("CirclePanel", canvas, {0, -200}, {160, 160}, "UI/LoadingCircle");
    circle->raycastTarget = false;
    circle->gameObject()->SetActive(false);
    intro->circlePanel = circle->gameObject();

    intro->ver = Label("Version", canvas, {760, -500}, {360, 50}, "", 28);
    login->text = Label("Status", canvas, {0, 420}, {1400, 60}, "", 30);
}
