/*
 * Simulates interstitial ads inside the engine: an ad fills after a timer and, when shown, puts a
 * card with a close button over the current scene. create() hands out ad objects that share one
 * State with the service. load() marks an ad ready or queues it in State, where tick(), run from a
 * frame hook, fills it later. show() passes back to State, which starts the frequency cap and puts
 * up the overlay, at once or after a delay.
 */
#include "engine/ads/SimulatedInterstitials.h"

#include <algorithm>
#include <string>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"

namespace eng {

// Declared ahead because Loading points to it, while the class itself needs the full State for its
// inline methods.
class SimulatedInterstitial;

struct SimulatedInterstitials::State {
    // Not owned. Showing an ad goes through it, so the engine has to outlive any ad that may still
    // be shown.
    Engine* engine = nullptr;
    Options options;
    int shows = 0;
    int created = 0;
    std::vector<std::string> shownUnits;
    ObjectRef overlay;
    std::vector<HouseAd> houseAds;
    std::size_t nextHouseAd = 0;
    /// Real seconds until a shown ad's overlay goes up; negative when none is waiting.
    float overlayIn = -1.0f;
    /// Seconds of play left before an ad may be filled again (the frequency cap).
    float capLeft = 0.0f;
    struct Loading {
        // Weak, so waiting in the list does not keep an ad alive; once its last owner drops it,
        // the next tick() removes the entry.
        std::weak_ptr<SimulatedInterstitial> ad;
        float remaining = 0.0f;
    };
    std::vector<Loading> loading;

    void tick(float realSeconds);
    void show(const std::string& unit);
    void putUpOverlay();
    /// The shown ad is waiting to go up or on screen: that is not play.
    [[nodiscard]] bool adOnScreen() const { return overlayIn >= 0.0f || static_cast<bool>(overlay); }
    [[nodiscard]] bool capped() const { return capLeft > 0.0f; }
};

class SimulatedInterstitial : public InterstitialAd {
public:
    SimulatedInterstitial(std::shared_ptr<SimulatedInterstitials::State> state, std::string unit)
        : state_(std::move(state)), unit_(std::move(unit)) {}

