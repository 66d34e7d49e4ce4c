/*
 * Gives each object its identity and shared life flag, and passes destruction and scene survival
 * to the `Runtime`.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : handle_(std::make_shared<detail::ObjectHandle>()), instanceId_(g_nextInstanceId++) {}

// Delegates to the default constructor, so nothing is taken from the source.
Object::Object(const Object&) : Object() {}

// Whoever still shares the handle can read the flag after the object's memory is gone.
Object::~Object() { handle_->alive = false; }

void Object::Destroy(Object* obj, float delay) { detail::Runtime::Get().RequestDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) { detail::Runtime::Get().DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        detail::Runtime::Get().MoveToDontDestroyOnLoad(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        detail::Runtime::Get().MoveToDontDestroyOnLoad(c->gameObject());
    }
}

}  // namespace engine
