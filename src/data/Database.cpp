/*
 * Sets up a named profile and completes a loaded one, adding a Player if there is none before
 * repairing it.
 */
#include "data/Database.h"

#include <utility>

namespace thicket {

Database::Database(std::string fileName, std::string userName)
    : FileName(std::move(fileName))
    , UserName(std::move(userName))
    , InterstitialEnabled(true)
{
}

void Database::UpdateAfterDeserialization()
{
    if (!Player)
        Player.emplace(true);
    Player->Repair();
    // Default becomes True; an explicit False is kept.
    if (AllowAnalytics != OptionalBool::False)
        AllowAnalytics = OptionalBool::True;
}

} // namespace thicket
