#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

Scene::~Scene() {
    for (auto& root : roots) DetachTree(*root);
    components.clear();
    roots.clear();
}

SceneObject& Scene::CreateObject(const std::string& objectName, SceneObject* parent) {
    if (parent) return parent->AddChild(objectName);
    auto object = std::make_unique<SceneObject>(objectName);
    SceneObject& ref = *object;
    roots.push_back(std::move(object));
    Adopt(ref);
    return ref;
}

SceneObject& Scene::Spawn(const SceneObject& original, const Vec3& position, const Quat& rotation,
                          SceneObject* parent) {
    SceneObject& ref = PlaceCopy(original, parent);
    ref.transform.SetWorldPosition(position);
    ref.transform.SetWorldRotation(rotation);
    Adopt(ref);
    return ref;
}

SceneObject& Scene::Spawn(const SceneObject& original, SceneObject* parent) {
    SceneObject& ref = PlaceCopy(original, parent);
    Adopt(ref);
    return ref;
}

SceneObject& Scene::PlaceCopy(const SceneObject& original, SceneObject* parent) {
    auto copy = original.Clone();
    SceneObject& ref = *copy;
    if (parent) {
        copy->parent = parent;
        parent->children.push_back(std::move(copy));
    } else {
        roots.push_back(std::move(copy));
    }
    return ref;
}

void Scene::Adopt(SceneObject& object) {
    std::vector<Component*> created;
    AdoptTree(object, created);
    if (building) {
        pendingCreate.insert(pendingCreate.end(), created.begin(), created.end());
        return;
    }
    for (Component* c : created) c->Create();
}

void Scene::AdoptTree(SceneObject& object, std::vector<Component*>& created) {
    object.scene = this;
    for (auto& c : object.components) {
        components.push_back(c.get());
        c->Attached();
        created.push_back(c.get());
    }
    for (auto& child : object.children) AdoptTree(*child, created);
}

void Scene::AdoptComponent(Component& component) {
    components.push_back(&component);
    component.Attached();
    if (building)
        pendingCreate.push_back(&component);
    else
        component.Create();
}

void Scene::FinishBuilding() {
    building = false;
    // Create may add components; they run their own Create as they come.
    auto pending = std::move(pendingCreate);
    pendingCreate.clear();
    for (Component* c : pending)
        if (!c->Object().IsRemoved()) c->Create();
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots.end()) return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void Scene::AttachRoot(std::unique_ptr<SceneObject> object) {
    if (object) roots.push_back(std::move(object));
}

void Scene::Release(SceneObject& object) {
    DetachTree(object);
    std::vector<Component*> leaving;
    std::function<void(SceneObject&)> unlink = [&](SceneObject& o) {
        o.scene = nullptr;
        for (auto& c : o.components) leaving.push_back(c.get());
        for (auto& child : o.children) unlink(*child);
    };
    unlink(object);
    auto isLeaving = [&](Component* c) { return std::find(leaving.begin(), leaving.end(), c) != leaving.end(); };
    std::erase_if(components, isLeaving);
    std::erase_if(pendingCreate, isLeaving);
}

void Scene::Remove(SceneObject& object) {
    if (object.removed) return;
    MarkRemoved(object);
    anyRemoved = true;
}

void Scene::MarkRemoved(SceneObject& object) {
    object.removed = true;
    for (auto& child : object.children) MarkRemoved(*child);
}

void Scene::DetachTree(SceneObject& object) {
    for (auto& c : object.components) c->Detached();
    for (auto& child : object.children) DetachTree(*child);
}

SceneObject* Scene::FindRoot(const std::string& objectName) const {
    for (const auto& root : roots)
        if (root->Name == objectName) return root.get();
    return nullptr;
}

SceneObject* Scene::FindPath(const std::string& path) const {
    const size_t slash = path.find('/');
    SceneObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindPath(path.substr(slash + 1));
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        visit(o);
        for (const auto& child : o.children) walk(*child);
    };
    for (const auto& root : roots) walk(*root);
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& o) {
        if (o.Tag == tag && !o.removed) found.push_back(&o);
    });
    return found;
}

void Scene::RunStarts() {
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c->HasStarted() || !c->Enabled) continue;
        const SceneObject& o = c->Object();
        if (o.removed || !o.ActiveInHierarchy()) continue;
        c->MarkStarted();
        c->Start();
    }
}

void Scene::RunUpdates() {
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (!c->HasStarted() || !c->Enabled) continue;
        const SceneObject& o = c->Object();
        if (o.removed || !o.ActiveInHierarchy()) continue;
        c->Update();
    }
}

void Scene::ResumeRoutines(int64_t frame, float deltaTime) {
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i];
        if (c->Object().removed) continue;
        if (c->RunningRoutines() > 0) c->ResumeRoutines(frame, deltaTime);
    }
}

void Scene::CollectRemoved() {
    if (!anyRemoved) return;
    anyRemoved = false;
    std::erase_if(components, [](Component* c) { return c->Object().removed; });
    std::erase_if(pendingCreate, [](Component* c) { return c->Object().removed; });
    // Detach every removed subtree from its owner, then let it go.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<SceneObject>>& list) {
            for (auto it = list.begin(); it != list.end();) {
                if ((*it)->removed) {
                    DetachTree(**it);
                    doomed.push_back(std::move(*it));
                    it = list.erase(it);
                } else {
                    sweep((*it)->children);
                    ++it;
                }
            }
        };
    sweep(roots);
    doomed.clear();
}

} // namespace engine
