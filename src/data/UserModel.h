#pragma once

#include <optional>
#include <string>
#include <vector>

namespace thicket {

// An entry of the profile list.
struct UserName {
    std::string FileName;
    std::string Name;
};

// The profile list: the contents of "game.data". The game keeps exactly one profile in it.
class UserModel {
public:
    UserModel() = default;
    explicit UserModel(bool initializeNew);

    // Gives an empty list the default profile, and selects it.
    void UpdateAfterDeserialization();

    int VersionCode = 0;
    std::vector<UserName> UserNames;
    std::optional<UserName> SelectedDatabase;

    // Kept from save to save, but not used.
    int Code1 = 0;
    int Code2 = 0;
    int Code3 = 0;
    int InterstitialRotation = 0;
};

} // namespace thicket
