#include "engine/core/Scene.h"

#include "engine/core/Assert.h"

#include <algorithm>

namespace engine {

namespace {
// The changes that the tag index reads.
constexpr uint8_t TagKinds = SceneChange::Tag | SceneChange::Tree | SceneChange::Parent;
} // namespace

Scene::Scene(std::string name) : name(std::move(name)), startReader(changes.AddReader(SceneChange::Activity | SceneChange::Parent)) {}

Scene::~Scene() {
    for (auto& root : roots) DetachTree(*root);
    components.clear();
    unstarted.clear();
    disabledUnstarted.clear();
    updated.clear();
    routineHolders.clear();
    newRoutineHolders.clear();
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
        copy->parent = parent; // a new copy: nothing has asked it yet
        parent->children.push_back(std::move(copy));
    } else {
        roots.push_back(std::move(copy));
    }
    return ref;
}

void Scene::Adopt(SceneObject& object) {
    std::vector<Component*> created;
    AdoptTree(object, created);
    object.RecordChange(SceneChange::Tree);
    if (building) {
        pendingCreate.insert(pendingCreate.end(), created.begin(), created.end());
        return;
    }
    for (Component* c : created) c->Create();
}

void Scene::AdoptTree(SceneObject& object, std::vector<Component*>& created) {
    object.scene = this;
    object.changeSerial = SceneChanges::NoEntry; // a serial of the record of a scene it left
    for (auto& c : object.components) {
        Enlist(*c);
        c->Attached();
        created.push_back(c.get());
    }
    for (auto& child : object.children) AdoptTree(*child, created);
}

void Scene::AdoptComponent(Component& component) {
    Enlist(component);
    component.Attached();
    if (building)
        pendingCreate.push_back(&component);
    else
        component.Create();
}

void Scene::Enlist(Component& component) {
    // The number only grows and is not given out again, so it still tells the creation order after
    // other components have left. ResumeRoutines sorts by it.
    component.sceneOrder = ++componentsTaken;
    components.push_back(&component);
    // A component arriving from another scene may have started already, and must not be started
    // twice. For the same reason its running routines are listed again here.
    if (!component.HasStarted()) unstarted.push_back(&component);
    if (component.HasUpdate()) updated.push_back(&component);
    if (component.RunningRoutines() > 0) ListRoutineHolder(component);
}

void Scene::ListRoutineHolder(Component& component) {
    component.listedForRoutines = true;
    newRoutineHolders.push_back(&component);
}

void Scene::FinishBuilding() {
    building = false;
    // Create may add components; they run their own Create as they come.
    auto pending = std::move(pendingCreate);
    // The loop walks a local list, so whatever a Create adds or removes cannot disturb the
    // iteration.
    pendingCreate.clear();
    for (Component* c : pending)
        if (!c->Object().IsRemoved()) c->Create();
}

// Hands ownership to the caller, or returns null when the object is not a root. The component
// lists are left as they are.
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

void Scene::DropPart(const ScenePart& part) {
    std::erase_if(parts, [&](const HeldPart& p) { return p.Part.get() == &part; });
}

void Scene::CheckKeptResults() {
    SyncTags();
    for ([[maybe_unused]] const auto& [tag, kept] : tagged)
        SINKSHOT_ASSERT(kept == CollectTaggedNow(tag), "the kept objects of tag \"" + tag + "\" in scene \"" + name +
                                                           "\" are not its objects now: a change was not recorded or not read");
    for (HeldPart& p : parts) p.Part->CheckKept();
}

void Scene::ForgetChangesIn(const SceneObject& subtree) {
    changes.Forget(subtree);
    for (const auto& child : subtree.children) ForgetChangesIn(*child);
}

void Scene::Release(SceneObject& object) {
    // The tag index reads what the subtree's entries say before they are forgotten.
    object.RecordChange(SceneChange::Tree);
    SyncTags();
    ForgetChangesIn(object);
    DetachTree(object);
    std::vector<Component*> leaving;
    std::function<void(SceneObject&)> unlink = [&](SceneObject& o) {
        o.scene = nullptr;
        for (auto& c : o.components) leaving.push_back(c.get());
        for (auto& child : o.children) unlink(*child);
    };
    unlink(object);
    for (Component* c : leaving) c->listedForRoutines = false;
    auto isLeaving = [&](Component* c) { return std::find(leaving.begin(), leaving.end(), c) != leaving.end(); };
    for (auto* list : {&components, &unstarted, &disabledUnstarted, &updated, &routineHolders, &newRoutineHolders, &pendingCreate})
        std::erase_if(*list, isLeaving);
}

