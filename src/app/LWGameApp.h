#pragma once

#include "app/LWApp.h"
#include "app/LWGameClient.h"

/// The application scene of the game: creating it starts the client, and its exit stops it.
class LWGameApp : public LWApp {
public:
    static LWGameApp* create(LWGameClient& client) {
        const auto scene = engine::makeRef<LWGameApp>(client);
        return scene->init() ? scene.autoreleased() : nullptr;
    }
    explicit LWGameApp(LWGameClient& client) : client_(&client) {}

private:
    void onInit() override {
        client_->init(this, /*offline=*/false);
        client_->start();
    }
    void onTick(int milliseconds) override {
        if (client_) client_->tick(milliseconds);
    }
    void onDestory() override {
        if (client_) client_->stop();
    }

    engine::WeakPtr<LWGameClient> client_;
};
