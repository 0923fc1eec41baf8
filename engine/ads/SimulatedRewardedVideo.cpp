/*
 * Plays a pretend rewarded video as a small state machine, kept in a State that the engine's frame
 * hook ticks with unscaled time. A show that is forced, refused or headless reports before it
 * returns. Otherwise it marks a video as playing and builds the overlay, and later ticks count it
 * down and end it through finish, which starts the loading delay again and runs the callback. The
 * hook and the skip button hold weak references to the State, so both do nothing once it is gone.
 */
#include "engine/ads/SimulatedRewardedVideo.h"

#include <cmath>
#include <string>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"

namespace eng {

struct SimulatedRewardedVideo::State {
    Engine* engine = nullptr;
    Options options;
    float untilReady = 0.0f;
    int shows = 0;
    std::optional<VideoResult> forced;
    // The video playing, if any.
    bool playing = false;
    float left = 0.0f;
    bool skipRequested = false;
    std::function<void(VideoResult)> done;
    ObjectRef overlay;
    Ref<Label> countdown;

    void tick(float realSeconds);
    void finish(VideoResult result);
    void makeOverlay(const std::shared_ptr<State>& self);
};

namespace {

// Rounds up, so 4.2 seconds left reads "5 s" and the text stays at "1 s" until the time has run
// out.
std::string countdownText(float seconds) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}

// The anchor is also the pivot, so a child is tied to its parent by the matching corner: the skip
// button at (1, 1) has its own corner 16 units in from the parent's.
void place(GameObject& o, Vec2 anchor, Vec2 offset, Vec2 size, int layer) {
    auto& r = o.add<UiRect>();
    r.anchor = anchor;
    r.pivot = anchor;
    r.offset = offset;
    r.size = size;
    r.layer = layer;
}

} // namespace

// The State is reset in full before the callback runs, because the callback can call show again
// and that fills the same fields.
void SimulatedRewardedVideo::State::finish(VideoResult result) {
    playing = false;
    left = 0.0f;
    untilReady = options.loadSeconds;
    if (overlay) overlay->scene().destroy(*overlay);
    overlay = {};
    // Moved to a local first: a show made inside the callback stores a new `done`, which must not
    // replace the function while it is running.
    auto callback = std::move(done);
    done = nullptr;
    if (callback) callback(result); // may show the next video
}

void SimulatedRewardedVideo::State::tick(float realSeconds) {
    if (!playing) {
        // Stops at 0, the value isReady tests for: 0.3 s left and a 0.5 s frame give 0.
        untilReady = untilReady > realSeconds ? untilReady - realSeconds : 0.0f;
        return;
    }
    // Tested before the countdown, so a skip clicked just before the time runs out still counts as
    // Skipped.
    if (skipRequested) return finish(VideoResult::Skipped);
    if (!overlay) return finish(VideoResult::Skipped); // the scene went away under it
    left -= realSeconds;
    if (left <= 0.0f) return finish(VideoResult::Finished);
    if (countdown) countdown->text = countdownText(left);
}

void SimulatedRewardedVideo::State::makeOverlay(const std::shared_ptr<State>& self) {
    Scene& scene = *engine->scene();
    GameObject& root = scene.create("VideoOverlay");
    place(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kAdOverlayLayer);
    auto& panel = root.add<Image>();
    panel.color = Vec4(0.05f, 0.05f, 0.08f, 1.0f);
    panel.rounding = 0.0f;

    GameObject& text = scene.create("VideoCountdown", &root);
    place(text, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 60.0f}, kAdOverlayLayer + 1);
    auto& label = text.add<Label>();
    label.fontSize = 36.0f;
    label.text = countdownText(left);

    GameObject& skip = scene.create("VideoSkipButton", &root);
    place(skip, {1.0f, 1.0f}, {-16.0f, -16.0f}, {120.0f, 48.0f}, kAdOverlayLayer + 2);
    auto& button = skip.add<Button>();
    button.caption = "Skip";
    std::weak_ptr<State> weak = self;
    // The click only raises a flag and the next tick acts on it, so the button is not destroyed
    // inside its own click handler.
    button.bindClick([weak] {
        if (auto s = weak.lock(); s && s->playing) s->skipRequested = true;
    });
    overlay = ObjectRef(&root);
    countdown = Ref<Label>(&label);
}

SimulatedRewardedVideo::SimulatedRewardedVideo(Engine& engine, Options options) : state_(std::make_shared<State>()) {
    state_->engine = &engine;
    state_->options = options;
    state_->untilReady = options.loadSeconds;
    std::weak_ptr<State> weak = state_;
    engine.addFrameHook([weak](Engine& e) {
        if (auto s = weak.lock()) s->tick(e.time().unscaledDeltaTime);
    });
}

SimulatedRewardedVideo::~SimulatedRewardedVideo() = default;

bool SimulatedRewardedVideo::isReady(std::string_view) const { return !state_->playing && state_->untilReady <= 0.0f; }

void SimulatedRewardedVideo::show(std::string_view placement, std::function<void(VideoResult)> done) {
    State& s = *state_;
    ++s.shows;
    // Taken out before the callback, so it serves one show only. A forced Failed leaves the
    // loading delay as it was.
    if (s.forced) {
        const VideoResult r = *s.forced;
        s.forced.reset();
        if (r != VideoResult::Failed) s.untilReady = s.options.loadSeconds;
        if (done) done(r);
        return;
    }
    // Refuses while loading and also while another video is playing, whose callback stays
    // untouched.
    if (!isReady(placement)) {
        if (done) done(VideoResult::Failed);
        return;
    }
    s.playing = true;
    s.left = s.options.videoSeconds;
    s.skipRequested = false;
    s.done = std::move(done);
    // With nothing to display, the callback runs inside this call. The fields above are set first
    // because finish takes `done` from the State.
    if (s.options.headless || !s.engine->scene() || s.left <= 0.0f) return s.finish(VideoResult::Finished);
    s.makeOverlay(state_);
}

void SimulatedRewardedVideo::forceNextResult(VideoResult result) { state_->forced = result; }
int SimulatedRewardedVideo::shows() const { return state_->shows; }
ObjectRef SimulatedRewardedVideo::overlay() const { return state_->overlay; }
float SimulatedRewardedVideo::secondsLeft() const { return state_->playing ? state_->left : 0.0f; }

} // namespace eng