void Scene::Remove(SceneObject& object) {
    if (object.removed) return;
    MarkRemoved(object);
    object.RecordChange(SceneChange::Tree);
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
    // "A/B/C" looks up the root "A" and passes "B/C" on to it. Without a slash the whole path is
    // the root's name.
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

void Scene::ForgetTagsIn(const SceneObject& subtree) const {
    if (tagged.empty()) return;
    tagged.erase(subtree.Tag());
    for (const auto& child : subtree.Children()) ForgetTagsIn(*child);
}

void Scene::SyncTags() const {
    if (tagReader < 0) return;
    if (!changes.AnySince(changes.Cursor(tagReader), TagKinds)) {
        changes.Skip(tagReader);
        return;
    }
    for (const ChangeEntry& change : changes.Drain(tagReader)) {
        if (!(change.What & TagKinds)) continue;
        if (!change.Object) {
            // Gone before this read (not expected: the scene reads before it forgets).
            tagged.clear();
            break;
        }
        // The tags of a subtree that came, went or moved in the walk's order, and its
        // object's new tag; and a tag it left holds it in its kept list.
        ForgetTagsIn(*change.Object);
        if (change.What & SceneChange::Tag)
            std::erase_if(tagged, [&](const auto& kept) {
                return std::find(kept.second.begin(), kept.second.end(), change.Object) != kept.second.end();
            });
    }
    if (tagged.empty()) {
        // Nothing kept, nothing to forget: no need to read the record until a result is.
        changes.RemoveReader(tagReader);
        tagReader = -1;
    }
}

namespace {
void CollectTagged(SceneObject& object, const std::string& tag, std::vector<SceneObject*>& found) {
    if (object.Tag() == tag && !object.IsRemoved()) found.push_back(&object);
    for (const auto& child : object.Children()) CollectTagged(*child, tag, found);
}
} // namespace

std::vector<SceneObject*> Scene::CollectTaggedNow(const std::string& tag) const {
    std::vector<SceneObject*> found;
    for (const auto& root : roots) CollectTagged(*root, tag, found);
    return found;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(const std::string& tag) const {
    SyncTags();
    auto kept = tagged.find(tag);
    if (kept == tagged.end()) {
        if (tagReader < 0) tagReader = changes.AddReader(TagKinds); // kept from now on
        kept = tagged.emplace(tag, CollectTaggedNow(tag)).first;
    }
    return kept->second;
}

// Each pass walks by index and only over the components listed before it began: one
// that a Start, Update or routine adds waits for the next frame.

void Scene::RunStarts() {
    // A component the last pass looked at and left waiting can start only once its
    // object's activity changed (an active flag or a parent in the change record) or, if
    // it was disabled, once it is enabled; a removed object never comes back. Otherwise
    // the pass begins after the components it settled, at those listed since.
    bool anyEnabled = false;
    for (const Component* c : disabledUnstarted) anyEnabled = anyEnabled || c->Enabled;
    const bool activityChanged = changes.AnySince(changes.Cursor(startReader), SceneChange::Activity | SceneChange::Parent);
    changes.Skip(startReader);
    size_t from = 0;
    if (!anyEnabled && !activityChanged) {
        from = size_t(std::upper_bound(unstarted.begin(), unstarted.end(), settledOrder, [](uint64_t order, const Component* c) {
                          return order < c->sceneOrder;
                      }) - unstarted.begin());
    } else {
        disabledUnstarted.clear();
    }
    const size_t count = unstarted.size();
    if (count > 0) settledOrder = std::max(settledOrder, unstarted[count - 1]->sceneOrder);
    bool anyStarted = false;
    for (size_t i = from; i < count && i < unstarted.size(); ++i) {
        Component* c = unstarted[i];
        if (c->HasStarted()) continue;
        if (!c->Enabled) {
            disabledUnstarted.push_back(c);
            continue;
        }
        const SceneObject& o = c->Object();
        if (o.removed || !o.ActiveInHierarchy()) continue;
        c->MarkStarted();
        anyStarted = true;
        c->Start();
    }
    if (anyStarted) std::erase_if(unstarted, [](Component* c) { return c->HasStarted(); });
}

void Scene::RunUpdates() {
    const size_t count = updated.size();
    for (size_t i = 0; i < count && i < updated.size(); ++i) {
        Component* c = updated[i];
        if (!c->HasStarted() || !c->Enabled) continue;
        const SceneObject& o = c->Object();
        if (o.removed || !o.ActiveInHierarchy()) continue;
        c->Update();
    }
}

void Scene::ResumeRoutines(int64_t frame, float deltaTime) {
    // Holders listed since the last pass take their place in the creation order. Their
    // routines began after that pass, so none of them was due to resume in it.
    for (Component* c : newRoutineHolders) {
        // With holders of order 2, 5 and 9, a new one of order 7 goes in before 9.
        auto at = std::upper_bound(routineHolders.begin(), routineHolders.end(), c,
                                   [](const Component* a, const Component* b) { return a->sceneOrder < b->sceneOrder; });
        routineHolders.insert(at, c);
    }
    newRoutineHolders.clear();
    const size_t count = routineHolders.size();
    for (size_t i = 0; i < count && i < routineHolders.size(); ++i) {
        Component* c = routineHolders[i];
        if (c->Object().removed) continue;
        if (c->RunningRoutines() > 0) c->ResumeRoutines(frame, deltaTime);
    }
    // Checked after the pass, so a component whose routine ended but which began another keeps its
    // place.
    std::erase_if(routineHolders, [](Component* c) {
        if (c->RunningRoutines() > 0) return false;
        c->listedForRoutines = false;
        return true;
    });
}

void Scene::CollectRemoved() {
#ifndef NDEBUG
    CheckKeptResults();
#endif
    if (anyRemoved) {
        SyncTags(); // before the removed objects' entries are forgotten
        SweepRemoved();
    }
    changes.DropRead();
}

void Scene::SweepRemoved() {
    anyRemoved = false;
    // No kept tag result holds a removed object: SyncTags read that they were marked.
    for (auto* list : {&components, &unstarted, &disabledUnstarted, &updated, &routineHolders, &newRoutineHolders, &pendingCreate})
        std::erase_if(*list, [](Component* c) { return c->Object().removed; });
    // Detach every removed subtree from its owner, then let it go.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<SceneObject>>& list) {
            for (auto it = list.begin(); it != list.end();) {
                if ((*it)->removed) {
                    DetachTree(**it);
                    ForgetChangesIn(**it);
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
