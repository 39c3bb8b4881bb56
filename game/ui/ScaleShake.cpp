/*
 * Shakes a transform's scale and restores label colours afterwards, whether the shake completes,
 * is stopped or loses its owner.
 */
#include "game/ui/ScaleShake.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace UI {

ScaleShake::~ScaleShake()
{
    if (_pending) {
        Whiten(*_pending);
    }
}

void ScaleShake::Whiten(Labels& labels)
{
    for (const auto& label : labels) {
        if (Engine::Text* text = label.Get()) {
            text->SetColor(Engine::Color::White());
        }
    }
    labels.clear();
}

void ScaleShake::Stop(Engine::Transform& target)
{
    Engine::Tweens::Kill(target);
    if (_pending) {
        Whiten(*_pending);
    }
}

void ScaleShake::Play(Engine::Transform& target, std::vector<Engine::Handle<Engine::Text>> whiteAtEnd)
{
    // Stopping whitens the old labels before _pending is replaced; afterwards they could no longer
    // be reached.
    Stop(target);
    target.SetLocalScale({1.0f, 1.0f, 1.0f});
    _pending = std::make_shared<Labels>(std::move(whiteAtEnd));
    Engine::Tweens::ShakeScale(target, Seconds, {Strength, Strength, Strength}, Vibrato, 0.0f, true)
        .OnComplete([pending = std::weak_ptr<Labels>(_pending)] {
            if (auto labels = pending.lock()) {
                Whiten(*labels);
            }
        });
}

}
