#pragma once
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/HeroRun.h"
#include "support/TempFolder.h"

// Scripts for the real binary, written a step at a time: touches on the battle HUD and on the
// town's screens, keys, screenshots, the clock. A new player (level 1) is assumed in battle.
struct Point {
  float x, y;
};

// The HUD's controls on the 960 × 640 screen.
constexpr Point kStick{135, 135};
constexpr Point kAttack{900, 65};
constexpr Point kSkill1{768, 36};
constexpr Point kSkill2{800, 104};
constexpr Point kPotion{480, 40};

// The finger on the stick is pushed 100 points out, beyond the knob's 35 points of travel, so
// the hero runs at full speed: 8 points a frame across, 4 up or down.
class TouchScript {
 public:
  explicit TouchScript(int firstFrame = 40) : frame_(firstFrame) {}

  // Holds the stick toward (dx, dy) for `frames` frames.
  TouchScript& hold(float dx, float dy, int frames) {
    add(frame_, "down", kStick);
    add(frame_ + 1, "move", {kStick.x + 100 * dx, kStick.y + 100 * dy});
    add(frame_ + 1 + frames, "up", {kStick.x + 100 * dx, kStick.y + 100 * dy});
    x_ += 8 * dx * frames;
    frame_ += frames + 3;
    return *this;
  }
  TouchScript& tap(Point p, int then = 2) {
    add(frame_, "tap", p);
    frame_ += then;
    return *this;
  }
  TouchScript& key(const std::string& name, int then = 2) {
    text_ << frame_ << " key " << name << " down\n" << frame_ + 1 << " key " << name << " up\n";
    frame_ += then;
    return *this;
  }
  // Any other verb with its arguments, such as "shot FILE" or "clock \"…\"".
  TouchScript& line(const std::string& verbAndArguments, int then = 1) {
    text_ << frame_ << " " << verbAndArguments << "\n";
    frame_ += then;
    return *this;
  }
  TouchScript& wait(int frames) {
    frame_ += frames;
    return *this;
  }
  // Turns left and swings twice and fires skill 1, then the same to the right with skill 2.
  TouchScript& fight(int rounds) {
    for (int n = 0; n < rounds; ++n) {
      for (auto [dx, skill] : {std::pair{-1.0f, kSkill1}, std::pair{1.0f, kSkill2}}) {
        hold(dx, 0, 2);
        add(frame_, "tap", kAttack);
        add(frame_ + 16, "tap", kAttack);
        add(frame_ + 32, "tap", skill);
        frame_ += 44;
      }
    }
    return *this;
  }
  TouchScript& walkTo(float x) {
    int frames = static_cast<int>(std::fabs(x - x_) / 8);
    return frames > 0 ? hold(x > x_ ? 1 : -1, 0, frames) : *this;
  }
  // Stage 0, from where the battle puts the hero: two groups of soldiers between x 730 and
  // 1620. The hero goes down to about y 150, then sweeps the field to and fro, fighting at every
  // stop, and drinks both potions on the way. The go-on arrow is drawn at x 2050 to 2150, y 223 to
  // 323.
  TouchScript& sweepStageZero() {
    x_ = 180;
    hold(0, -1, 38);
    for (float stop : {600, 800, 1000, 1200, 1400, 1600, 1800, 1500, 1100, 700, 400, 800, 1300, 1700}) {
      walkTo(stop).fight(stop == 800 || stop == 1400 ? 6 : 3);
      if (stop == 1000 || stop == 1700) tap(kPotion);
    }
    return *this;
  }
  int frame() const { return frame_; }
  std::string text() const { return text_.str() + std::to_string(frame_ + 90) + " quit\n"; }
  // The script in a file of the script's own folder, which lives as long as the script.
  std::string file() const {
    if (!folder_) folder_.emplace("hero-script");
    std::string path = *folder_ / "script.txt";
    std::ofstream(path) << text();
    return path;
  }

 private:
  void add(int frame, const char* verb, Point p) { text_ << frame << " " << verb << " " << p.x << " " << p.y << "\n"; }

  std::ostringstream text_;
  int frame_;
  float x_ = 180;  // where the battle puts the hero
  mutable std::optional<TempFolder> folder_;  // made by the first file()
};
