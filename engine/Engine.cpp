/*
 * Runs the application: builds and copies object trees, switches scenes, steps frames and decides
 * whether a picture must be drawn again. Destruction is deferred: queueDestroy records the target,
 * and sweep later runs the teardown and frees it, so callbacks earlier in a frame do not lose
 * objects under their feet. Objects own their components, while components_ holds bare pointers to
 * them for the update, pause and focus loops, so a component must leave components_ before it is
 * freed. suspendLifecycle_ is raised while a scene or copy is being made, and refreshSubtree
 * follows once the tree is complete.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/ports/FakeHttpClient.h"
#include "engine/ports/HeadlessAudio.h"
#include "engine/ports/HeadlessDevice.h"
#include "engine/ports/HeadlessRenderer.h"
#include "engine/ports/ManualClock.h"
#include "engine/ports/SeededRandom.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/FrameSignature.h"
#include "engine/scene/SceneRevision.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneServiceRegistry.h"

namespace eng {
namespace {

Engine*& currentEngine() {
  static Engine* engine = nullptr;
  return engine;
}

// A port the caller filled is kept and a null one is replaced, so the accessors can dereference
// ports_ without a check.
EnginePorts withDefaults(EnginePorts ports) {
  if (!ports.renderer) ports.renderer = std::make_unique<HeadlessRenderer>();
  if (!ports.audio) ports.audio = std::make_unique<HeadlessAudio>();
  if (!ports.clock) ports.clock = std::make_unique<ManualClock>();
  if (!ports.random) ports.random = std::make_unique<SeededRandom>();
  if (!ports.device) ports.device = std::make_unique<HeadlessDevice>();
  if (!ports.http) ports.http = std::make_unique<FakeHttpClient>();
  return ports;
}

// Keeps the lifecycle calls back while a batch of objects is made, so that awake() sees them all.
class SuspendLifecycle {
 public:
  explicit SuspendLifecycle(int& depth) : depth_(depth) { ++depth_; }
  ~SuspendLifecycle() { --depth_; }
  SuspendLifecycle(const SuspendLifecycle&) = delete;
  SuspendLifecycle& operator=(const SuspendLifecycle&) = delete;

 private:
  int& depth_;
};

}  // namespace

// Members are set up in the order the class declares them: ports_ is filled before tweens_ binds
// to *ports_.random, and previous_ reads the current engine before the body replaces it.
Engine::Engine(EnginePorts ports)
    : ports_(withDefaults(std::move(ports))),
      routines_(time_),
      tweens_(time_, *ports_.random),
      scene_(std::make_unique<Scene>("", makeRoot("(scene)"))),
      persistent_(std::make_unique<Scene>("(persistent)", makeRoot("(persistent)"))),
      layoutOrientation_(view_.orientation()),
      previous_(currentEngine()) {
  SceneServiceRegistry::resetAll();
  currentEngine() = this;
}

Engine::~Engine() {
  // Done here and not left to the member destructors, because teardown calls into tweens_ and
  // pointer_, which must still exist.
  for (SceneObject* root : roots()) {
    for (std::size_t i = 0; i < root->childCount(); ++i) root->child(i)->destroy();
  }
  sweep();
  routines_.stopAll();
  if (currentEngine() == this) currentEngine() = previous_;
}

Engine* Engine::current() { return currentEngine(); }

std::unique_ptr<SceneObject> Engine::makeRoot(const std::string& name) {
  return std::unique_ptr<SceneObject>(new SceneObject(*this, name, true));
}

std::vector<SceneObject*> Engine::roots() const { return {&scene_->root(), &persistent_->root()}; }

void Engine::registerComponent(Component& component) { components_.push_back(&component); }

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  SceneObject& owner = parent ? *parent : scene_->root();
  auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), false));
  return owner.adopt(std::move(object));
}

// Recurses into the children before attaching the component clones, so a component joins an object
// whose subtree is already there. Destroyed children and components are left out, as are
// components whose clone() returns null.
SceneObject& Engine::cloneInto(const SceneObject& source, SceneObject& parent) {
  SceneObject& copy = createObject(source.name_, &parent);
  copy.position_ = source.position_;
  copy.scale_ = source.scale_;
  copy.rotation_ = source.rotation_;
  copy.size_ = source.size_;
  copy.anchor_ = source.anchor_;
  copy.stretch_ = source.stretch_;
  copy.canvas_ = source.canvas_;
  copy.active_ = source.active_;
  copy.sprite_ = source.sprite_;
  copy.tint_ = source.tint_;
  copy.drawOrder_ = source.drawOrder_;
  copy.ownDrawOrder_ = source.ownDrawOrder_;
  copy.hitTest_ = source.hitTest_;
  if (source.button_) {
    copy.addButton().setEnabled(source.button_->enabled());
    copy.button_->setInteractable(source.button_->interactable());
  }
  if (source.text_) copy.addText() = *source.text_;
  if (source.fill_) copy.addFillBar() = *source.fill_;
  for (int o = 0; o < 2; ++o) {
    const auto orientation = static_cast<Orientation>(o);
    if (const ObjectLayout* l = source.layout(orientation)) copy.setLayout(orientation, *l);
  }
  for (const auto& child : source.children_) {
    if (!child->destroyed_) cloneInto(*child, copy);
  }
  for (const auto& component : source.components_) {
    if (component->destroyed()) continue;
    if (auto clone = component->clone()) copy.attachComponent(std::move(clone));
  }
  return copy;
}

SceneObject& Engine::instantiate(const SceneObject& source, SceneObject* parent) {
  SceneObject* copy;
  {
    // The inner scope lifts this hold before refreshSubtree runs. The hold is a counter: an
    // instantiate made during a scene build goes from 1 to 2 and back to 1, so the copy stays held
    // until the build ends.
    SuspendLifecycle hold(suspendLifecycle_);
    copy = &cloneInto(source, parent ? *parent : scene_->root());
  }
  refreshSubtree(*copy);
  return *copy;
}

SceneObject* Engine::find(std::string_view path) const {
  if (SceneObject* found = scene_->find(path)) return found;
  return persistent_->find(path);
}

SceneObject* Engine::findByName(std::string_view name) const {
  if (SceneObject* found = scene_->findByName(name)) return found;
  return persistent_->findByName(name);
}

namespace {
bool visitTree(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject& child = *object.child(i);
    // Skipping a destroyed object skips its whole subtree as well.
    if (child.destroyed()) continue;
    if (!visit(child) || !visitTree(child, visit)) return false;
  }
  return true;
}
}  // namespace

void Engine::forEachObject(const std::function<bool(SceneObject&)>& visit) const {
  for (SceneObject* root : roots()) {
    if (!visitTree(*root, visit)) return;
  }
}

void Engine::refreshSubtree(SceneObject& object) {
  for (const auto& c : object.components_) ComponentLifecycle::refresh(*c);
  for (std::size_t i = 0; i < object.childCount(); ++i) refreshSubtree(*object.child(i));
}

void Engine::queueDestroy(SceneObject& object) {
  doomedObjects_.push_back(object.ref());
  object.markDestroyed();
}

void Engine::queueDestroy(Component& component) {
  // The owner's ref travels with the bare pointer: if the owner is gone by the time of the sweep,
  // the pointer must not be followed.
  doomedComponents_.emplace_back(component.object().ref(), &component);
}

void Engine::loadScene(const std::string& name) {
  if (!scenes_.has(name)) {
    log("Scene not found: " + name);
    return;
  }
  // A second call before the switch overwrites this one, so the last valid name wins.
  pendingScene_ = name;
  hasPendingScene_ = true;
}

void Engine::frame(float realDt, float idleDt) {
  if (paused_) return;
  if (hasPendingScene_) switchScene();
  if (!std::isfinite(realDt) || realDt < 0.0f) realDt = 0.0f;
  if (!std::isfinite(idleDt) || idleDt < 0.0f) idleDt = 0.0f;
  // Idle time may not exceed the frame, or the subtraction below would go negative. With realDt
  // 2.0, idleDt 1.5 and the default maxDeltaTime of 1/3, the 0.5 s spent awake is cut to 0.333 and
  // the frame gets 1.833 s.
  idleDt = std::min(idleDt, realDt);
  // Time slept on purpose (nothing was due) is not a hitch: it counts in full.
  realDt = std::min(realDt - idleDt, maxDeltaTime) + idleDt;
  // This clamp comes last and covers slept time too: after a resume, those 1.833 s become 1/30 s.
  if (clampNextFrame_) {
    realDt = std::min(realDt, maxResumeDeltaTime);
    clampNextFrame_ = false;
  }
  time_.beginFrame(realDt);
  input_.elapse(realDt);
  inFrame_ = true;
  applyLayouts();
  processInput();
  ports_.http->poll();
  updateComponents();
  routines_.update();
  tweens_.update();
  // Sweeping before the draw keeps objects destroyed in this frame out of the new draw list, whose
  // entries point straight at objects.
  sweep();
  draw();
  inFrame_ = false;
  if (hasPendingScene_) switchScene();
}

void Engine::applyLayouts() {
  const Orientation now = view_.orientation();
  if (now == layoutOrientation_) return;
  layoutOrientation_ = now;
  forEachObject([now](SceneObject& o) {
    o.applyLayout(now);
    return true;
  });
}

void Engine::processInput() {
  const auto events = input_.beginFrame();
  // drawList_ still holds the entries of the last draw that built it, so events are matched with
  // the picture shown before this frame's updates.
  for (const auto& event : events) pointer_.handle(event, input_, drawList_, view_, roots());
}

void Engine::updateComponents() {
  for (bool updatePass : {false, true}) {
    // Callbacks may register components, so the loop goes by index, which survives a reallocation
    // of components_, and stops at the count taken when the pass began. A component added in the
    // first pass is reached in the second; one added in the second waits for the next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) ComponentLifecycle::startAndUpdate(*components_[i], updatePass);
  }
}

void Engine::teardown(SceneObject& object) {
  for (const auto& c : object.components_) {
    ComponentLifecycle::destroy(*c);
    pointer_.forget(*c);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) teardown(*object.child(i));
  tweens_.forget(object);
  pointer_.forget(object);
}

void Engine::sweep() {
  // Destroy callbacks may queue further objects or components. Each round therefore moves the
  // queues out before working on them, and the loop repeats until a round adds nothing.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& [ref, component] : components) {
      SceneObject* owner = ref.get();
      if (!owner) continue;
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [target = component](const auto& c) { return c.get() == target; });
      // A component queued twice was already erased the first time and is no longer found here.
      // The search compares addresses only, so the stale pointer is not followed.
      if (it == list.end()) continue;
      ComponentLifecycle::destroy(*component);
      pointer_.forget(*component);
      components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
      list.erase(it);
    }
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    // The order matters: every queued tree is torn down first, then components_ drops the
    // destroyed ones while they can still be asked, and only then are the objects freed. If a
    // parent and its child are both queued, freeing the parent takes the child along, which is why
    // the last loop fetches each ref again.
    for (auto& ref : objects) {
      if (SceneObject* o = ref.get()) teardown(*o);
    }
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](const Component* c) { return c->destroyed(); }),
                      components_.end());
    for (auto& ref : objects) {
      SceneObject* o = ref.get();
      if (o && o->parent_) o->parent_->release(*o);  // deletes it and its children
    }
  }
}

void Engine::draw() {
  Renderer& renderer = *ports_.renderer;
  const ViewKey view{view_.screenWidth(), view_.screenHeight(), view_.pixelsPerWorldUnit(), view_.worldToScreen({})};
  const bool redraw = redrawRequested_ || renderer.takePicturesChanged();
  redrawRequested_ = false;
  // First of two shortcuts, and the cheap one: with the same scene revision and view, not even the
  // draw list is built. The second, further down, compares signatures, for when something was
  // touched but the resulting commands came out the same.
  if (skipUnchangedFrames_ && !redraw && hasSignature_ && SceneRevision::current() == drawnRevision_ &&
      view == drawnView_) {
    frameChanged_ = false;  // nothing any object shows was touched: the same picture
    return;
  }
  drawnRevision_ = SceneRevision::current();
  drawnView_ = view;
  drawList_.build(roots());
  commands_.clear();
  DrawCommand command;
  for (const auto& entry : drawList_.entries()) {
    const SceneObject& o = *entry.object;
    command.objectName = &o.name();
    command.transform = entry.world;
    command.size = entry.size;
    command.order = entry.order;
    // The sprite command goes in before the text command of the same object, so a label is drawn
    // after its own background.
    if (!o.sprite().empty() && o.alpha() > 0.0f) {
      command.kind = DrawCommand::Kind::Sprite;
      command.sprite = &o.sprite();
      command.text = nullptr;
      command.tint = o.tint();
      command.uv = Rect{0.0f, 0.0f, 1.0f, 1.0f};
      // A fill bar shows part of its picture by shrinking one side of uv: an amount of 0.25 from
      // left to right gives a width of 0.25, and an amount of 0 gives no command at all.
      if (const FillBar* fill = o.fillBar()) {
        if (fill->direction() == FillDirection::LeftToRight) command.uv.width = fill->amount();
        else command.uv.height = fill->amount();
      }
      if (command.uv.width > 0.0f && command.uv.height > 0.0f) commands_.push_back(command);
    }
    if (const Text* text = o.text(); text && !text->value().empty() && text->color().a > 0.0f) {
      command.kind = DrawCommand::Kind::Text;
      command.sprite = nullptr;
      command.text = &text->value();
      command.tint = text->color();
      command.uv = Rect{0.0f, 0.0f, 1.0f, 1.0f};
      command.fontSize = text->fontSize();
      command.align = text->align();
      command.bold = text->bold();
      commands_.push_back(command);
    }
  }
  FrameSignature signature;
  signature.begin(view_);
  for (const auto& c : commands_) signature.add(c);
  // Must be worked out before signature_ is overwritten. It is kept up to date even when unchanged
  // frames are not skipped, because idleSeconds relies on it.
  frameChanged_ = redraw || !hasSignature_ || signature.value() != signature_;
  signature_ = signature.value();
  hasSignature_ = true;
  if (skipUnchangedFrames_ && !frameChanged_) return;
  renderer.beginFrame(view_);
  for (const auto& c : commands_) renderer.draw(c);
  renderer.endFrame();
}

double Engine::idleSeconds() const {
  if (paused_) return kNoWake;
  if (hasPendingScene_ || frameChanged_) return 0.0;
  // Changed since the last draw (a scene loaded at the end of the frame) or not yet started:
  // the next frame may show something new, so it runs at once.
  if (SceneRevision::current() != drawnRevision_ || componentAwaitsStart()) return 0.0;
  return std::min({tweens_.secondsToNextWake(), routines_.secondsToNextWake(), ports_.http->secondsToNextPoll()});
}

bool Engine::componentAwaitsStart() const {
  return std::any_of(components_.begin(), components_.end(),
                     [](const Component* c) { return ComponentLifecycle::awaitsStart(*c); });
}

void Engine::switchScene() {
  // The flag is cleared and the name copied first, because callbacks and factories run below may
  // call loadScene again; that request then stays pending for a later switch instead of being
  // lost.
  hasPendingScene_ = false;
  const std::string name = pendingScene_;
  pointer_.cancel();
  if (input_.backHeld()) input_.holdOffBack(kBackHoldOff);
  for (std::size_t i = 0; i < scene_->root().childCount(); ++i) scene_->root().child(i)->destroy();
  // Tears the old objects down while their Scene still exists; the next line deletes it.
  sweep();
  scene_ = std::make_unique<Scene>(name, makeRoot("(scene)"));
  {
    SuspendLifecycle hold(suspendLifecycle_);
    if (const SceneDocument* document = scenes_.document(name)) {
      SceneBuilder::build(*this, *document);
    } else if (const SceneRegistry::Factory* factory = scenes_.factory(name)) {
      (*factory)(*this);
    }
  }
  layoutOrientation_ = view_.orientation();
  refreshSubtree(scene_->root());
  // Persistent objects are refreshed too, since the build may have added some while the lifecycle
  // was held. The event comes last, so its listeners find the finished scene.
  refreshSubtree(persistent_->root());
  onSceneLoaded.raise();
}

void Engine::setPaused(bool paused) {
  if (paused_ == paused) return;
  if (paused) pointer_.cancel();
  paused_ = paused;
  ports_.audio->setPaused(paused);
  // Works on a copy, because a callback that adds a component would otherwise reallocate the
  // vector being walked.
  const std::vector<Component*> all = components_;
  for (Component* c : all) ComponentLifecycle::applicationPause(*c, paused);
  if (paused) {
    onWillEnterBackground.raise();
  } else {
    clampNextFrame_ = true;
    onDidEnterForeground.raise();
  }
}

void Engine::setFocused(bool focused) {
  const std::vector<Component*> all = components_;
  for (Component* c : all) ComponentLifecycle::applicationFocus(*c, focused);
}

}  // namespace eng
