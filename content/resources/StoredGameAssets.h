#pragma once

namespace Content {

// Stores the game's clip table (Core::GameAssets) under its resource name.
void RegisterStoredGameAssets();

}
