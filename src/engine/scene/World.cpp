/*
 * Drives the engine frame by frame: each step advances time, then runs phase handlers, component
 * hooks and the two schedulers in a fixed order. Destruction takes two stages. Doomed objects are
 * destroyed when garbage is collected, but their storage first moves to the graveyard, which is
 * emptied last. A scene is replaced by destroying its root and putting a fresh one in its place.
 */
#include "engine/scene/World.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"

World::World()
    : routines_(std::make_unique<Scheduler>()),
      tasks_(std::make_unique<Scheduler>()),
      scene_(MakeRoot(true)),
      kept_(MakeRoot(true)),
      specimens_(MakeRoot(false)) {
    // A throw here means that the destructor does not run, so the first world stays current.
    if (current_) throw std::logic_error("there is a world already");
    current_ = this;
    Time::Reset();
}

World::~World() {
    for (auto* root : {&scene_, &kept_, &specimens_}) (*root)->DestroyNow();
    routines_.reset();
    tasks_.reset();
    graveyard_.clear();
    for (auto* root : {&scene_, &kept_, &specimens_}) root->reset();
    // Each service leaves the list before it is deleted and the list is read afresh each round, so
    // one that is made by another's destructor is deleted too.
    while (!services_.empty()) {
        const auto deleteService = services_.back();
        services_.pop_back();
        deleteService();
    }
    current_ = nullptr;
}

void World::Step(float realSeconds) {
    Time::Advance(realSeconds);
    Run(FramePhase::SceneLoad);
    Run(FramePhase::Pointer);
    RunStartHooks();
    RunPhysicsSteps();
    tasks_->ResumeDue();
    Run(FramePhase::Assets);
    RunFrameHooks(Component::kUpdate);
    routines_->ResumeDue();
    Run(FramePhase::Tweens);
    Run(FramePhase::Feedbacks);
    Run(FramePhase::Animators);
    Run(FramePhase::Particles);
    Run(FramePhase::Crowd);
    RunFrameHooks(Component::kLateUpdate);
    Run(FramePhase::Cameras);
    Run(FramePhase::Layout);
    routines_->ResumeEndOfFrame();
    tasks_->ResumeEndOfFrame();
    CollectGarbage();
    Run(FramePhase::Audio);
    Run(FramePhase::Commit);
}

void World::UnloadScene() {
    scene_->DestroyNow();
    // A root has no parent, so `DestroyNow` leaves it where it is. The fresh root is in place
    // before the collection, whose hooks may ask for it.
    graveyard_.push_back(std::exchange(scene_, MakeRoot(true)));
    CollectGarbage();
}

void World::BuildScene(const Template& scene) {
    scene_->BuildFrom(scene);
    scene_->Wake();
}

RoutineHandle World::StartTask(Task task) {
    return tasks_->Start(std::move(task), nullptr);
}

std::unique_ptr<SceneObject> World::MakeRoot(bool awake) {
    std::unique_ptr<SceneObject> root(new SceneObject(""));
    root->asleep_ = !awake;
    root->activeInHierarchy_ = awake;
    return root;
}

void World::Enlist(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook) {
        if (!component.unusedHooks_[hook]) hooked_[hook].Add(component);
    }
}

void World::Delist(Component& component) {
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook) {
        if (component.started_ && !component.unusedHooks_[hook]) hooked_[hook].Remove(component);
    }
}

void World::Run(FramePhase phase) {
    EmitGuarded(nullptr, At(phase));
}

void World::RunStartHooks() {
    // The size is read again each round, so a component that a start hook adds is started in this
    // same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert): a hook may add more
        if (Component* component = unstarted_[i].Get()) component->StartIfDue();
    }
    unstarted_.clear();
}

void World::RunFrameHooks(Component::FrameHook hook) {
    RunStartHooks();
    // A hook found marked as unused after its call takes the component off this list, so later
    // frames skip it.
    hooked_[hook].RemoveIf([hook](Component& component) {
        component.RunFrameHook(hook);
        return component.unusedHooks_[hook];
    });
}

void World::RunPhysicsSteps() {
    const float frameDelta = std::exchange(Time::state_.delta, Time::kFixedStep);
    // Time left over is carried to the next frame. If the fixed step were 0.02, a backlog of 0.015
    // and a frame of 0.03 would give 0.045: two steps, with 0.005 kept.
    for (physicsBacklog_ += frameDelta; physicsBacklog_ >= Time::kFixedStep; physicsBacklog_ -= Time::kFixedStep) {
        Run(FramePhase::BeforePhysicsStep);
        RunFrameHooks(Component::kFixedUpdate);
        Run(FramePhase::PhysicsStep);
    }
    Time::state_.delta = frameDelta;
}

void World::CollectGarbage() {
    // The list is emptied before the loop, so a component added to it meanwhile waits for the next
    // collection, while objects doomed during the loop below are still destroyed in this one.
    for (const Ref<Component> component : std::exchange(doomedComponents_, {})) {
        if (component) component->DestroyNow();
    }
    for (std::size_t i = 0; i < doomed_.size(); ++i) {  // NOLINT(modernize-loop-convert): a hook may doom more
        if (SceneObject* object = doomed_[i].Get()) object->DestroyNow();
    }
    doomed_.clear();
    routines_->Sweep();
    tasks_->Sweep();
    graveyard_.clear();
}
