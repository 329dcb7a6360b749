#pragma once

namespace luminar {

/// Makes every scene of the game known by its name; the developers' scenes only in a debug build.
void RegisterScenes();

}  // namespace luminar
