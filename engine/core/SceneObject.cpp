/*
 * Builds, searches, moves and copies a tree of named objects, where a parent owns its children and
 * each child points back to its parent. New objects and components are linked into the tree first
 * and then handed to the scene, if there is one, for adoption. Changes of tag, activity and parent
 * are recorded through RecordChange, while activity answers are cached against one shared stamp.
 * Clone works outside a scene, and SetParent can bring the copy into one.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) { handle = ObjectHandle::Register(this); }

SceneObject::~SceneObject() {
    ObjectHandle::Unregister(handle);
    // Components go before children so that no component outlives parts it found.
    components.clear();
    children.clear();
}

void SceneObject::SetTag(std::string newTag) {
    if (newTag == tag) return;
    tag = std::move(newTag);
    RecordChange(SceneChange::Tag);
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    // The flag also decides the answer of everything below this object, so moving the shared stamp
    // on spares a walk over the descendants.
    ActivityChanged();
    RecordChange(SceneChange::Activity);
}

bool SceneObject::CheckActivity() const {
    // The parent's answer is kept too, so siblings walk the shared part of the chain once.
    activeInHierarchy = activeSelf && (!parent || parent->ActiveInHierarchy());
    activityCheckedAt = activityStamp;
    return activeInHierarchy;
}

SceneObject* SceneObject::Find(const std::string& name) const {
    for (const auto& child : children)
        if (child->Name == name) return child.get();
    return nullptr;
}

SceneObject& SceneObject::RequireChild(const std::string& name) const {
    SceneObject* child = Find(name);
    SINKSHOT_ASSERT(child, "\"" + Path() + "\" has no child \"" + name + "\"");
    return *child;
}

// Takes one name per step: for "A/B" the first part is "A", start becomes 2, and the last part is
// "B". A missing part ends the walk with null, and a trailing slash looks for a child with an
// empty name.
SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        current = current->Find(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    std::string path = Name;
    for (const SceneObject* o = parent; o; o = o->parent) path = o->Name + "/" + path;
    return path;
}

SceneObject& SceneObject::AddChild(const std::string& name) {
    auto child = std::make_unique<SceneObject>(name);
    SceneObject& ref = *child;
    child->parent = this; // a new object: nothing has asked it yet
    children.push_back(std::move(child));
    if (scene) scene->Adopt(ref);
    return ref;
}

bool SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    // Comes before the refusals, so a template's root asked to have no parent also gets true.
    if (newParent == parent) return true;
    if (!parent && !scene) {
        Log::Warning("SetParent: \"" + Name + "\" belongs to no parent and no scene (a template); it stays where it is");
        return false;
    }
    for (const SceneObject* o = newParent; o; o = o->parent) {
        if (o == this) {
            Log::Warning("SetParent: \"" + Name + "\" cannot go under itself or its own descendant \"" +
                         newParent->Name + "\"");
            return false;
        }
    }
    Scene* const oldScene = scene;
    Scene* const newScene = newParent ? newParent->scene : scene;
    if (!newParent && !newScene) {
        Log::Warning("SetParent: \"" + Name + "\" has no scene whose roots could take it");
        return false;
    }
    // Read while the old parent is still linked, because both values are derived through it.
    const Vec3 worldPosition = transform.WorldPosition();
    const Quat worldRotation = transform.WorldRotation();
    std::unique_ptr<SceneObject> self;
    if (parent) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        // Ownership moves out before the erase, which would otherwise destroy this object in the
        // middle of its own method.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene->DetachRoot(*this);
    }
    if (oldScene != newScene && oldScene) oldScene->Release(*this);
    parent = newParent;
    ActivityChanged();
    transform.MarkChanged();
    RecordChange(SceneChange::Parent);
    if (newParent)
        newParent->children.push_back(std::move(self));
    else
        newScene->AttachRoot(std::move(self));
    // The setters convert through the parent that is linked now: under an unturned, unscaled
    // parent at x = 10, a world x of 12 becomes a local 2. The local scale is left alone, so the
    // world scale may change.
    if (keepWorld) {
        transform.SetWorldPosition(worldPosition);
        transform.SetWorldRotation(worldRotation);
    }
    // Create runs on the object where it ends up, as it does on a spawned copy.
    if (oldScene != newScene && newScene) newScene->Adopt(*this);
    return true;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->SetOwner(this);
    Component& ref = *component;
    components.push_back(std::move(component));
    if (scene) scene->AdoptComponent(ref);
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    auto copy = std::make_unique<SceneObject>(Name);
    copy->tag = tag;
    copy->Layer = Layer;
    copy->activeSelf = activeSelf;
    copy->transform.SetLocalPosition(transform.LocalPosition());
    copy->transform.SetLocalRotation(transform.LocalRotation());
    copy->transform.SetLocalScale(transform.LocalScale());
    copy->transform.SetAnchorShift(transform.AnchorShift());
    for (const auto& c : components) {
        auto cc = c->Clone();
        cc->SetOwner(copy.get());
        copy->components.push_back(std::move(cc));
    }
    for (const auto& child : children) {
        auto childCopy = child->Clone();
        // Set without ActivityChanged: a new object's activityCheckedAt is 0 and the shared stamp
        // starts at 1, so its first answer is worked out afresh.
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

} // namespace engine
