/*
 * Runs an emitter and draws its particles. Update hands seconds to Advance, which moves two times:
 * clock runs on even after a stop and dates births and deaths, while time is the place within the
 * emission and moves only while playing. Burst, rate and trail emission all end in Spawn, which
 * may refuse when the system is full. Paint works out each particle's place from its age and
 * changes no particle, so the stored values are those of the moment of birth.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Each system draws from a generator of its own, so that the look of one effect never shifts another's.
std::uint32_t nextSeed = 0;

// Visits the systems at any depth below the object, but not the object's own. The calls made
// through it leave withChildren false, since this walk already goes all the way down and a nested
// one would reach deeper systems repeatedly.
template <class Call>
void ForSystemsBelow(const SceneObject& object, Call call)
{
    for (const SceneObject* child : object.Children()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(child->GetRoles().Picture))
            call(*system);
        ForSystemsBelow(*child, call);
    }
}

} // namespace

std::span<const EnumName<ParticleSystem::Shape>> NamesOf(ParticleSystem::Shape)
{
    using enum ParticleSystem::Shape;
    // Static storage keeps the returned span valid after the call.
    static constexpr EnumName<ParticleSystem::Shape> Names[] = {
        {Point, "Point"}, {Disc, "Disc"}, {Ring, "Ring"}, {Box, "Box"}};
    return Names;
}

void ParticleSystem::Read(Fields& fields)
{
    Graphic::Read(fields);
    // The scene may give one sprite or a list of them; both end up in the same list.
    if (const Node& named = fields.Require("Sprite"); named.IsList())
        fields.Convert(named, sprites);
    else
        fields.Convert(named, sprites.emplace_back());
    // Spawn picks from this list and Paint dereferences the pick, so neither an empty list nor a
    // null entry may get through.
    if (sprites.empty() || std::ranges::count(sprites, nullptr) > 0)
        fields.Fail("particles need a sprite");

    READ_OPTIONAL(fields, Looping);
    READ_OPTIONAL(fields, PlayOnEnable);
    fields.Optional("Unscaled", unscaled);
    fields.Optional("Prewarm", prewarm);
    fields.Optional("Delay", delay);
    fields.Optional("Duration", duration);
    fields.Optional("Burst", burst);
    fields.Optional("Rate", rate);
    fields.Optional("RatePerUnit", ratePerUnit);
    fields.Optional("MaxParticles", maxParticles);
    fields.Optional("WorldSpace", worldSpace);
    fields.Optional("Shape", shape);
    fields.Optional("Extent", extent);

    fields.Optional("Palette", palette);
    fields.Optional("Lifetime", lifetime);
    fields.Optional("Speed", speed);
    fields.Optional("Direction", direction);
    fields.Optional("Size", size);
    fields.Optional("Aspect", aspect);
    fields.Optional("Rotation", rotation);
    fields.Optional("Spin", spin);
    fields.Optional("Gravity", gravity);
    fields.Optional("Drag", drag);
    fields.Optional("AlignToMotion", alignToMotion);
    fields.Optional("SizeOverLife", sizeOverLife);
    fields.Optional("WidthOverLife", widthOverLife);
    fields.Optional("HeightOverLife", heightOverLife);
    fields.Optional("AlphaOverLife", alphaOverLife);

    constexpr int MostParticles = 10'000;
    constexpr float LongestPrewarm = 60;
    // Both are divisors later: Advance and MakeRoom divide by the duration, Paint by a particle's
    // lifetime.
    if (duration <= 0 || lifetime.Min <= 0)
        fields.Fail("Duration and Lifetime must be above 0");
    if (maxParticles < 1 || maxParticles > MostParticles || prewarm > LongestPrewarm)
        fields.Fail("MaxParticles or Prewarm is out of range");
    // The first system read gets seed 1 and the next one 2, so a system's look depends on the
    // order of reading.
    random.Seed(++nextSeed);
}

void ParticleSystem::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Stop();
    Clear();
}

void ParticleSystem::Play(bool withChildren)
{
    // A system that is already playing carries on without a restart, though the call is still
    // passed on to its children.
    if (!isPlaying) {
        // Must be set before Simulate, because Advance emits nothing while the system is stopped.
        isPlaying = true;
        Rewind();
        if (prewarm > 0)
            Simulate(prewarm);
    }
    if (withChildren)
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Play(); });
}

void ParticleSystem::Stop(bool withChildren)
{
    isPlaying = false;
    if (withChildren)
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Stop(); });
}

void ParticleSystem::Clear(bool withChildren)
{
    particles.clear();
    if (withChildren)
        ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Clear(); });
}

void ParticleSystem::Rewind()
{
    // The delay is counted as negative time: with a delay of 0.5, emission starts once half a
    // second has been added.
    time = -delay;
    hasBurst = false;
    owedByRate = owedByTrail = 0;
    // Without this the next trail would stretch from where the object was when the system last
    // emitted one.
    lastPosition.reset();
}

void ParticleSystem::Emit(int count)
{
    if (count <= 0)
        return;
    const Affine space = ParticleSpace();
    // Works on a stopped system too. Counts above maxParticles are cut, as the surplus could find
    // no place.
    for (int i = 0; i < std::min(count, maxParticles); ++i)
        Spawn(space, 0);
}

void ParticleSystem::Simulate(float seconds)
{
    constexpr float Step = 0.1f;
    // Advance starts at most one new cycle per call, so a long stretch is cut into short steps:
    // 0.25 seconds run as 0.1, 0.1 and 0.05.
    for (int i = 0; static_cast<float>(i) * Step < seconds; ++i)
        Advance(std::min(Step, seconds - static_cast<float>(i) * Step));
}

int ParticleSystem::ParticleCount() const
{
    // The list may still hold dead particles, so its size would be too high.
    return static_cast<int>(
        std::ranges::count_if(particles, [this](const Particle& p) { return clock < p.Birth + p.Lifetime; }));
}

void ParticleSystem::Update(float deltaTime)
{
    Advance((unscaled ? Time::UnscaledDeltaTime() : deltaTime) * SimulationSpeed);
}

void ParticleSystem::Advance(float seconds)
{
    clock += seconds;
    // Past the latest death nothing can be alive, so the list is emptied without a look at each
    // particle. This comes before the test for playing so that a stopped system empties as well.
    if (clock >= lastDeath)
        particles.clear();
    if (!isPlaying || seconds <= 0)
        return;

    time += seconds;
    if (time < 0)
        return;
    // The step that ends the delay emits only for the part after it: from -0.02, a step of 0.1
    // leads to 0.08 and emits for 0.08 seconds.
    EmitOverTime(std::min(seconds, time));
    if (ratePerUnit > 0)
        EmitAlongTrail(seconds);
    if (time >= duration) {
        // A loop keeps what ran over, so with a duration of 1 a time of 1.05 goes on from 0.05.
        // Its next burst comes with the next call of Advance.
        isPlaying = Looping;
        time = std::fmod(time, duration);
        hasBurst = false;
    }
}

void ParticleSystem::EmitOverTime(float seconds)
{
    if (!std::exchange(hasBurst, true))
        Emit(burst);
    // Fractions carry over to later frames. A rate of 25 over 0.1 seconds owes 2.5: two particles
    // are born, with ages 0.06 and 0.02, and 0.5 stays owed. The cap limits the work after a long
    // frame. At rate 0 nothing is owed and the division is not reached.
    for (owedByRate = std::min(owedByRate + rate * seconds, static_cast<float>(maxParticles)); owedByRate >= 1;) {
        owedByRate -= 1;
        Spawn(ParticleSpace(), owedByRate / rate);
    }
}

// Spreads the particles evenly over the way that the object went in this frame.
void ParticleSystem::EmitAlongTrail(float seconds)
{
    const Vec2 position = Object().WorldPosition();
    // The first call after Rewind has no earlier position and takes the present one, which makes
    // the distance 0.
    const Vec2 from = std::exchange(lastPosition, position).value_or(position);
    const float due = std::min(glm::distance(from, position) * ratePerUnit, static_cast<float>(maxParticles));
    Affine space = ParticleSpace();
    // Less than 1 is left over from before, so behind stays below 1, where 0 is the present
    // position and 1 the previous one. With 4 due and 0.5 left over it takes 0.875, 0.625, 0.375
    // and 0.125.
    for (owedByTrail += due; owedByTrail >= 1;) {
        owedByTrail -= 1;
        const float behind = owedByTrail / due;
        if (worldSpace)
            space.Origin = Lerp(position, from, behind);
        Spawn(space, Clamp01(behind) * seconds);
    }
}

Affine ParticleSystem::ParticleSpace() const
{
    return worldSpace ? Object().WorldMatrix() : Affine{};
}

// The dead are swept out only when their places are needed.
bool ParticleSystem::MakeRoom()
{
    const auto limit = static_cast<std::size_t>(maxParticles);
    // Reserves once for the expected load. A looping burst of 10 with lifetime 2, duration 1 and
    // rate 5 gives 10 * 3 + 5 * 2 + 2 = 42 places, or maxParticles if that is less.
    if (particles.capacity() == 0) {
        const float steady = burst * std::ceil(Looping ? lifetime.Max / duration + 1 : 1) + rate * lifetime.Max + 2;
        particles.reserve(static_cast<std::size_t>(std::clamp(steady, 1.0f, static_cast<float>(limit))));
    }
    if (particles.size() >= std::min(particles.capacity(), limit))
        std::erase_if(particles, [this](const Particle& p) { return clock >= p.Birth + p.Lifetime; });
    return particles.size() < limit;
}

void ParticleSystem::Spawn(const Affine& toParticleSpace, float age)
{
    if (!MakeRoom())
        return;
    const auto pick = [this](const auto& choices) {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    };

    const Vec2 place = BirthPlace();
    Vec2 heading{0};
    if (speed.Min != 0 || speed.Max != 0) {
        // Without a set direction particles fly outwards from the centre. One born at the centre
        // has no outward way and gets a random one.
        heading = direction ? Direction(Draw(*direction)) : Normalized(place);
        if (heading == Vec2{0})
            heading = Direction(random.Range(0.0f, 360.0f));
    }

    Particle& particle = particles.emplace_back();
    particle.Origin = toParticleSpace * place;
    particle.Velocity = toParticleSpace.Vector(heading * Draw(speed));
    particle.Birth = clock - age;
    particle.Lifetime = Draw(lifetime);
    // World-space particles are painted without the object's matrix, so its scale has to go into
    // the size at birth.
    particle.Size = Draw(size) * (worldSpace ? glm::length(toParticleSpace.X) : 1);
    particle.Rotation = Draw(rotation);
    particle.Spin = Draw(spin);
    particle.Tint = palette.empty() ? Color : Color * pick(palette);
    particle.Picture = pick(sprites);
    // Advance relies on this being no earlier than the death of any particle in the list.
    lastDeath = std::max(lastDeath, particle.Birth + particle.Lifetime);
}

Vec2 ParticleSystem::BirthPlace()
{
    if (SpriteShape && SpriteShape->Sprite) {
        // The oval within the sprite's frame, which is close enough to the outline of anything on the board.
        const Vec2 onSprite = PointInUnitDisc() * SpriteShape->Sprite->WorldSize() * 0.4f;
        return Object().WorldToLocal(SpriteShape->Object().LocalToWorld(onSprite));
    }
    switch (shape) {
    case Shape::Point: break;
    case Shape::Disc: return PointInUnitDisc() * extent;
    case Shape::Ring: return Direction(random.Range(0.0f, 360.0f)) * extent;
    // The extent is half the box: {2, 1} covers -2 to 2 across and -1 to 1 upwards.
    case Shape::Box: return Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * extent;
    }
    return {0, 0};
}

Vec2 ParticleSystem::PointInUnitDisc()
{
    // The root spreads points evenly over the area. A value of 0.25 gives radius 0.5, and the disc
    // within that radius holds a quarter of the area.
    const float radius = std::sqrt(random.Value());
    return Direction(random.Range(0.0f, 360.0f)) * radius;
}

void ParticleSystem::Paint(Painter& painter)
{
    if (!RendererEnabled)
        return;
    // These origins already went through the object's matrix in Spawn; it must not be applied
    // again.
    if (worldSpace)
        painter.UseWorldSpace();

    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.Birth);
        const float life = age / particle.Lifetime;
        if (life >= 1)
            continue;

        // Motion under gravity with a drag in proportion to the speed.
        const float speedLeft = drag > 0 ? std::exp(-drag * age) : 1;
        // The distance covered per unit of starting speed, and below it the same per unit of
        // gravity. At age 1 a drag of 2 gives about 0.43 and 0.28, no drag gives 1 and 0.5.
        const float coasted = drag > 0 ? (1 - speedLeft) / drag : age;
        const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
        const Vec2 position = particle.Origin + particle.Velocity * coasted + gravity * fallen;
        float angle = particle.Rotation + particle.Spin * age;
        // The sum is the present velocity, as coasted is also the speed gained per unit of
        // gravity.
        if (alignToMotion)
            angle += AngleOf(particle.Velocity * speedLeft + gravity * coasted);

        const Sprite& sprite = *particle.Picture;
        // Aspect is height over width; unless set it comes from the sprite, so one of 20 by 10
        // gives 0.5.
        const Vec2 shapeNow{widthOverLife.Evaluate(life),
                            heightOverLife.Evaluate(life) * aspect.value_or(sprite.Size.y / sprite.Size.x)};
        painter.Quad(*sprite.Page,
                     Affine::From(position, angle, shapeNow * particle.Size * sizeOverLife.Evaluate(life)),
                     {Vec2{-0.5f}, Vec2{0.5f}}, sprite.Uv,
                     particle.Tint.WithAlpha(particle.Tint.A * alphaOverLife.Evaluate(life)));
    }
}

} // namespace engine
