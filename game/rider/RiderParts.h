#pragma once
// The pieces of a rider that the shared steps work on: references to the rider's own
// fields, bound once when the rider behaviour is made. A behaviour is never copied or
// moved, so the references stay good for its whole life, and a step call passes this one
// struct instead of gathering its fields again.
//
// The endless rider (`MoveMentEndless`) and the duel rider (`DuelMov`) declare every field
// named here under these names, so each owns one `RiderParts parts = rider::partsOf(*this);`
// as its last member. A rider without some of these pieces (the level rider has no
// teleport, no magnet and no tutorial) calls the narrower steps of RiderSteps.h instead.
#include <array>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/BikeTable.h"

namespace eng {
class BoxVolume;
} // namespace eng

namespace game::rider {

struct RiderParts {
    eng::Behaviour& self; ///< the rider behaviour (its object, engine and store)

    // Run state -------------------------------------------------------------------------
    bool& isdead;
    float& speed;
    bool& isboost;
    bool& iswheelie;
    bool& isTele;
    bool& lookfornext;
    bool& istutorial;
    bool& isandroid;
    float& MagnetTTime;

    // Steering ------------------------------------------------------------------------
    bool& rightpressed;
    bool& leftpressed;
    float& SteerValue;
    float& h;

    // What the scene fills in ---------------------------------------------------------
    eng::Ref<eng::AudioSource>& VehicleSound;
    eng::Ref<eng::ParticleEffect>& SpeedWarp;
    eng::Ref<eng::Slider>& TheMagnetTime;
    eng::Ref<eng::Label>& ControlType;
    eng::Ref<eng::BoxVolume>& thecol;
    eng::ObjectRef& TheModel;
    std::array<eng::ObjectRef, kBikeCount>& TheModels;
    eng::ObjectRef& Playercam;
    eng::ObjectRef& RagdollCam;
    eng::ObjectRef& GameOverObjects;
    eng::ObjectRef& GameOverImage;
    eng::ObjectRef& OnScreenHud;
    eng::ObjectRef& TheControls;
    eng::ObjectRef& PauseTheGame;
    eng::ObjectRef& TheTutorial;
    eng::ObjectRef& SpeedOverIndicator;
    eng::ObjectRef& FlyEffect;
    eng::ObjectRef& thetelepos;
    std::vector<eng::Ref<eng::Label>>& ScoreText;
    std::vector<eng::Ref<eng::Label>>& CoinText;
    std::vector<eng::Ref<eng::Label>>& BestDistanceText;
};

/// Binds the parts to a rider's fields of the same names.
template <class Rider>
[[nodiscard]] RiderParts partsOf(Rider& r) {
    return RiderParts{
        .self = r,
        .isdead = r.isdead,
        .speed = r.speed,
        .isboost = r.isboost,
        .iswheelie = r.iswheelie,
        .isTele = r.isTele,
        .lookfornext = r.lookfornext,
        .istutorial = r.istutorial,
        .isandroid = r.isandroid,
        .MagnetTTime = r.MagnetTTime,
        .rightpressed = r.rightpressed,
        .leftpressed = r.leftpressed,
        .SteerValue = r.SteerValue,
        .h = r.h,
        .VehicleSound = r.VehicleSound,
        .SpeedWarp = r.SpeedWarp,
        .TheMagnetTime = r.TheMagnetTime,
        .ControlType = r.ControlType,
        .thecol = r.thecol,
        .TheModel = r.TheModel,
        .TheModels = r.TheModels,
        .Playercam = r.Playercam,
        .RagdollCam = r.RagdollCam,
        .GameOverObjects = r.GameOverObjects,
        .GameOverImage = r.GameOverImage,
        .OnScreenHud = r.OnScreenHud,
        .TheControls = r.TheControls,
        .PauseTheGame = r.PauseTheGame,
        .TheTutorial = r.TheTutorial,
        .SpeedOverIndicator = r.SpeedOverIndicator,
        .FlyEffect = r.FlyEffect,
        .thetelepos = r.thetelepos,
        .ScoreText = r.ScoreText,
        .CoinText = r.CoinText,
        .BestDistanceText = r.BestDistanceText,
    };
}

} // namespace game::rider
