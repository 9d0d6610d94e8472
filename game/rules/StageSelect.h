#pragma once
// The stage select's geometry: five pages of fifteen stage buttons laid side by side in one
// scrolling strip, each button with its name in a column on its left and, once unlocked, its
// stars below. The page picture is painted to these places.

namespace rules {

constexpr int kStagePages = 5;
constexpr int kStagesPerPage = 15;
constexpr float kStagePageWidth = 1920, kStagePageHeight = 640;
// The strip scrolls over this much: the first 420 points of the last page hold its stages.
constexpr float kStageStripWidth = 8100;
// A button stands this much higher than its page's description places it.
constexpr float kStageButtonLift = 40;
// The stage's name: a column of characters whose centre is this far from the button's.
constexpr float kStageNameDx = -60, kStageNameDy = -90;
constexpr float kStageNameWidth = 40, kStageNameHeight = 180;
// The paper slip the name is written on: a little wider than the column, from this far above
// the button's centre down most of the column's height.
constexpr float kStageSlipAbove = 6, kStageSlipWidth = kStageNameWidth + 6;
constexpr double kStageSlipLength = kStageNameHeight * 0.86;
// The stars' centre, from the button's.
constexpr float kStageStarsDy = -80;

}  // namespace rules
