#pragma once
#include "engine/core/Component.h"

namespace engine {
class Entity;
}

// A small overlay over a paused game: a loading text, and after a moment of real time an OK text
// with its button. Nothing creates it yet; a scene or template places it.
class IOSRateMenuSupportManager : public engine::Component {
  public:
    engine::Handle<engine::Entity> txt_Loading;
    engine::Handle<engine::Entity> txt_Ok;

    void onStart() override;
    void onFrame() override;
    void okButtonCLicked();

    const engine::OpTable* operations() const override;

  private:
    float timer = 1.0f;
    double foundTimeScale_ = 1.0;
    bool closed_ = false;
};
