/*
 * Moves and fades a fixed set of pictures. Fill makes the models over several frames, Launch takes
 * a free one and starts it, and Update advances the active ones and takes back those whose time is
 * over. Outside of a call, a model is either in the free stack or in the active list.
 */
#include "effects/pools/FloatingPool.h"

#include "engine/render/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace thicket {

namespace {

constexpr int InstancesPerFrame = 5;
constexpr float FadeShare = 0.2f;

} // namespace

void FloatingModel::Update(float deltaTime)
{
    if (Move.Active) {
        Move.TotalTime += deltaTime;
        Picture->Object().SetWorldPosition(engine::Lerp(Move.Start, Move.End, Move.TotalTime / Move.LifeTime));
    }
    TotalTime += deltaTime;
    const float life = TotalTime / LifeTime;
    // The nearer end of the life decides the fade. With a LifeTime of 2, the picture has half its
    // alpha at 0.2 seconds and a quarter at 1.9; past the end the clamp gives 0.
    Picture->Color = Color.WithAlpha(Color.A * engine::Clamp01(std::min(life, 1 - life) / FadeShare));
}

engine::Routine FloatingPool::Fill(const engine::Template* picture)
{
    co_await engine::NextFrame{};
    pool = ArrayStack<FloatingModel*>(InstanceCount);
    active.reserve(InstanceCount);
    for (int made = 1; made <= InstanceCount; ++made) {
        engine::SceneObject& copy = picture->Instantiate();
        copy.SetActive(false);
        // The deque does not move its elements when it grows at the end, so the pointers in the
        // stack and the active list stay valid.
        FloatingModel& model = models.emplace_back();
        model.Picture = copy.GetComponent<engine::Graphic>();
        if (!model.Picture)
            picture->Description().Fail("the template has no picture");
        pool.Push(&model);
        // Counting from 1 gives even batches: 12 pictures are made as 5, 5 and 2.
        if (made % InstancesPerFrame == 0)
            co_await engine::NextFrame{};
    }
    isReady = true;
}

engine::Graphic& FloatingPool::Launch(engine::Color color, engine::Vec2 from, engine::Vec2 to, float time)
{
    FloatingModel& model = *active.emplace_back(pool.Pop());
    // Overwrites everything but the picture, so both clocks restart at 0 and run for the same
    // time.
    model = {model.Picture, {true, 0, time, from, to}, 0, time, color};
    // Made transparent and moved before it is shown, so it does not flash at the end of its
    // previous path.
    model.Picture->Color = color.WithAlpha(0);
    model.Picture->Object().SetWorldPosition(from);
    model.Picture->SetObjectActive(true);
    return *model.Picture;
}

void FloatingPool::Update(float deltaTime)
{
    std::erase_if(active, [&](FloatingModel* model) {
        model->Update(deltaTime);
        const bool isOver = model->TotalTime >= model->LifeTime;
        if (isOver)
            TakeBack(*model);
        return isOver;
    });
}

void FloatingPool::TakeAllBack()
{
    for (FloatingModel* model : active)
        TakeBack(*model);
    // TakeBack leaves the active list alone; without this, the models would be both free and
    // active.
    active.clear();
}

void FloatingPool::TakeBack(FloatingModel& model)
{
    model.Picture->SetObjectActive(false);
    pool.Push(&model);
}

} // namespace thicket
