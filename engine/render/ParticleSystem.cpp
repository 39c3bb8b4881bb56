/*
 * Keeps a list of particles that each Update ages, moves and drops before new ones are spawned, so
 * a fresh particle first moves in the following step. Simulate turns elapsed time into a whole
 * number of particles through a running emission debt and hands that number to Emit, which applies
 * the cap and calls Spawn. Render only reads the list, colouring each particle by its age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleSystem::Start()
{
    if (playOnStart && !_playStateSet) {
        Play();
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

// Restarts the cycle only from a stopped state; calling it while emitting changes neither the
// cycle time nor the debt.
void ParticleSystem::Play()
{
    _playStateSet = true;
    if (!_emitting) {
        _cycleTime = 0.0f;
        _emitDebt = 0.0f;
    }
    _emitting = true;
}

void ParticleSystem::Stop()
{
    _playStateSet = true;
    _emitting = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count)
{
    // The comparison comes first because the sizes are unsigned: if maxParticles was lowered below
    // the current count, subtracting would wrap to a huge number.
    const auto room = maxParticles > _particles.size() ? maxParticles - _particles.size() : 0;
    const auto wanted = static_cast<std::size_t>(std::max(0, count));
    for (std::size_t i = 0; i < std::min(wanted, room); ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn()
{
    const Transform& transform = GetTransform();
    const float half = std::clamp(spreadDegrees, 0.0f, 360.0f) * 0.5f;
    // The 90 degrees turn the object's rotation into its up direction: unrotated with a spread of
    // 60, angles run from 60 to 120 degrees.
    const float angle = (transform.Rotation() + 90.0f + Random::Range(-half, half)) * DegreesToRadians;
    const Vector2 offset = shapeRadius > 0.0f ? Random::InsideUnitCircle() * shapeRadius : Vector2{};

    Particle particle;
    particle.position = transform.Position() + Vector3(offset);
    particle.velocity = Vector2{std::cos(angle), std::sin(angle)} * startSpeed;
    particle.lifetime = startLifetime;
    particle.size = startSize;
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    for (auto& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity += gravity * deltaTime;
        particle.position += Vector3(particle.velocity * deltaTime);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_emitting) {
        return;
    }
    float emitting = deltaTime;
    if (!loop) {
        // With duration 1, a cycle time of 0.9 and a step of 0.3, only 0.1 seconds emit.
        emitting = std::min(deltaTime, std::max(0.0f, duration - _cycleTime));
    }
    _cycleTime += deltaTime;
    if (loop && duration > 0.0f) {
        _cycleTime = std::fmod(_cycleTime, duration);
    }
    const float rate = std::isfinite(rateOverTime) ? std::max(0.0f, rateOverTime) : 0.0f;
    // Carries fractions between steps: at rate 10 and steps of 0.016 the debt grows by 0.16, so
    // the seventh step reaches 1.12, emits one and keeps 0.12.
    _emitDebt += rate * emitting;
    const float due = std::floor(_emitDebt);
    _emitDebt -= due;
    // More than the cap would be dropped anyway; the bound also keeps the count within an int.
    Emit(static_cast<int>(std::min(due, static_cast<float>(std::min<std::size_t>(maxParticles, 1u << 20)))));
    if (!loop && _cycleTime >= duration) {
        _emitting = false;
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    const float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    const Color tint = Color::Lerp(Color::White(), endTint, t);
    return {startColor.r * tint.r, startColor.g * tint.g, startColor.b * tint.b, startColor.a * tint.a};
}

void ParticleSystem::Render(const WorldView& view, RenderDevice& device) const
{
    for (const auto& particle : _particles) {
        const Color color = ColorOf(particle);
        if (color.a <= 0.0f) {
            continue;
        }
        const float pixels = particle.size * view.PixelsPerUnit();
        const Rect destination = view.CentredRect(particle.position, {pixels, pixels});
        if (sprite) {
            const SpriteQuad quad{sprite.get(), sprite->region, destination, 0.0f, color};
            device.DrawSprites({&quad, 1});
        } else {
            device.FillRect(destination, color);
        }
    }
}

}
