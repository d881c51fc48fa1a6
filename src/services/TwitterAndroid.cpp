/*
 * Tracks whether a sign-in is running and tells the registered callback, which may be null.
 * Submitting is allowed only when no sign-in runs and a token has been received. A cancelled
 * sign-in clears the running flag, so that SignIn is accepted again.
 */
#include "common/DebugExt.h"
#include "services/ITwitter.h"
#include "services/ServiceSettings.h"

#include <fmt/format.h>

namespace thicket {

void TwitterAndroid::SetCallback(ITwitterCallback* newCallback)
{
    callback = newCallback;
    // A new callback learns the present state at once, not at the next change.
    if (callback)
        callback->SetSubmitStatus(!operationInProgress && tokenReceived);
}

void TwitterAndroid::SignIn()
{
    if (operationInProgress || tokenReceived)
        return;
    operationInProgress = true;
    if (callback)
        callback->SetSubmitStatus(false);
}

void TwitterAndroid::AuthCallback(std::string_view url)
{
    // The query and the fragment can carry a token, which must stay out of the log.
    DebugExt::Log(fmt::format("Twitter AuthCallback: {}", url.substr(0, url.find_first_of("?#"))));
    if (url.starts_with(ServiceSettings::Current().SignInDeniedPrefix))
        AuthCancel();
}

void TwitterAndroid::AuthCancel()
{
    DebugExt::Log("Twitter AuthCancel");
    operationInProgress = false;
    if (callback)
        callback->OnAuthCancel();
}

} // namespace thicket
