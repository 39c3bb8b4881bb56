#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <vector>

namespace Engine {

// A small emitter of world-space particles, moved in scaled time. Particles leave in directions
// spread around the object's up axis, fall with gravity and fade towards endTint over their life.
// Every random choice comes from Engine::Random, so a seeded run repeats exactly.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    // Starts playing before the first frame unless Play or Stop was called already.
    bool playOnStart = true;
    bool loop = true;
    // Seconds of emission of one cycle; a system that does not loop stops emitting after one.
    float duration = 1.0f;
    float rateOverTime = 10.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    // Multiplies startColor at the end of a particle's life, reached linearly.
    Color endTint{1.0f, 1.0f, 1.0f, 0.0f};
    Vector2 gravity{0.0f, 0.0f};
    // Full angle of the cone of directions around the up axis; 360 sends particles every way.
    float spreadDegrees = 360.0f;
    // Particles start anywhere inside this radius around the object.
    float shapeRadius = 0.0f;
    std::size_t maxParticles = 500;
    // Drawn as plain squares without a sprite.
    SpriteRef sprite;

    void Play();
    // Stops emitting; the particles in flight live out their lifetime.
    void Stop();
    void Clear();
    // Emits at once, playing or not.
    void Emit(int count);

    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still in flight.
    [[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return _particles.size(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    [[nodiscard]] Color ColorOf(const Particle& particle) const;

    // Advances by the given seconds; Update calls it with the frame's scaled time.
    void Simulate(float deltaTime);

    void Render(const WorldView& view, RenderDevice& device) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn();

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _playStateSet = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
};

}
