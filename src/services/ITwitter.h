#pragma once

#include <string_view>

namespace thicket {

class ITwitterCallback {
public:
    virtual ~ITwitterCallback() = default;

    virtual void SetSubmitStatus(bool enabled) = 0;
    virtual void OnAuthCancel() = 0;
    virtual void OnAuthFailed() = 0;
};

// A client of the social network's sign-in.
class ITwitter {
public:
    virtual ~ITwitter() = default;

    // Null takes the callback away.
    virtual void SetCallback(ITwitterCallback* callback) = 0;
    virtual void SignIn() = 0;
    virtual void AuthCallback(std::string_view url) = 0;
    virtual void AuthCancel() = 0;
};

// A client that does nothing.
class TwitterStub : public ITwitter {
public:
    void SetCallback(ITwitterCallback*) override {}
    void SignIn() override {}
    void AuthCallback(std::string_view) override {}
    void AuthCancel() override {}
};

// The client that the game creates. Signing in through the browser is not offered, so it does nothing either.
class TwitterAndroidWeb final : public TwitterStub {};

// Follows a sign-in made through the device's own app. The game does not create it.
class TwitterAndroid final : public ITwitter {
public:
    void SetCallback(ITwitterCallback* newCallback) override;
    void SignIn() override;
    void AuthCallback(std::string_view url) override;
    void AuthCancel() override;

private:
    ITwitterCallback* callback = nullptr;
    bool operationInProgress = false;
    bool tokenReceived = false;
};

} // namespace thicket
