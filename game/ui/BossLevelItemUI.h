#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Text;
}

namespace UI {

// The boss menu's entry: the boss level, its reward and the button that starts it.
class BossLevelItemUI : public Engine::Component {
public:
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> rewardText;
    Engine::Handle<Engine::Button> playButton;

    // Leaves the entry blank, with a logged error, for a level below 1 or a negative reward.
    void Initialize(int level, int reward);

protected:
    void Awake() override;

private:
    void Play(int level);

    // The set-up leaves this menu; a second tap before it is gone would set the level up twice.
    bool _played = false;
};

}
