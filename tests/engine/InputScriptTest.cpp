/*
 * Exercises the input script in both directions: text lines parsed into events that are looked up
 * by frame number, and events written by scriptLine that must parse back unchanged. Several events
 * may share a frame, and they come back in the order of their lines. The last test feeds in
 * malformed lines and unreadable paths, where a failure has to leave the script empty or name the
 * path at fault.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"
#include "engine/platform/LocalTime.h"
#include "support/TempFolder.h"

using engine::InputScript;
using engine::ScriptEvent;

TEST(InputScript, ReadsEveryVerbAndSplitsTaps) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse("# walk and swing\n"
                           "10 down 135 135\n"
                           "11 move 170 135   # push right\n"
                           "\n"
                           "40 up 170 135\n"
                           "40 tap 900 60\n"
                           "41 key Right down\n"
                           "42 pad dpleft down\n"
                           "43 pad a up\n"
                           "44 axis lefty -0.75\n"
                           "50 shot out.png\n"
                           "55 wheel 300 200 0 -1.5\n"
                           "58 clock \"2024-03-09 10:00:59\"\n"
                           "59 key \"Left Shift\" down\n"
                           "59 key \"#\" up  # the hash key, and a comment\n"
                           "59 focus lost\n"
                           "60 quit\n",
                           error))
      << error;
  // A tap becomes two events: the press on its own frame and the release on the next. So frame 40
  // holds the release from the "up" line and then the tap's press, and frame 41 starts with the
  // tap's release.
  auto at40 = script.eventsAt(40);
  ASSERT_EQ(at40.size(), 2u);
  EXPECT_EQ(at40[0].kind, ScriptEvent::Kind::TouchUp);
  EXPECT_EQ(at40[1].kind, ScriptEvent::Kind::TouchDown);
  EXPECT_EQ(at40[1].point.x, 900);
  auto at41 = script.eventsAt(41);
  ASSERT_EQ(at41.size(), 2u);  // the tap's release comes first, in line order
  EXPECT_EQ(at41[0].kind, ScriptEvent::Kind::TouchUp);
  EXPECT_EQ(at41[1].kind, ScriptEvent::Kind::KeyDown);
  EXPECT_EQ(at41[1].text, "Right");
  ScriptEvent pad = script.eventsAt(42)[0];
  EXPECT_EQ(pad.kind, ScriptEvent::Kind::PadDown);
  EXPECT_EQ(pad.text, "dpleft");
  EXPECT_EQ(script.eventsAt(43)[0].kind, ScriptEvent::Kind::PadUp);
  ScriptEvent axis = script.eventsAt(44)[0];
  EXPECT_EQ(axis.kind, ScriptEvent::Kind::PadAxis);
  EXPECT_EQ(axis.text, "lefty");
  EXPECT_FLOAT_EQ(axis.value, -0.75f);
  EXPECT_EQ(script.eventsAt(50)[0].text, "out.png");
  ScriptEvent wheel = script.eventsAt(55)[0];
  EXPECT_EQ(wheel.kind, ScriptEvent::Kind::Wheel);
  // The first two numbers of a wheel line are the position and the last two the notches, which may
  // be fractions and negative.
  EXPECT_EQ(wheel.point, engine::Vec2(300, 200));
  EXPECT_EQ(wheel.notches, engine::Vec2(0, -1.5f));
  ScriptEvent clock = script.eventsAt(58)[0];
  EXPECT_EQ(clock.kind, ScriptEvent::Kind::Clock);
  // The C library's tm_year counts from 1900, so 2024 reads as 124.
  EXPECT_EQ(clock.time.tm_year, 124);
  EXPECT_EQ(clock.time.tm_hour, 10);
  EXPECT_EQ(clock.time.tm_sec, 59);
  auto at59 = script.eventsAt(59);
  ASSERT_EQ(at59.size(), 3u);
  // Quotes let a key name hold a space, and keep a # inside them from starting a comment.
  EXPECT_EQ(at59[0].text, "Left Shift");
  EXPECT_EQ(at59[1].kind, ScriptEvent::Kind::KeyUp);
  EXPECT_EQ(at59[1].text, "#");
  EXPECT_EQ(at59[2].kind, ScriptEvent::Kind::FocusLost);
  EXPECT_EQ(script.eventsAt(60)[0].kind, ScriptEvent::Kind::Quit);
  // Frame 12 lies between the lines for 11 and 40; a frame without a line of its own has no
  // events.
  EXPECT_TRUE(script.eventsAt(12).empty());
}

// A recording writes the events it saw as script lines; each must read back as the same event,
// to the last bit of every number.
TEST(InputScript, EveryEventWrittenAsALineReadsBackTheSame) {
  // The defaults let each entry below give just the fields its kind carries; the finger, the
  // notches and the clock time are filled in afterwards.
  auto event = [](ScriptEvent::Kind kind, std::string text = "", engine::Vec2 point = {}, float value = 0) {
    ScriptEvent e;
    e.frame = 1234567;
    e.kind = kind;
    e.text = text;
    e.point = point;
    e.value = value;
    return e;
  };
  using Kind = ScriptEvent::Kind;
  // The numbers are picked to show lost digits: 959.99994f is the float just below 960 and would
  // print as 960 with six significant digits, while 1/3 has no exact decimal form. The key names
  // "#", "\" and the quote mark are characters that the line syntax could mistake for its own.
  std::vector<ScriptEvent> events = {
      event(Kind::TouchDown, "", {0.1f, 959.99994f}),
      event(Kind::TouchMove, "", {1.0f / 3, -0.0f}),
      event(Kind::TouchUp, "", {1e-7f, 640}),
      event(Kind::TouchDown, "", {135, 135}),  // a finger of a touch screen, numbered below
      event(Kind::TouchUp, "", {900.5f, 65}),
      event(Kind::KeyDown, "Right"),
      event(Kind::KeyUp, "Left Shift"),
      event(Kind::KeyDown, "#"),
      event(Kind::KeyDown, "\\"),
      event(Kind::KeyUp, "\""),
      event(Kind::PadDown, "a"),
      event(Kind::PadUp, "rightshoulder"),
      event(Kind::PadAxis, "leftx", {}, -1),
      event(Kind::PadAxis, "righttrigger", {}, 12345.0f / 32767),
      event(Kind::FocusLost),
      event(Kind::FocusGained),
      event(Kind::Wheel, "", {300.5f, 200}),
      event(Kind::Quit),
  };
  // These indices count entries in the list above: 3 and 4 are the second press and release, 16 is
  // the wheel. An entry inserted before them shifts the numbers.
  events[3].finger = 2;
  events[4].finger = 10;
  events[16].notches = engine::Vec2(0, -2.0f / 3);
  ScriptEvent clock = event(Kind::Clock);
  ASSERT_TRUE(engine::local_time::parse("2024-12-31 23:59:58", clock.time));
  events.push_back(clock);
  for (const ScriptEvent& original : events) {
    std::string line = engine::scriptLine(original);
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse(line + "\n", error)) << line << ": " << error;
    auto back = script.eventsAt(original.frame);
    // One line must give exactly one event; a press that came back as a tap would leave its
    // release on the next frame.
    ASSERT_EQ(back.size(), 1u) << line;
    EXPECT_EQ(back[0].kind, original.kind) << line;
    EXPECT_EQ(back[0].text, original.text) << line;
    EXPECT_EQ(back[0].point, original.point) << line;
    EXPECT_EQ(back[0].finger, original.finger) << line;
    EXPECT_EQ(back[0].notches, original.notches) << line;
    EXPECT_EQ(back[0].value, original.value) << line;
    // The C time structure has no equality operator, so the two times are compared as formatted
    // text.
    EXPECT_EQ(engine::local_time::format(back[0].time), engine::local_time::format(original.time)) << line;
  }
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
  TempFolder folder("hero-script");
  // Most entries differ from a valid line in one thing: a missing or extra field, an unknown word,
  // junk stuck to a number, or a value out of range. Fingers 0 and 11 are refused while 2 and 10
  // pass in the test above. 1e40 is beyond a float's largest value, about 3.4e38, the row of nines
  // does not fit in 64 bits, and February has no 30th.
  const std::string bad[] = {
      "10 jump 1 2", "x down 1 2", "10 down 1", "10 key Right sideways",
      "10 down 1 2 0", "10 down 1 2 11", "10 move 1 2 x", "10 up 1 2 2 2", "10 tap 1 2 -1",
      "-5 quit", "10 shot", "10 wheel 1 2 3",
      "10 clock 2024-03-09 10:00:00", "10 clock \"2024-02-30 10:00:00\"", "10 clock \"2024-03-09\"",
      "10 key Rigth down", "10 key Enterr up", "10 tap 480x 120", "10 tap 480 120junk", "10x quit",
      "10 tap 1e40 3",
      "99999999999999999999 quit",
      "10 pad a", "10 pad a pressed", "10 pad jump down", "10 pad trigger down",
      "10 axis leftx", "10 axis leftx 1.5", "10 axis leftx left", "10 axis leftz 0.5",
      "10 focus away", "10 key \"Left Shift down", "10 key \"\" down",
      "10 key \"Left\rShift\" down", "10 shot \"a\x01.png\""};
  for (const std::string& text : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse("1 quit\n" + text, error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_TRUE(script.empty());
  }
  // A missing file, a folder, and a device that never reaches its end: a loader that read until
  // end of file would not return from the last.
  const std::string unreadable[] = {"/nonexistent/script.txt", folder.path(), "/dev/zero"};
  for (const std::string& path : unreadable) {
    std::string error;
    EXPECT_FALSE(InputScript().load(path, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}