    void load() override {
        if (requested_) return;
        requested_ = true;
        if (state_->options.noFill) return; // nothing to give: it never loads
        // With loadSeconds 0 and no cap the ad is ready on return. Under a cap it is queued with 0
        // seconds left instead, and fills in the tick() that ends the cap.
        if (state_->options.loadSeconds <= 0.0f && !state_->capped()) loaded_ = true;
        else
            state_->loading.push_back(
                {std::static_pointer_cast<SimulatedInterstitial>(self_.lock()), state_->options.loadSeconds});
    }
    // The cap also holds back ads that filled before it began: with A and B both loaded, showing A
    // makes B report false until the cap runs out, then true again without another load().
    [[nodiscard]] bool isLoaded() const override { return loaded_ && !shown_ && !state_->capped(); }
    void show() override {
        if (!isLoaded()) return;
        shown_ = true;
        state_->show(unit_);
    }
    void markLoaded() { loaded_ = true; }
    std::weak_ptr<SimulatedInterstitial> self_;

private:
    std::shared_ptr<SimulatedInterstitials::State> state_;
    std::string unit_;
    bool requested_ = false;
    bool loaded_ = false;
    bool shown_ = false;
};

void SimulatedInterstitials::State::tick(float realSeconds) {
    // The cap stands still while an ad is waiting or on screen. It is lowered before the loop so
    // that queued ads can fill in the same tick: with 0.01 s left and a frame of 0.016 s it
    // reaches 0, and an ad whose load time is over fills now.
    if (capped() && !adOnScreen()) capLeft = std::max(0.0f, capLeft - realSeconds);
    for (Loading& l : loading) {
        l.remaining -= realSeconds;
        if (l.remaining <= 0.0f && !capped())
            if (auto ad = l.ad.lock()) ad->markLoaded();
    }
    // An ad whose load time is over stays in the list until the cap lets it fill.
    std::erase_if(loading, [this](const Loading& l) { return (l.remaining <= 0.0f && !capped()) || l.ad.expired(); });
    if (overlayIn < 0.0f) return;
    overlayIn -= realSeconds;
    if (overlayIn <= 0.0f) putUpOverlay();
}

namespace {

// Anchor and pivot are the same point, so an offset is measured between matching points of parent
// and child: {1, 0} with x -16 keeps the child's right edge 16 inside the parent's.
UiRect& rect(GameObject& o, Vec2 anchor, Vec2 offset, Vec2 size, int layer) {
    auto& r = o.add<UiRect>();
    r.anchor = anchor;
    r.pivot = anchor;
    r.offset = offset;
    r.size = size;
    r.layer = layer;
    return r;
}

Label& text(Scene& scene, GameObject& parent, const char* name, Vec2 offset, Vec2 size, std::string words,
            float fontSize, Vec4 color) {
    GameObject& o = scene.create(name, &parent);
    rect(o, {0.5f, 0.0f}, offset, size, kAdOverlayLayer + 2);
    auto& label = o.add<Label>();
    label.text = std::move(words);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace

void SimulatedInterstitials::State::show(const std::string& unit) {
    // The count, the unit and the cap are set before the early return, so a headless show is
    // recorded and capped like a visible one.
    ++shows;
    shownUnits.push_back(unit);
    capLeft = options.minIntervalSeconds;
    engine->log().debug("Interstitial shown (" + unit + "); the next fills after " +
                        std::to_string(static_cast<int>(capLeft)) + " s of play");
    if (options.headless || !engine->scene()) return;
    overlayIn = options.showDelaySeconds;
    if (overlayIn <= 0.0f) putUpOverlay();
}

void SimulatedInterstitials::State::putUpOverlay() {
    // Ends the wait even if there is no scene to draw in; from here adOnScreen() depends on the
    // overlay alone.
    overlayIn = -1.0f;
    if (!engine->scene()) return;
    Scene& scene = *engine->scene();
    if (overlay) scene.destroy(*overlay); // one overlay at a time
    HouseAd ad{"Advertisement", "", Vec4(0.6f, 0.65f, 0.8f, 1.0f)};
    // The index moves on with each overlay put up, not with each show; three house ads come up as
    // 0, 1, 2, 0.
    if (!houseAds.empty()) ad = houseAds[nextHouseAd++ % houseAds.size()];

    GameObject& root = scene.create("AdOverlay");
    rect(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kAdOverlayLayer);
    auto& dim = root.add<Image>();
    dim.color = Vec4(0.02f, 0.02f, 0.05f, 0.92f);
    dim.rounding = 0.0f;

    GameObject& rim = scene.create("AdCard", &root);
    rect(rim, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 230.0f}, kAdOverlayLayer + 1);
    auto& rimImage = rim.add<Image>();
    rimImage.color = ad.accent;
    rimImage.rounding = 22.0f;
    GameObject& card = scene.create("AdCardFill", &rim);
    rect(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {-8.0f, -8.0f}, kAdOverlayLayer + 1);
    auto& fill = card.add<Image>();
    fill.color = Vec4(0.06f, 0.08f, 0.16f, 1.0f);
    fill.rounding = 18.0f;
    text(scene, card, "AdTag", {-230.0f, 14.0f}, {60.0f, 24.0f}, "AD", 16.0f, Vec4(0.7f, 0.72f, 0.8f, 1.0f));
    text(scene, card, "AdTitle", {0.0f, 56.0f}, {500.0f, 56.0f}, ad.title, 40.0f, ad.accent);
    text(scene, card, "AdLine", {0.0f, 136.0f}, {500.0f, 32.0f}, ad.line, 21.0f, Vec4(1.0f));

    GameObject& close = scene.create("AdCloseButton", &root);
    rect(close, {1.0f, 0.0f}, {-16.0f, 16.0f}, {kAdCloseSize, kAdCloseSize}, kAdOverlayLayer + 3);
    auto& button = close.add<Button>();
    button.caption = std::string(1, 'X'); // (g++ 12 warns, wrongly, on a one-letter literal)
    // The handler keeps a checked reference because the overlay may already be gone when it runs.
    // Destroying the root is also what lets the cap start counting, as adOnScreen() tests this
    // same object.
    ObjectRef rootRef(&root);
    button.bindClick([rootRef] {
        if (rootRef) rootRef->scene().destroy(*rootRef);
    });
    overlay = rootRef;
}

SimulatedInterstitials::SimulatedInterstitials(Engine& engine, Options options) : state_(std::make_shared<State>()) {
    state_->engine = &engine;
    state_->options = options;
    // The hooks stay with the engine, so they hold State weakly and do nothing once it is gone. An
    // ad still held elsewhere keeps State alive, and ticking, after the service is destroyed.
    std::weak_ptr<State> weak = state_;
    engine.addFrameHook([weak](Engine& e) {
        if (auto s = weak.lock()) s->tick(e.time().unscaledDeltaTime);
    });
    engine.addSceneLoadedHook([weak](Scene&) {
        if (auto s = weak.lock()) s->overlayIn = -1.0f; // an ad asked for in the old scene stays there
    });
}

SimulatedInterstitials::~SimulatedInterstitials() = default;

std::shared_ptr<InterstitialAd> SimulatedInterstitials::create(std::string_view adUnitId) {
    ++state_->created;
    auto ad = std::make_shared<SimulatedInterstitial>(state_, std::string(adUnitId));
    // Set here because the shared pointer does not exist yet inside the constructor; load() needs
    // it to queue the ad. A strong pointer would make the ad own itself and never be freed.
    ad->self_ = ad;
    return ad;
}

// Restarts the rotation at the first ad; an empty list brings back the built-in "Advertisement"
// card.
void SimulatedInterstitials::setHouseAds(std::vector<HouseAd> ads) {
    state_->houseAds = std::move(ads);
    state_->nextHouseAd = 0;
}

int SimulatedInterstitials::shows() const { return state_->shows; }
const std::vector<std::string>& SimulatedInterstitials::shownUnits() const { return state_->shownUnits; }
int SimulatedInterstitials::created() const { return state_->created; }
float SimulatedInterstitials::capSecondsLeft() const { return state_->capLeft; }
ObjectRef SimulatedInterstitials::overlay() const { return state_->overlay; }

} // namespace eng
