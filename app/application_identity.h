#pragma once

/// Gives the running application the game's name, desktop entry, icon and font. The
/// program entry and the tests that look at the windows on a real display call it alike.
void SetApplicationIdentity();
