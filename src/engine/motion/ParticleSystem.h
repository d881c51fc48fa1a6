#pragma once

#include "engine/Curve.h"
#include "engine/Random.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"

#include <optional>
#include <vector>

namespace engine {

// Emits short-lived sprites. A particle's path is a formula of its age, so a frame that is not drawn costs only the
// emission. Graphic::Color is the start colour: each particle keeps the one it was born with.
// Deactivating the object stops the system and clears it.
class ParticleSystem : public Graphic {
public:
    enum class Shape { Point, Disc, Ring, Box };

    bool Looping = false;
    bool PlayOnEnable = true;
    float SimulationSpeed = 1;
    // False hides the particles while they live on.
    bool RendererEnabled = true;
    // When set, particles are born anywhere within this renderer's sprite instead of the system's own shape.
    const SpriteRenderer* SpriteShape = nullptr;

    // A particle's width.
    float StartSize() const { return size.Max; }
    void SetStartSize(float value) { size = {value, value}; }

    void Play(bool withChildren = false);
    // Stops emitting; the living particles run out.
    void Stop(bool withChildren = false);
    void Clear(bool withChildren = false);
    // Sets the time within the emission back to 0, so that the next Play starts it over.
    void Rewind();
    void Emit(int count);
    // Runs the system forward at once.
    void Simulate(float seconds);
    bool IsPlaying() const { return isPlaying; }
    int ParticleCount() const;

    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 Origin, Velocity;
        double Birth;
        float Lifetime, Size, Rotation, Spin;
        engine::Color Tint;
        const Sprite* Picture;
    };

    void Advance(float seconds);
    void EmitOverTime(float seconds);
    void EmitAlongTrail(float seconds);
    void Spawn(const Affine& toParticleSpace, float age);
    bool MakeRoom();
    Vec2 BirthPlace();
    Vec2 PointInUnitDisc();
    Affine ParticleSpace() const;
    float Draw(FloatRange range) { return range.Min == range.Max ? range.Min : random.Range(range.Min, range.Max); }

    std::vector<const Sprite*> sprites;
    std::vector<engine::Color> palette;
    float duration = 1, delay = 0, rate = 0, ratePerUnit = 0;
    int burst = 0, maxParticles = 200;
    FloatRange lifetime{1, 1}, speed, size{1, 1}, rotation, spin;
    std::optional<FloatRange> direction;
    std::optional<float> aspect;
    Shape shape = Shape::Point;
    Vec2 extent{0}, gravity{0};
    float drag = 0, prewarm = 0;
    Curve sizeOverLife, widthOverLife, heightOverLife, alphaOverLife;
    bool alignToMotion = false, worldSpace = false, unscaled = false;

    std::vector<Particle> particles;
    Random random;
    double clock = 0, lastDeath = 0;
    float time = 0, owedByRate = 0, owedByTrail = 0;
    std::optional<Vec2> lastPosition;
    bool isPlaying = false, hasBurst = false;
};

std::span<const EnumName<ParticleSystem::Shape>> NamesOf(ParticleSystem::Shape);

} // namespace engine
