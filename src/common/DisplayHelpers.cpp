/*
 * Registers three components and implements the frame-rate display. Enabling the counter starts
 * Measure, which refreshes the label once per interval until disabling stops it.
 */
#include "common/DisplayHelpers.h"

#include "common/StringPool.h"
#include "engine/Time.h"
#include "engine/scene/Fields.h"

namespace thicket {

REGISTER_COMPONENT(FpsCounter);
REGISTER_COMPONENT(TextAdv);
REGISTER_COMPONENT(ScreenshotHelper);

void FpsCounter::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, Frequency);
    READ_FIELD(fields, Label);
}

engine::Routine FpsCounter::Measure()
{
    while (true) {
        const std::int64_t framesBefore = engine::Time::FrameCount();
        const double timeBefore = engine::Time::RealTime();
        co_await engine::WaitSeconds{Frequency};

        const auto frames = static_cast<double>(engine::Time::FrameCount() - framesBefore);
        // Divides by the time really passed, as the wait can overshoot Frequency: 61 frames in
        // 1.02 seconds show as 60.
        fps = static_cast<int>(std::lrint(frames / (engine::Time::RealTime() - timeBefore)));
        Label->SetText(StringPool::GetFpsNumber(fps));
    }
}

} // namespace thicket
