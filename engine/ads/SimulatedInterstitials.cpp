#include "engine/ads/SimulatedInterstitials.h"

#include <algorithm>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"

namespace eng {

class SimulatedInterstitial;

struct SimulatedInterstitials::State {
    Engine* engine = nullptr;
    Options options;
    int shows = 0;
    int created = 0;
    std::vector<std::string> shownUnits;
    ObjectRef overlay;
    struct Loading {
        std::weak_ptr<SimulatedInterstitial> ad;
        float remaining = 0.0f;
    };
    std::vector<Loading> loading;

    void tick(float realSeconds);
    void show(const std::string& unit);
};

class SimulatedInterstitial : public InterstitialAd {
public:
    SimulatedInterstitial(std::shared_ptr<SimulatedInterstitials::State> state, std::string unit)
        : state_(std::move(state)), unit_(std::move(unit)) {}

    void load() override {
        if (requested_) return;
        requested_ = true;
        if (state_->options.loadSeconds <= 0.0f) loaded_ = true;
        else state_->loading.push_back({std::static_pointer_cast<SimulatedInterstitial>(self_.lock()),
                                        state_->options.loadSeconds});
    }
    [[nodiscard]] bool isLoaded() const override { return loaded_ && !shown_; }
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
    for (Loading& l : loading) {
        l.remaining -= realSeconds;
        if (l.remaining <= 0.0f)
            if (auto ad = l.ad.lock()) ad->markLoaded();
    }
    std::erase_if(loading, [](const Loading& l) { return l.remaining <= 0.0f || l.ad.expired(); });
}

namespace {

UiRect& rect(GameObject& o, Vec2 anchor, Vec2 offset, Vec2 size, int layer) {
    auto& r = o.add<UiRect>();
    r.anchor = anchor;
    r.pivot = anchor;
    r.offset = offset;
    r.size = size;
    r.layer = layer;
    return r;
}

} // namespace

void SimulatedInterstitials::State::show(const std::string& unit) {
    ++shows;
    shownUnits.push_back(unit);
    if (options.headless || !engine->scene()) return;
    Scene& scene = *engine->scene();
    if (overlay) scene.destroy(*overlay); // one overlay at a time
    GameObject& root = scene.create("AdOverlay");
    rect(root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kAdOverlayLayer);
    auto& panel = root.add<Image>();
    panel.color = Vec4(0.08f, 0.08f, 0.12f, 1.0f);
    panel.rounding = 0.0f;

    GameObject& title = scene.create("AdTitle", &root);
    rect(title, {0.5f, 0.5f}, {0.0f, -20.0f}, {400.0f, 60.0f}, kAdOverlayLayer + 1);
    auto& label = title.add<Label>();
    label.text = "Advertisement";
    label.fontSize = 40.0f;

    GameObject& close = scene.create("AdCloseButton", &root);
    rect(close, {1.0f, 0.0f}, {-12.0f, 12.0f}, {56.0f, 56.0f}, kAdOverlayLayer + 2);
    auto& button = close.add<Button>();
    button.caption = "X";
    ObjectRef rootRef(&root);
    button.bindClick([rootRef] {
        if (rootRef) rootRef->scene().destroy(*rootRef);
    });
    overlay = rootRef;
}

SimulatedInterstitials::SimulatedInterstitials(Engine& engine, Options options)
    : state_(std::make_shared<State>()) {
    state_->engine = &engine;
    state_->options = options;
    std::weak_ptr<State> weak = state_;
    engine.addFrameHook([weak](Engine& e) {
        if (auto s = weak.lock()) s->tick(e.time().unscaledDeltaTime);
    });
}

SimulatedInterstitials::~SimulatedInterstitials() = default;

std::shared_ptr<InterstitialAd> SimulatedInterstitials::create(std::string_view adUnitId) {
    ++state_->created;
    auto ad = std::make_shared<SimulatedInterstitial>(state_, std::string(adUnitId));
    ad->self_ = ad;
    return ad;
}

int SimulatedInterstitials::shows() const { return state_->shows; }
const std::vector<std::string>& SimulatedInterstitials::shownUnits() const { return state_->shownUnits; }
int SimulatedInterstitials::created() const { return state_->created; }
ObjectRef SimulatedInterstitials::overlay() const { return state_->overlay; }

} // namespace eng
