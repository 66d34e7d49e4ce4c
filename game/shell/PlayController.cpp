/*
 * Loads scenes one at a time: LoadScene blocks input and starts a coroutine that shows the
 * overlay, waits, loads in the background and finally restores input. isLoadScene stays true for
 * that whole span and turns further requests away. Input is switched by activating or deactivating
 * the \"EventSystem\" object, whose reference is kept between calls.
 */
#include "game/shell/PlayController.h"

#include "engine/co/NextFrame.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace {

// Depth first, testing the object itself before its children, so a parent wins over a descendant
// of the same name.
engine::GameObject* FindInTree(engine::GameObject* go, std::string_view name) {
    if (go->name == name) return go;
    for (engine::Transform* child : go->transform().children()) {
        if (engine::GameObject* hit = FindInTree(child->gameObject(), name)) return hit;
    }
    return nullptr;
}

// The first object of that name in the loaded scenes, hidden ones included.
engine::GameObject* FindAnyByName(std::string_view name) {
    // The cheap lookup comes first; the walk through every scene's roots is needed only for a
    // hidden object.
    if (engine::GameObject* active = engine::GameObject::Find(name)) return active;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (engine::GameObject* hit = FindInTree(root, name)) return hit;
        }
    }
    return nullptr;
}

}  // namespace

void PlayController::IsTouch(bool value) {
    // The search runs only while no object is held. Switching input back on relies on this
    // reference, since the object is hidden by then.
    if (!eventSystem_) eventSystem_ = FindAnyByName("EventSystem");
    if (eventSystem_) eventSystem_->SetActive(value);
}

void PlayController::LoadScene(const std::string& sceneName) {
    if (isLoadScene) return;
    isLoadScene = true;
    IsTouch(false);
    StartCoroutine(LoadSceneSequence(sceneName));
}

// The name is taken by value because the coroutine outlives the call that passed it in.
engine::Co PlayController::LoadSceneSequence(std::string sceneName) {
    if (!loading) {
        if (engine::GameObject* overlay = engine::Instantiate(engine::Resources::Load("Panel_Loading"), &transform())) {
            loading = overlay->GetComponent<LoadingPanel>();
        }
        if (!loading) engine::Debug::LogError("The \"Panel_Loading\" template is missing: the scene loads without it.");
    }
    if (loading) {
        loading->gameObject()->SetActive(true);
        loading->Show();
    }
    // Gives the overlay 1.5 seconds on screen before loading begins.
    co_await engine::WaitForSeconds(1.5f);
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    // Holds the new scene back until the loop below allows it: at progress 0.5 activation stays
    // off, from 0.9 on it is allowed. A later pass then sees isDone and cleans up.
    op->allowSceneActivation = false;
    for (;;) {
        co_await engine::NextFrame();
        if (op->isDone) {
            if (loading) loading->Hide();
            isLoadScene = false;
            // Dropping the old reference makes IsTouch search again and enable the new scene's
            // object.
            eventSystem_.Reset();  // the new scene brings its own
            IsTouch(true);
            co_return;
        }
        op->allowSceneActivation = op->progress >= 0.9f;
    }
}
