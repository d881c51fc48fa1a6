/*
 * Holds the main function of the tests and a listener that resets process-wide state before each
 * one. The environment is copied once, when main builds the listener, and every reset restores
 * that copy. The reset also notes the log's running count of uncaught exceptions, from which
 * UncaughtCount takes the difference.
 */
#include "support/TestProcess.h"

#include "common/DebugExt.h"
#include "effects/ButterflyController.h"
#include "effects/HypercolorProjectileController.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "screens/shop/RealMoneyShopState.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

extern char** environ;

namespace thicket::TestProcess {

namespace {

using Variables = std::map<std::string, std::string>;

Variables Environment()
{
    Variables variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text{*entry};
        // Splits at the first equals sign, so a value may hold more of them: "A=b=c" gives "A" and
        // "b=c".
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

void RestoreEnvironment(const Variables& wanted)
{
    // Loops over a copy, because unsetenv changes the array behind environ.
    for (const auto& [name, value] : Environment()) {
        if (!wanted.contains(name))
            unsetenv(name.c_str());
    }
    for (const auto& [name, value] : wanted)
        setenv(name.c_str(), value.c_str(), 1);
    // The C library keeps the time zone it worked out from TZ; without this call a restored TZ
    // might go unnoticed.
    tzset();
}

int uncaughtAtStart = 0;

class Reset final : public testing::EmptyTestEventListener {
public:
    // GoogleTest calls this before it constructs the fixture, so fixture constructors already see
    // the reset state.
    void OnTestStart(const testing::TestInfo&) override
    {
        RestoreEnvironment(environment);
        engine::Log::SetSink({});
        DebugExt::ForgetCodes();
        platform::Clock::Resume();
        platform::Device::SetOpensLinks(true);
        platform::Device::SetLanguageSource({});
        platform::Device::ForgetOpenedUrls();
        platform::Files::SetSyncsToDisk(true);
        platform::Files::SetFaultSource({});
        ButterflyController::ResetPropTypeOrderGroup();
        ButterflyController::ResetOrbits();
        HypercolorProjectileController::ResetLineActivation();
        RealMoneyShopState::ForgetStorePrices();
        uncaughtAtStart = engine::Log::UncaughtCount();
    }

private:
    const Variables environment = Environment();
};

} // namespace

int UncaughtCount()
{
    return engine::Log::UncaughtCount() - uncaughtAtStart;
}

} // namespace thicket::TestProcess

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new thicket::TestProcess::Reset);
    return RUN_ALL_TESTS();
}
