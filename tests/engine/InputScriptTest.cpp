#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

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
                           "60 quit\n",
                           error))
      << error;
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
  EXPECT_EQ(wheel.point, engine::Vec2(300, 200));
  EXPECT_EQ(wheel.notches, engine::Vec2(0, -1.5f));
  ScriptEvent clock = script.eventsAt(58)[0];
  EXPECT_EQ(clock.kind, ScriptEvent::Kind::Clock);
  EXPECT_EQ(clock.time.tm_year, 124);
  EXPECT_EQ(clock.time.tm_hour, 10);
  EXPECT_EQ(clock.time.tm_sec, 59);
  EXPECT_EQ(script.eventsAt(60)[0].kind, ScriptEvent::Kind::Quit);
  EXPECT_TRUE(script.eventsAt(12).empty());
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
  const char* bad[] = {"10 jump 1 2", "x down 1 2", "10 down 1", "10 key Right sideways", "10 down 1 2 3",
                       "-5 quit", "10 shot", "10 wheel 1 2 3",
                       "10 clock 2024-03-09 10:00:00", "10 clock \"2024-02-30 10:00:00\"", "10 clock \"2024-03-09\"",
                       "10 key Rigth down", "10 key Enterr up", "10 tap 480x 120", "10 tap 480 120junk", "10x quit",
                       "10 tap 1e40 3", "10 shot /nonexistent/folder/a.png", "10 shot /tmp",
                       "99999999999999999999 quit",
                       "10 pad a", "10 pad a pressed", "10 pad jump down", "10 axis leftx", "10 axis leftx 1.5",
                       "10 axis leftx left", "10 axis leftz 0.5"};
  for (const char* text : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse(std::string("1 quit\n") + text, error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_TRUE(script.empty());
  }
  for (const char* path : {"/nonexistent/script.txt", "/tmp", "/dev/zero"}) {
    std::string error;
    EXPECT_FALSE(InputScript().load(path, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}
