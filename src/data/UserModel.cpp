/*
 * Sets up the profile list; a list that already has entries keeps them and its selection
 * untouched.
 */
#include "data/UserModel.h"

namespace thicket {

UserModel::UserModel(bool initializeNew)
    : VersionCode(initializeNew ? 1 : 0)
{
}

void UserModel::UpdateAfterDeserialization()
{
    if (!UserNames.empty())
        return;
    SelectedDatabase = UserName{"player.data", "Player"};
    UserNames.push_back(*SelectedDatabase);
}

} // namespace thicket
