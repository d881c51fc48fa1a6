#pragma once

namespace thicket::RateHelper {

// Asks the store to show its review dialog. Returns at once, and the outcome is only logged.
void Rate();
// Opens the store's page of our other games.
void ShowPublisher();

} // namespace thicket::RateHelper
