#pragma once

#include <memory>

namespace engine {

class GameObject;
namespace detail {
class ObjectCopy;
class Runtime;
}

namespace detail {
// Shared by an object and every Ref to it; `alive` turns false when the object is destroyed.
struct ObjectHandle {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }

    // True once Destroy has been asked for (the object is still usable until the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::ObjectHandle>& handle() const { return handle_; }

    // Destroys the object at the end of the frame (or `delay` seconds of game time later).
    // Destroying a game object destroys its children and components; null is ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys now. Not for use from inside the object's own callbacks.
    static void DestroyImmediate(Object* obj);
    // Keeps a root game object (or a component's root object) alive across scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    Object();
    // A copy is a new object: its own identity and handle, not pending destruction.
    Object(const Object& other);

private:
    friend class detail::Runtime;
    std::shared_ptr<detail::ObjectHandle> handle_;
    int instanceId_;
    bool destroyPending_ = false;
};

inline void Destroy(Object* obj, float delay = 0.0f) { Object::Destroy(obj, delay); }
inline void DestroyImmediate(Object* obj) { Object::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

}  // namespace engine
