#pragma once

// The horizontal correction that keeps round pictures round when the 960 × 640 design is
// stretched to a window of another shape: (frame height / frame width) × 1.5. It is 1 on a 3:2
// window, and 1 when there is no window at all.
float horizontalCorrection();
