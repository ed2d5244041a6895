/*
 * Keeps a list of live particles in world units and draws each as a rotated quad. Emit appends
 * them, Simulate ages and moves them and then drops the expired, and Draw maps the rest to pixels.
 * The emitter's scale is read once at emission and stored in the particle, so rescaling the
 * emitter later leaves live particles as they are.
 */
#include "engine/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Draw.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

namespace tv {

void ParticleBurst::Emit(Vec3 worldPosition, int count) {
  Transform* t = transform();
  float unit = t ? std::fabs(t->lossyScale().x) : 1.f;
  // With a scale of zero the particles would have no speed and no size, so it counts as 1.
  if (unit <= 0) unit = 1;
  auto& ps = *particles_;
  // Particles over the cap are dropped, not queued: with maxParticles 500 and 490 alive, asking
  // for 20 adds 10.
  for (int i = 0; i < count && static_cast<int>(ps.size()) < maxParticles; ++i) {
    Particle p;
    p.position = worldPosition;
    float dir = (angle + Random::Range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
    float speed = Random::Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax)) * unit;
    p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed, 0};
    // The floor keeps life above zero, since Draw divides age by it.
    p.life = std::max(0.01f, Random::Range(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax)));
    p.rotation = spin != 0 ? Random::Range(0.f, 360.f) : 0.f;
    p.spin = spin != 0 ? Random::Range(-spin, spin) : 0.f;
    p.unit = unit;
    ps.push_back(p);
  }
}

void ParticleBurst::EmitHere(int count) {
  if (Transform* t = transform()) Emit(t->position(), count > 0 ? count : burstCount);
}

void ParticleBurst::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleBurst::Simulate(float dt) {
  auto& ps = *particles_;
  for (Particle& p : ps) {
    p.age += dt;
    p.velocity += Vec3(gravity.x, gravity.y, 0) * (p.unit * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  ps.erase(std::remove_if(ps.begin(), ps.end(), [](const Particle& p) { return p.age >= p.life; }), ps.end());
}

void ParticleBurst::Draw(RenderContext& ctx) {
  auto& ps = *particles_;
  if (ps.empty()) return;
  const Mat4& m = ctx.worldToPixel;
  float ppw = m.MultiplyVector({1, 0, 0}).xy().Length();
  SDL_Texture* tex = nullptr;
  if (!sprite.empty()) {
    // One texture serves the whole list, asked for at the largest pixel size the oldest particle
    // can reach.
    float biggest = std::max(startSize, endSize) * ps.front().unit * ppw;
    tex = ctx.atlas().Get(sprite, biggest, biggest).texture;
    if (!tex) return;
  }
  Vec2 uv[4];
  FullUV(uv);
  for (const Particle& p : ps) {
    float f = Clamp01(p.age / p.life);
    Color c = Color::Lerp(startColor, endColor, f);
    c = ctx.Tint(Color(c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a));
    if (c.a <= 0.f) continue;
    // Half the side, because the corners are laid out from the centre: size 24 at unit 2 gives 24
    // world units each way.
    float half = Lerp(startSize, endSize, f) * p.unit * 0.5f;
    if (half <= 0) continue;
    float r = p.rotation * kDeg2Rad;
    Vec3 ax{std::cos(r) * half, std::sin(r) * half, 0}, ay{-std::sin(r) * half, std::cos(r) * half, 0};
    const Vec3 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
    Vec2 q[4];
    for (int i = 0; i < 4; ++i) q[i] = m.MultiplyPoint(corners[i]).xy();
    if (tex) DrawQuad(tex, q, uv, c);
    else DrawSolidQuad(q, c);
  }
}

}  // namespace tv

// Calling "Emit" by name runs EmitHere, which needs only a count and takes the position from the
// object.
TOLVARY_COMPONENT(tv::ParticleBurst, tv::Graphic,
    TV_FIELDS(sprite, burstCount, lifetimeMin, lifetimeMax, speedMin, speedMax, angle, spread, gravity,
        startColor, endColor, startSize, endSize, spin, emitOnEnable, useUnscaledTime, maxParticles)
    TV_METHODS(Play, Clear)
    .Method("Emit", &tv::ParticleBurst::EmitHere));
