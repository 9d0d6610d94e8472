#pragma once

// Facing of the hero and of the hit boxes it makes. The hero's artwork faces left; facing right
// is shown by mirroring the picture.
enum DirectState { kFacingRight = 0, kFacingLeft = 1 };
